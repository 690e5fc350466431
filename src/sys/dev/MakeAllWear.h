#pragma once

// Regenerates the wear list "resources/wiki/clothes.xml" of the developer folder from the wear pictures of
// the application folder ("textures/uman/wear"): 7 pixels wide is legs, 13 a head, 21 a body.
class MakeAllWear {
 public:
  static constexpr const char* SOURCE = "textures/uman/wear";
  static constexpr const char* OUTPUT = "resources/wiki/clothes.xml";
  MakeAllWear();
};
