#include "parts/uman/Umanity.h"

#include <cstdlib>

#include "Game.h"

Umanity::Umanity() { Game::uman = this; }

void Umanity::ReadLines(const std::string& l0, const std::string& l1, const std::string& l2) {
  lines[0] = l0;
  lines[1] = l1;
  lines[2] = l2;
}

std::string Umanity::SaveLine(int id) const { return id >= 0 && id < 3 ? lines[id] : ""; }

int Umanity::SkillOf(int id) const {
  if (id < 0 || id > 2) return -1;
  // skill is the sixth value of the line
  const std::string& l = lines[id];
  size_t p = 0;
  for (int i = 0; i < 5; ++i) {
    p = l.find(',', p);
    if (p == std::string::npos) return -1;
    ++p;
  }
  size_t e = l.find(',', p);
  std::string v = l.substr(p, e == std::string::npos ? std::string::npos : e - p);
  if (v.empty()) return -1;
  char* end = nullptr;
  long n = std::strtol(v.c_str(), &end, 10);
  return *end ? -1 : static_cast<int>(n);
}
