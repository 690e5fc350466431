#pragma once
#include <map>
#include <string>
#include <vector>

#include "parts/uman/Wear.h"

class Uman;

// The wardrobe (Game::garderob): every wear item by name, each slot's items sorted by price, dressing,
// random first clothes and the items' effects on a hero's unit.
class Garderob {
 public:
  static constexpr const char* CLOTHES_FILE = "wiki/clothes.xml";
  std::map<std::string, WearPtr> closet;
  std::vector<WearPtr> heads, bodys, legs;

  Garderob();
  virtual ~Garderob();

  // Enters a new item into the closet (replacing one of the same name) and returns it.
  WearPtr AddWear(int type, const std::string& name, int add_hp = 0, bool add_fire_proof = false, bool free = false);
  WearPtr GetWearByName(const std::string& name) const;
  // New item's price minus half the old one's, rounded down; negative pays back.
  int GetNewWearPrice(const std::string& old_wear, const std::string& new_wear) const;
  // Puts w on the hero; the item worn there before, or nullptr when the closet does not know it.
  WearPtr WearDressToUman(Uman& u, const Wear& w) const;
  void FirstTimeWear(Uman& u) const;
  // The same for hero 0, 1 or 2 of the roster (the first-run reset).
  void FirstTimeWear(int hero) const;
  void WearUman(Uman& u) const;
  std::vector<WearPtr>& Slot(int type);

 private:
  void Build();
};
