/*
 * Turns a stored line of eight values into a hero and back, and builds the unit that stands for
 * the hero in a round. The constructor parses the line, then swaps unknown wear for the nude items
 * and an unlisted face for a random one. GetUnit builds a plain unit from look and gun; MakeUnit
 * adds what belongs to this hero alone: id, team, rank and skill effects. The face list is shared
 * by the heroes and read by the first one made after ForgetFaces.
 */
#include "parts/uman/Uman.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Materials.h"
#include "amap/Teams.h"
#include "amap/Unit.h"
#include "amap/UnitVisualType.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Garderob.h"
#include "parts/uman/UmanIconDrawer.h"
#include "parts/uman/Wear.h"
#include "parts/weapons/FieldWeapon.h"
#include "parts/weapons/WeArePons.h"
#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/RoundRandom.h"

std::vector<std::string> Uman::faces;
bool Uman::faces_read = false;

namespace {
// 2^40 lies far beyond the int range, so ToInt still clamps an overlong number to the int limit,
// while ten times it plus a digit fits a long long.
constexpr long long kWholeLimit = 1LL << 40;
int ToInt(long long v) { return int(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

void Uman::ReadFaces() {
  faces.clear();
  // Set before the disk check: without a disk the list stays empty and is not read again until
  // ForgetFaces.
  faces_read = true;
  if (!Sys::disk) return;
  for (const std::string& n : FileSystem::List(Sys::disk->folder_app + "textures/uman/faces")) {
    if (n.size() <= 4 || n.compare(n.size() - 4, 4, ".png") != 0) continue;
    faces.push_back(n.substr(0, n.size() - 4));
  }
}

void Uman::ForgetFaces() {
  faces.clear();
  faces_read = false;
}

long long Uman::ReadWhole(const std::string& item) {
  size_t i = 0;
  while (i < item.size() && std::isspace(static_cast<unsigned char>(item[i]))) ++i;
  bool neg = false;
  if (i < item.size() && (item[i] == '-' || item[i] == '+')) neg = item[i++] == '-';
  long long v = 0;
  for (; i < item.size() && std::isdigit(static_cast<unsigned char>(item[i])); ++i) {
    v = v * 10 + (item[i] - '0');
    if (v > kWholeLimit) v = kWholeLimit;  // a longer number stays bounded
  }
  return neg ? -v : v;
}

Uman::Uman(int hero_id, const std::string& line) {
  if (!line.empty()) LineOperator(line);
  // With no wardrobe every item counts as unknown, so all three slots fall back to the nude items.
  auto known = [](const std::string& n) { return Game::garderob && Game::garderob->GetWearByName(n); };
  if (!known(head)) head = Wear::NUDE_HEAD;
  if (!known(body)) body = Wear::NUDE_BODY;
  if (!known(legs)) legs = Wear::NUDE_LEGS;
  id = hero_id;
  if (!faces_read) ReadFaces();
  // With no face pictures at all there is nothing to choose from, and the stored name stays.
  if (face.empty() || std::find(faces.begin(), faces.end(), face) == faces.end()) GetFace();
  if (Game::wp) Game::wp->GetUmanNameGun(*this);
}

std::string Uman::LineOperator(const std::string& read_from) {
  if (!read_from.empty()) {
    size_t from = 0;
    int pos = 0;
    while (true) {
      // Empty items count as well: a ninth, empty value after a trailing comma lands in the
      // default case and is reported. A line that ends early leaves the remaining fields as they
      // were.
      size_t at = read_from.find(',', from);
      std::string item = read_from.substr(from, at == std::string::npos ? std::string::npos : at - from);
      switch (pos) {
        case 0:
          // Kept modulo 2^32, as an unsigned field; an item without a number keeps the default skin.
          if (item.find_first_of("0123456789") != std::string::npos) skin = uint32_t(uint64_t(ReadWhole(item)));
          break;
        case 1: head = item; break;
        case 2: body = item; break;
        case 3: legs = item; break;
        case 4: weapon = item; break;
        case 5: skill = ToInt(ReadWhole(item)); break;
        case 6: face = item; break;
        case 7: score = ToInt(ReadWhole(item)); break;
        default:
          Sys::ErrorCatcher(SysError::Make("extra item " + item, "RangeError", 0),
                            "Hero line holds more than eight values", "Uman LineOperator");
      }
      ++pos;
      if (at == std::string::npos) break;
      from = at + 1;
    }
  }
  return Line();
}

std::string Uman::Line() const {
  return std::to_string(skin) + "," + head + "," + body + "," + legs + "," + weapon + "," + std::to_string(skill) +
         "," + face + "," + std::to_string(score);
}

// A score of 12400 gives rank 2; 70000 would give 14 and is held at 13.
int Uman::GetRank() const { return std::clamp(score / RANK_STEP, 0, MAX_RANK); }

void Uman::GetFace() {
  if (faces.empty()) return;
  face = faces[size_t(RoundRandom::Int(0, int(faces.size()) - 1))];
}

void Uman::UnitKilled() {
  live = false;
  score = std::max(0, score - 2500);
}

std::string Uman::LookName() const { return "pl" + face + std::to_string(skin) + body + legs + head; }

std::shared_ptr<Unit> Uman::GetUnit() {
  auto u = std::make_shared<Unit>("pp1p", 0, 0, 0, 1, false);
  u->type = "man";
  u->visual_type = UnitVisualType::SKELETON;
  u->skin = 0;
  u->skins = 0;
  u->allow_rotation = false;
  u->speed = 120;
  u->friction = 0.2;
  u->material = "meat";
  u->material_id = Materials::MEAT;
  u->f_shape = "dcir";
  u->mass = 80;
  u->hp = u->hp_basic = 100;
  u->weapon = weapon;
  if (!weapon.empty()) {
    // FieldWeapon throws for a gun the catalogue does not hold; the error is reported and the unit
    // is still built.
    try {
      u->w = std::make_shared<FieldWeapon>(weapon);
    } catch (const std::exception& e) {
      Sys::ErrorCatcher(SysError::Of(e), "Hero gun " + weapon, "Uman");
    }
  }
  u->x = u->y = 0;
  u->name = LookName();
  if (Unit::Find(u->name)) {
    Unit::GetUnitCopy(*u);
    // The copy list can name the gun (unit files set it); the hero's own gun stays.
    u->weapon = weapon;
  }
  Unit::ReadBarrels(*u);
  u->light = "0:0xffe9ba::0.8:0:1:1";
  return u;
}

void Uman::MakeUnit() {
  unit = GetUnit();
  unit->data.Set(Data::UMAN_ID, id);
  // Empty when no shared_ptr owns the hero; the unit then carries the id but no link back.
  if (UmanPtr self = weak_from_this().lock()) unit->data.Set(Data::UMAN, self);
  unit->player = true;
  unit->motion_id = MOTION_PLAYER;
  unit->team_id = Teams::PLAYER;
  // Rank counts before the skill's factor: from a basic 100, rank 3 gives 106, and critical makes
  // that floor(127.2 + 0.5) = 127. The current hit points are filled from the result afterwards.
  unit->hp_basic += 2 * GetRank();
  if (Game::skill && skill >= 0) {
    if (skill == Skills::shine) unit->light = "0:0xccfff7::0.9:0:5:2";
    if (skill == Skills::jet_pack) unit->jet = 3;
    if (skill == Skills::critical) unit->hp_basic = std::floor(unit->hp_basic * 1.2 + 0.5);
  }
  unit->hp = unit->hp_basic;
  live = true;
  air = BASIC_AIR;
}

void Uman::Drop() {
  // The slot is cleared first, so a unit still held elsewhere no longer keeps the hero alive.
  if (unit) unit->data.Remove(Data::UMAN);
  unit.reset();
}

std::shared_ptr<Uman> Uman::Clone() const {
  // Goes through the saved line, so the copy has no unit, is not live, and has its wear and face
  // checked again.
  return std::make_shared<Uman>(id, Line());
}

PicturePtr Uman::MenuIcon() {
  std::string look = LookName();
  if (!icon || icon_look != look) {
    // Drawing calls MakeUnit, so a changed look also gives the hero a new unit, sets it live and
    // refills its air.
    UmanIconDrawer{*this};
    icon_look = LookName();
  }
  return icon;
}
