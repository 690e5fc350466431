/*
 * Stores a muzzle's offset and its angle in radians, so 90 degrees becomes about 1.571.
 */
#include "amap/Barrel.h"

#include <cmath>

Barrel::Barrel(double bx, double by, double a, bool inGrad) : x(bx), y(by), angle(inGrad ? a * M_PI / 180 : a) {}
