/*
 * Builds the hint bubble as one child picture, chosen by the second word of the object's action
 * script. The pivot is shared by every hint and is looked up again on each new hint until the
 * atlas holds "pu_main".
 */
#include "game_core/AdvisePop.h"

#include "amap/OnS.h"
#include "sys/Pixmage.h"
#include "sys/TextureAtlas.h"

double AdvisePop::pivx = 0;
double AdvisePop::pivy = 0;
bool AdvisePop::measured = false;

// "this transport" gives "getin" and "map shop 3" gives "shop"; a script without a blank, or with
// two blanks after its first word, gives "main".
std::string AdvisePop::Kind(const std::string& on_action) {
  size_t a = on_action.find(' ');
  if (a == std::string::npos) return "main";
  size_t b = on_action.find(' ', a + 1);
  std::string word = on_action.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
  if (word == "shop" || word == "win" || word == "map" || word == "info") return word;
  if (word == "transport") return "getin";
  if (word == "goto") return "door";
  return "main";
}

AdvisePop::AdvisePop(OnS& object) {
  if (!measured) {
    const TextureAtlas* atlas = TextureAtlas::Current();
    if (const TextureAtlas::Region* r = atlas ? atlas->Find("pu_main") : nullptr) {
      pivx = r->rect.width / 2.0;
      pivy = r->rect.height;
      measured = true;
    }
  }
  auto pic = std::make_shared<Pixmage>("pu_" + Kind(object.on_action), pivx, pivy);
  // The pivot is the picture's bottom, so for an object 40 high the bubble ends 21 above the
  // origin.
  pic->y = -(object.height / 2.0 + 1);
  AddChild(pic);
}
