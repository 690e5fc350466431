#include "amap/scripts/AirStrike.h"

#include <cmath>

#include "amap/scripts/NotYetBuilt.h"
#include "parts/weapons/Bullet.h"

AirStrike::AirStrike(double x, double y) {
  if (NotYetBuilt::Missing(nullptr, NotYetBuilt::ops.ApearBullet, "ApearBullet of BulletsLogic (AirStrike)")) return;
  NotYetBuilt::ops.ApearBullet(x, y, Bullet::RK_AIRSTRIKER, M_PI / 2);
}
