#pragma once
#include <memory>
#include <string>

// One wear item of the wardrobe.
class Wear {
 public:
  static constexpr int HEAD = 1;
  static constexpr int BODY = 2;
  static constexpr int LEG = 3;
  static constexpr const char* NUDE_HEAD = "nudehead";
  static constexpr const char* NUDE_BODY = "nudebody";
  static constexpr const char* NUDE_LEGS = "nudelegs";

  std::string name;
  int type = 0;
  int price = 0;
  bool fire_proof = false;
  int hp = 0;
  bool free = false;
  int id = 0;

  // A free item never adds hit points or fire proofing.
  Wear(int type, const std::string& name, int add_hp = 0, bool add_fire_proof = false, bool free = false);
  bool Nude() const { return IsNude(name); }
  static bool IsNude(const std::string& name);
  // The nude item of a slot.
  static const char* NudeOf(int type);
};
using WearPtr = std::shared_ptr<Wear>;
