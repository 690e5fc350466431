#include "game_core/RayShot.h"

RayShot::RayShot(const Weapon&, double, double, double, int, const std::shared_ptr<Uman>&) {}
