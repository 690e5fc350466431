#pragma once
#include <string>

class Map;

// The map file store: one episode's map file of a season, read or written whole.
class Floppy {
 public:
  static constexpr int MAX_EPISODE = 16;

  Floppy();
  virtual ~Floppy();

  // The text of the episode's file ("" when missing). native: the built-in season of the application
  // folder instead of the user's; native_editor: the developer copy (developer mode on "pc" only).
  std::string OpenMap(const std::string& season, int episode, bool native, bool native_editor = false);
  // Writes the map's text into the episode's file; native (developer mode) the developer copy. False
  // when nothing was written.
  bool SaveMap(Map& map, bool native, const std::string& season, int episode);

  // Where the episode's file lies (empty when the season is not a plain name). A season folder that
  // exists under another letter case is found and keeps its name on disk.
  std::string MapPath(const std::string& season, int episode, bool native, bool developer_copy) const;
  static int ClampEpisode(int episode);
  static bool PlainName(const std::string& name);
};
