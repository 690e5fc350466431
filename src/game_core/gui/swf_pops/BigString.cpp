#include "game_core/gui/swf_pops/BigString.h"

#include "sys/Lan.h"

BigString::BigString(const std::string& k) : key(k), text(Lan::BigGo(k)) { name = "bigstring"; }
