#include "sys/Ratt.h"

// Placeholder until the scrambler lands: passes text through unchanged.
Ratt::Ratt() {}
std::string Ratt::CODE(const std::string& text) { return text; }
std::string Ratt::DECODE(const std::string& text) { return text; }
