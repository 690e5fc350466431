#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "sys/AtlasPacker.h"

// Packs many named pictures into one atlas image and writes the matching texture-atlas XML, so that a
// whole round draws from one texture. The picture work is AtlasPacker's; this adds the display objects.
class AtlasMaker : public AtlasPacker {
 public:
  explicit AtlasMaker(int size = 2048, int padding = 1, int max_height = DEFAULT_MAX_HEIGHT)
      : AtlasPacker(size, padding, max_height) {}

  using AtlasPacker::DrawObjects;
  // Bitmap display objects enter with their pictures; anything else is skipped with a debug line.
  void DrawObjects(const std::map<std::string, DisplayObjectPtr>& table);
  // A snapshot: a transparent picture of the object's width x height with the object drawn at its own
  // origin, named by the object's name.
  void DrawFromDisplayObject(DisplayObject& object);
  void DrawFromDisplayObjectsVector(const std::vector<DisplayObjectPtr>& objects);
  // Packs and returns a sprite holding every picture at its place (later pages below the earlier ones).
  SpritePtr Keeper();
};
