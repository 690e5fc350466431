#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>


#include "platform/gfx/Picture.h"

namespace pugi {
class xml_document;
}

// The picture side of the atlas maker: named pictures packed on shelves (rows, tallest first), drawn
// into atlas images and described by the texture-atlas XML. An atlas taller than `max_height` (the
// renderer's largest texture) continues on a new page instead of growing past it.
class AtlasPacker {
 public:
  static constexpr int DEFAULT_MAX_HEIGHT = 4096;

  struct Entry {
    std::string name;
    PicturePtr picture;  // shared with the caller, not copied
    int x = 0, y = 0;
    int page = 0;
  };
  struct PageSize {
    int width = 0, height = 0;
  };

  int size;        // width limit of a row
  int padding;     // pixels between neighbours, in a row and between rows
  int max_height;  // page height limit
  std::vector<Entry> entries;  // adding order until packing sorts them
  std::vector<PageSize> pages;  // set by the last packing

  explicit AtlasPacker(int size = 2048, int padding = 1, int max_height = DEFAULT_MAX_HEIGHT);
  virtual ~AtlasPacker() = default;

  // Adds every entry under its key; an entry without a picture is skipped with a debug line.
  void DrawObjects(const std::map<std::string, PicturePtr>& table);
  void DrawBitmapData(PicturePtr picture, const std::string& name);

  // Sorts (taller first, equal heights in adding order) and sets every entry's place and page.
  void Pack();
  // Packs and draws the first page into a new transparent picture as large as its packed area; logs
  // "Generated WxH bitmap data". The only page unless the atlas is taller than max_height.
  PicturePtr bitmapData();
  // Packs and draws every page.
  std::vector<PicturePtr> BitmapPages();
  // The atlas XML of the places of the last packing; disposes every picture. Entries carry a `page`
  // attribute only when there is more than one page.
  std::shared_ptr<pugi::xml_document> xml();

  static std::string EscapeXml(const std::string& s);

 private:
  PicturePtr DrawPage(int page) const;
};
