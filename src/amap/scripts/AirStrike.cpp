/*
 * Fires a single airstriker bullet; the angle pi/2 points down because y grows downwards.
 */
#include "amap/scripts/AirStrike.h"

#include <cmath>

#include "amap/scripts/ScriptServices.h"
#include "parts/weapons/Bullet.h"

AirStrike::AirStrike(double x, double y) {
  ScriptServices::services.ApearBullet(x, y, Bullet::RK_AIRSTRIKER, M_PI / 2);
}
