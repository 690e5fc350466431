#pragma once
#include <string>
#include <vector>

// The font test: every sample text in every active font, drawn as raster text on one line and saved as
// "screenshots/<font>_<n>.png" in the user folder (n counts the samples from 0).
class LoremIpsumer {
 public:
  static std::vector<std::string> Samples();
  LoremIpsumer();
};
