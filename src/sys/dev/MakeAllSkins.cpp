/*
 * Dresses a single Uman in one combination after another and collects a copy of its menu icon each
 * time. The copies are then mixed, wrapped in bitmaps and laid out in a grid that is saved as one
 * picture. It needs the wardrobe and the disk to be there already.
 */
#include "sys/dev/MakeAllSkins.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "Game.h"
#include "parts/uman/Garderob.h"
#include "parts/uman/Uman.h"
#include "sys/GridSprite.h"
#include "sys/RoundRandom.h"
#include "sys/Sys.h"
#include "sys/dev/DevKit.h"
#include "sys/dev/DevSheets.h"

MakeAllSkins::MakeAllSkins() {
  if (!DevKit::On("MakeAllSkins") || !Game::garderob || !Sys::disk) return;
  Sys::Out("Making all skins for Umans", "MakeAllSkins");
  auto hero = std::make_shared<Uman>(0, "");
  const Garderob& g = *Game::garderob;
  std::vector<PicturePtr> icons;
  std::set<std::string> seen;
  for (const WearPtr& head : g.heads)
    for (const WearPtr& legs : g.legs)
      for (const WearPtr& body : g.bodys) {
        g.WearDressToUman(*hero, *head);
        g.WearDressToUman(*hero, *legs);
        g.WearDressToUman(*hero, *body);
        // Combinations are told apart by their joined names, so a second one with the same names
        // adds no icon.
        if (!seen.insert(body->name + legs->name + head->name).second) continue;
        hero->GetFace();
        hero->skin = Uman::DEFAULT_SKIN + uint32_t(RoundRandom::Int(0, 19));
        // The same hero is dressed again for the next combination, so the list keeps a clone of
        // the icon.
        icons.push_back(hero->MenuIcon()->Clone());
      }
  hero->Drop();  // its unit holds it: let go of both
  total = int(icons.size());
  const size_t n = icons.size();
  // Moves a randomly picked icon to the end, ten times per icon: 30 icons make 300 moves. With
  // fewer than two there is nothing to mix.
  for (size_t k = 0; n > 1 && k < 10 * n; ++k) {
    size_t at = size_t(RoundRandom::Int(0, int(n) - 1));
    PicturePtr p = icons[at];
    icons.erase(icons.begin() + long(at));
    icons.push_back(p);
  }
  std::vector<DisplayObjectPtr> cells;
  for (const PicturePtr& p : icons) cells.push_back(std::make_shared<Bitmap>(p));
  // The root is rounded up so that all icons fit the square: 30 icons give 6. The lower bound of 1
  // covers an empty list.
  GridSprite grid(cells, std::max(1, int(std::ceil(std::sqrt(double(n))))), 0);
  DevSheets::Save(grid, "all_skins.png");
  Sys::Out("Total: " + std::to_string(total) + " vars. Heads: " + std::to_string(g.heads.size()) +
               " bodys: " + std::to_string(g.bodys.size()) + " legs: " + std::to_string(g.legs.size()),
           "Wow");
  Sys::Clean();
}
