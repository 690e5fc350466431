/*
 * Keeps the catalogue of clothes and dresses the heroes from it. Build collects names from the
 * clothes file and the built-in lists, drops those without a picture, sets prices and sorts each
 * slot. Heroes store clothes by name, so dressing writes a name and GetWearByName finds the piece
 * again. WearUman finally passes the bonuses of the worn pieces to the hero's unit.
 */
#include "parts/uman/Garderob.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "platform/text/Blanks.h"
#include "Game.h"
#include "amap/Unit.h"
#include "parts/coins/Coiner.h"
#include "parts/uman/Uman.h"
#include "parts/uman/Umanity.h"
#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/RoundRandom.h"

namespace {
// 0 means an unknown element, which Build skips.
int SlotOfElement(const std::string& lower) {
  if (lower == "head") return Wear::HEAD;
  if (lower == "body") return Wear::BODY;
  if (lower == "legs") return Wear::LEG;
  return 0;
}


bool PlainName(const std::string& n) {
  return !n.empty() && n.find('/') == std::string::npos && n.find('\\') == std::string::npos &&
         n.find("..") == std::string::npos;
}
}  // namespace

Garderob::Garderob() {
  Sys::Out("Dress your dolls like you wish!", "Garderob", true);
  Game::garderob.Enter(this);
  Build();
}

Garderob::~Garderob() {
  Game::garderob.Leave(this);
}

// A type other than HEAD or BODY falls to the legs.
std::vector<WearPtr>& Garderob::Slot(int type) { return type == Wear::HEAD ? heads : type == Wear::BODY ? bodys : legs; }

WearPtr Garderob::AddWear(int type, const std::string& name, int add_hp, bool add_fire_proof, bool free) {
  auto w = std::make_shared<Wear>(type, name, add_hp, add_fire_proof, free);
  // The name alone is the key, across all slots, so a later piece replaces an earlier one of the
  // same name.
  closet[name] = w;
  return w;
}

// The clothes file is read first and the built-in names follow, so a built-in piece wins when both
// use a name.
void Garderob::Build() {
  if (Sys::disk) {
    try {
      XmlDoc doc = Sys::disk->OpenXml(CLOTHES_FILE);
      if (doc)
        for (pugi::xml_node n : doc->document_element().children()) {
          if (n.type() != pugi::node_element) continue;
          int slot = SlotOfElement(Disk::Lower(n.name()));
          std::string name = Blanks::Trim(n.text().get());
          // A name becomes part of a picture path, so only plain names count.
          if (slot && PlainName(name)) AddWear(slot, name, 0, false, true);
        }
    } catch (const std::exception& e) {
      // A failed read is logged and the built-in clothes are still added.
      Sys::ErrorCatcher(SysError::Of(e), "Wear list unreadable: " + std::string(CLOTHES_FILE), "Garderob");
    }
  }
  for (const char* n : {"balk", "bot", "bsht", "walk", "wart", "wsht", "bf1", "bf2", "bf3", "bf4"})
    AddWear(Wear::BODY, n, 0, false, true);
  for (const char* n : {"hkust", "hrast", "hstr", "hwint", "hjung", "hgrn", "hf1", "hf2", "hf3", "hf4"})
    AddWear(Wear::HEAD, n, 0, false, true);
  for (const char* n : {"laero", "larm", "lbot", "ljean", "ljeans", "lpants", "lf1", "lf2", "lf3", "lf4"})
    AddWear(Wear::LEG, n, 0, false, true);
  AddWear(Wear::BODY, Wear::NUDE_BODY, 0, false, true);
  AddWear(Wear::HEAD, Wear::NUDE_HEAD, 0, false, true);
  AddWear(Wear::LEG, Wear::NUDE_LEGS, 0, false, true);

  heads.clear();
  bodys.clear();
  legs.clear();
  for (auto it = closet.begin(); it != closet.end();) {
    Wear& w = *it->second;
    // Nude pieces need no picture and stay. Without a disk they are all that remains.
    if (!w.Nude() &&
        !(Sys::disk && FileSystem::IsFile(Sys::disk->folder_app + "textures/uman/wear/" + w.name + ".png"))) {
      // erase already returns the next entry, hence the continue past the increment.
      it = closet.erase(it);
      continue;
    }
    Slot(w.type).push_back(it->second);
    if (w.Nude()) {
      w.price = 0;
    } else {
      // Free clothes cost a quarter, rounded up and then down to a multiple of 5: 250 * 0.25 =
      // 62.5 becomes 63, then 60. The full price stays 250.
      int p = int(std::ceil(Coiner::BP_WEAR * (w.free ? 0.25 : 1.0)));
      w.price = p - p % 5;
    }
    ++it;
  }
  for (auto* list : {&heads, &bodys, &legs}) {
    // Nude pieces cost 0 and come first. The stable sort keeps equal prices in closet order, and
    // the id is then the index within the slot's list, so it must be set after sorting.
    std::stable_sort(list->begin(), list->end(), [](const WearPtr& a, const WearPtr& b) { return a->price < b->price; });
    for (size_t i = 0; i < list->size(); ++i) (*list)[i]->id = int(i);
  }
}

WearPtr Garderob::GetWearByName(const std::string& name) const {
  auto it = closet.find(name);
  return it == closet.end() ? nullptr : it->second;
}

// Half the old piece's price is credited: going from 60 to 250 costs 220, while going from 250 to
// 60 gives -65. An unknown name counts as price 0.
int Garderob::GetNewWearPrice(const std::string& old_wear, const std::string& new_wear) const {
  WearPtr o = GetWearByName(old_wear), n = GetWearByName(new_wear);
  int old_price = o ? o->price : 0, new_price = n ? n->price : 0;
  // Exact in doubles: whole prices and a half.
  return int(std::floor(new_price - old_price / 2.0));
}

// Changes just the name in the hero's slot and returns the piece worn before, or null when that
// name is not in the closet. The unit's hit points are untouched here.
WearPtr Garderob::WearDressToUman(Uman& u, const Wear& w) const {
  std::string* slot = w.type == Wear::HEAD ? &u.head : w.type == Wear::BODY ? &u.body : &u.legs;
  WearPtr before = GetWearByName(*slot);
  *slot = w.name;
  return before;
}

void Garderob::FirstTimeWear(Uman& u) const {
  auto pick = [](const std::vector<WearPtr>& list, std::string& into) {
    std::vector<WearPtr> free;
    for (const WearPtr& w : list)
      if (w->free) free.push_back(w);
    // With no free piece the slot keeps what it had.
    if (free.empty()) return;
    into = free[size_t(RoundRandom::Int(0, int(free.size()) - 1))]->name;
  };
  pick(bodys, u.body);
  pick(legs, u.legs);
  pick(heads, u.head);
  // This chance comes on top of the nude head being among the free heads picked from above.
  if (RoundRandom::Num() < 0.3) u.head = Wear::NUDE_HEAD;
}

void Garderob::FirstTimeWear(int hero) const {
  if (!Game::uman) return;
  if (auto u = Game::uman->Hero(hero)) FirstTimeWear(*u);
}

// Adds to hp_basic on each call, so a second call for the same unit would count the clothes twice.
// Fireproof is switched on by one such piece and not cleared here.
void Garderob::WearUman(Uman& u) const {
  if (!u.unit) return;
  for (const std::string* n : {&u.body, &u.head, &u.legs}) {
    if (n->empty()) continue;
    WearPtr w = GetWearByName(*n);
    if (!w) continue;
    u.unit->hp_basic += w->hp;
    if (w->fire_proof) u.unit->fireproof = true;
  }
}
