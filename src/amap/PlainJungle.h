#pragma once
#include <string>

class Map;
class Random;

// The jungle world: one long strip of rolling ground in room "main".
class PlainJungle {
 public:
  std::string MapString;
  PlainJungle(int size, Random& random);
};
