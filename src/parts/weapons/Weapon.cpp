#include "parts/weapons/Weapon.h"

Weapon::Weapon(const std::string& n) : id(IDs++), name(n) {}
