#pragma once
#include "platform/display/DisplayObject.h"

// Raster text in a box that was sized for smaller glyphs than ours: where a text does not fit its room it
// steps down through the sizes the pages already use for small print (three quarters, then half), evenly
// on both axes so the pixel glyphs keep their shape. Only a text too wide even at half size is squeezed.
class TextFit {
 public:
  static constexpr double SIZES[] = {1, 0.75, 0.5};

  // The largest size, from `largest` down through the smaller SIZES, at which w x h fits room_w x room_h
  // (room_h 0: any height); the smallest when none does.
  static double Size(double w, double h, double room_w, double room_h = 0, double largest = 1);
  // Scales the object (measured at its own size, scale 1) to that size and, when it is still wider than
  // room_w, squeezes it to room_w. Gives the horizontal scale set.
  static double Into(DisplayObject& o, double room_w, double room_h = 0, double largest = 1);
};
