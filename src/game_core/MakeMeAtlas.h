#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/gfx/Picture.h"

class GrubwickTheGame;
class TextureAtlas;

// Builds the round's one texture atlas from every picture the round can show (tiles, units, effects,
// guns, backgrounds, bullets, pop-ups, weather, HUD, touch pad, particles) and stores it as the GPU
// layer's atlas. The source picture tables are emptied into it.
class MakeMeAtlas {
 public:
  static constexpr int ATLAS_WIDTH = 2047;
  MakeMeAtlas();  // for the running round
  explicit MakeMeAtlas(GrubwickTheGame* g);
  std::shared_ptr<TextureAtlas> atlas;  // what was stored

  // The atlas width: 2047, or in developer mode the screen's width when it is narrower than 2048.
  static int Width(bool developer, int screen_width);
  // Every PNG under an application folder (subfolders too) whose extension is exactly "png", keyed by
  // prefix + the file name without its first ".png".
  static void AddFolder(std::map<std::string, PicturePtr>& table, const std::string& folder, const std::string& prefix);
};
