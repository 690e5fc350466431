/*
 * Arranges pictures in rows, draws them into one or more atlas images and describes their places
 * as XML. DrawObjects and DrawBitmapData collect pictures in one list; Pack sorts that list and
 * writes a position and page into each entry, which DrawPage and xml then read. Call bitmapData or
 * BitmapPages before xml: xml does no packing of its own, and it empties the pictures once their
 * sizes are written.
 */
#include "sys/AtlasPacker.h"

#include <algorithm>
#include <pugixml.hpp>

#include "sys/Sys.h"

AtlasPacker::AtlasPacker(int size_, int padding_, int max_height_)
    : size(size_), padding(padding_ < 0 ? 0 : padding_), max_height(max_height_ > 0 ? max_height_ : DEFAULT_MAX_HEIGHT) {}

void AtlasPacker::DrawObjects(const std::map<std::string, PicturePtr>& table) {
  for (const auto& [key, pic] : table) {
    if (!pic) {
      Sys::Out("*** CANT FINDE TEXTURRE: " + key, "AtlasMaker");
      continue;
    }
    DrawBitmapData(pic, key);
  }
}

void AtlasPacker::DrawBitmapData(PicturePtr picture, const std::string& name) {
  // Refusing null here lets Pack, DrawPage and xml use every picture added this way without a
  // test.
  if (!picture) {
    Sys::Out("*** CANT FINDE TEXTURRE: " + name, "AtlasMaker");
    return;
  }
  entries.push_back({name, std::move(picture), 0, 0, 0});
}

void AtlasPacker::Pack() {
  // With the tallest first, the first picture of a row sets the height of the whole row. The
  // stable sort keeps equal heights in adding order, so repeated packing gives the same layout.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.picture->height > b.picture->height; });
  pages.clear();
  if (entries.empty()) return;
  pages.push_back({});
  int page = 0;
  int row_top = 0, row_height = 0;  // the current row's top and the height of its first picture
  const Entry* prev = nullptr;
  for (Entry& e : entries) {
    const int w = e.picture->width, h = e.picture->height;
    if (!prev) {
      e.x = 0, e.y = 0;
      row_top = 0, row_height = h;
    } else if (int64_t(prev->x) + prev->picture->width + padding + w < size) {
      // The sum must stay below size: with size 2048 and padding 1, a picture 1000 wide at x 0
      // takes a neighbour 1046 wide at x 1001 (sum 2047), but one 1047 wide (sum 2048) starts a
      // new row.
      e.x = prev->x + prev->picture->width + padding;
      e.y = prev->y;
    } else {
      // Summed in 64 bits so that the limit test cannot overflow. With a limit of 4096, a row at
      // 3800 of height 200 and padding 1 puts the next top at 4001; a picture 100 high would end
      // at 4101, so it opens a new page at 0.
      int64_t top = int64_t(row_top) + row_height + padding;
      if (top + h > max_height) {
        // Past the renderer's largest texture: the row opens the next page.
        pages.push_back({});
        ++page;
        top = 0;
      }
      e.x = 0;
      e.y = int(top);
      row_top = int(top), row_height = h;
    }
    e.page = page;
    PageSize& ps = pages[size_t(page)];
    ps.width = std::max(ps.width, e.x + w);
    ps.height = std::max(ps.height, row_top + row_height);
    prev = &e;
  }
  if (pages.size() > 1)
    Sys::Out("Atlas split into " + std::to_string(pages.size()) + " pages of at most " + std::to_string(max_height) +
                 " pixels",
             "AtlasMaker");
}

PicturePtr AtlasPacker::DrawPage(int page) const {
  const PageSize& ps = pages[size_t(page)];
  auto pic = std::make_shared<Picture>(ps.width, ps.height, 0u);
  for (const Entry& e : entries)
    if (e.page == page && !e.picture->Empty())
      pic->CopyPixels(*e.picture, {0, 0, e.picture->width, e.picture->height}, e.x, e.y);
  return pic;
}

PicturePtr AtlasPacker::bitmapData() {
  Pack();
  // Without entries there is no page, so an empty one is added for DrawPage to index; the result
  // is a 0x0 picture.
  if (pages.empty()) pages.push_back({});
  PicturePtr pic = DrawPage(0);
  Sys::Out("Generated " + std::to_string(pic->width) + "x" + std::to_string(pic->height) + " bitmap data",
           "AtlasMaker", true);
  return pic;
}

std::vector<PicturePtr> AtlasPacker::BitmapPages() {
  std::vector<PicturePtr> out;
  out.push_back(bitmapData());
  // bitmapData has already packed, so the later pages only need drawing. The index in the result
  // equals the page number in the XML.
  for (size_t p = 1; p < pages.size(); ++p) out.push_back(DrawPage(int(p)));
  return out;
}

std::string AtlasPacker::EscapeXml(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default:
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and be
        // taken for control characters. A tab becomes a numeric reference to 9, since an XML
        // parser would turn a raw one in an attribute into a space.
        if (uint8_t(c) < 0x20) {
          out += "&#" + std::to_string(int(uint8_t(c))) + ";";
        } else {
          out.push_back(c);
        }
    }
  }
  return out;
}

std::shared_ptr<pugi::xml_document> AtlasPacker::xml() {
  const bool paged = pages.size() > 1;
  std::string text = "<TextureAtlas>\n";
  for (Entry& e : entries) {
    text += "<SubTexture name=\"" + EscapeXml(e.name) + "\" x=\"" + std::to_string(e.x) + "\" y=\"" +
            std::to_string(e.y) + "\" width=\"" + std::to_string(e.picture->width) + "\" height=\"" +
            std::to_string(e.picture->height) + "\"" + (paged ? " page=\"" + std::to_string(e.page) + "\"" : "") +
            "/>\n";
  }
  text += "</TextureAtlas>";
  // Disposed: the pixels are gone for every holder of the pictures.
  for (Entry& e : entries) {
    // The sizes are already in the text, so the pictures can be emptied now. A later xml call
    // would write zero sizes for these entries.
    e.picture->pixels.clear();
    e.picture->pixels.shrink_to_fit();
    e.picture->width = e.picture->height = 0;
  }
  auto doc = std::make_shared<pugi::xml_document>();
  doc->load_string(text.c_str());
  return doc;
}
