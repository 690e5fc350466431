/*
 * Writes a script log line once per map by remembering the keys already used, and words the
 * description of the object that holds the line.
 */
#include "amap/scripts/ScriptLog.h"

#include "Game.h"
#include "amap/MapBit.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "platform/text/NumText.h"
#include "sys/Sys.h"

std::unordered_set<std::string> ScriptLog::seen_;
std::weak_ptr<Map> ScriptLog::map_;

void ScriptLog::Once(const std::string& line, const std::string& sender, const std::string& key) {
  std::shared_ptr<Map> now = Game::g ? Game::g->map : nullptr;
  // The weak pointer tells a new map from the old one without keeping the old one alive. At 1024
  // keys the set is emptied as well, so a line can then appear again.
  if (map_.lock() != now || seen_.size() >= KEEP) {
    seen_.clear();
    map_ = now;
  }
  if (!seen_.insert(key.empty() ? line : key).second) return;
  Sys::Out(line, sender);
}

std::string ScriptLog::Holder(const OnS* o, const std::string& event) {
  std::string s;
  if (!o) {
    s = "no object";
  } else {
    auto at = [](double a, double b) { return NumText::Of(a) + ", " + NumText::Of(b); };
    switch (o->on_type) {
      case OnS::UNIT:
        s = "unit " + o->name + " at " + at(o->x, o->y);
        break;
      case OnS::TRIGGER:
        s = "trigger at " + at(o->x, o->y);
        break;
      // A tile's coordinates are cell numbers, hence "at cell"; the layer is added when the cast
      // succeeds.
      case OnS::MB: {
        const auto* mb = dynamic_cast<const MapBit*>(o);
        s = "tile " + (mb && mb->bit ? mb->bit->name : o->name) + " at cell " + at(o->x, o->y) +
            (mb ? " layer " + std::to_string(mb->z) : "");
        break;
      }
      case OnS::LIGHT:
        s = "light at " + at(o->x, o->y);
        break;
      default:
        s = "bit " + o->name;
        break;
    }
  }
  if (!event.empty()) s += ", " + event;
  return s;
}

void ScriptLog::Forget() {
  seen_.clear();
  map_.reset();
}
