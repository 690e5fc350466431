#include "sys/fonts/FontLauncher.h"

FontLauncher::FontLauncher(bool) {}
