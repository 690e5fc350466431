#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "parts/fx/Fx.h"
#include "platform/gfx/Picture.h"

class OnS;

// The effect catalogue: ten effects baked from their clips; index 0 is the empty effect.
class Fxs {
 public:
  static constexpr int HIT_ID = 1;
  static constexpr int BIGHIT_ID = 2;
  static constexpr int SHOOT_SMALL_ID = 3;
  static constexpr int SMOKE_ID = 4;
  static constexpr int FIRE_ID = 5;
  static constexpr int BIGBLOW_ID = 6;
  static constexpr int TINSMOKE_ID = 7;
  static constexpr int TINLASER_ID = 8;
  static constexpr int BLINK_ID = 9;
  static constexpr int BLINK_SMALL_ID = 10;
  // Picture names.
  static constexpr const char* HIT = "hit";
  static constexpr const char* BIGHIT = "bighit";
  static constexpr const char* SHOOT_SMALL = "shtsml";
  static constexpr const char* SMOKE = "smoke";
  static constexpr const char* FIRE = "fire";
  static constexpr const char* BIGBLOW = "bigblow";
  static constexpr const char* TINSMOKE = "tinsmoke";
  static constexpr const char* TINLASER = "tlaser";
  static constexpr const char* BLINK = "blink";
  static constexpr const char* BLINK_SMALL = "blinks";
  // Where the clips live in the application folder: CLIPS + clip name + "/".
  static constexpr const char* CLIPS = "clips/";

  std::vector<Fx> fx_vec;
  // The baked frames until the atlas builder takes them (and sets it to nothing).
  std::unique_ptr<std::map<std::string, PicturePtr>> fx_bitmaps;

  Fxs();
  // The id of an effect keyword (a constant's name in any case); 0 for any other word.
  static int IdOf(const std::string& keyword);
  // When the object has the field and field + "_id" (only "fx_ondeath" here), sets the id from the text.
  static void SetFxId(OnS& object, const std::string& field);
  // "hit_01" ... "hit_09", "hit_10" ...
  static std::string FrameName(const std::string& name, int frame);

 private:
  void Bake(Fx& fx, const std::string& clip);
};
