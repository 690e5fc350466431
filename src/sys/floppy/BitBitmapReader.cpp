/*
 * Fills the shared picture store Bit::BitsBitmaps from the sprite sheets of each bit, and
 * completes the bit's size, pivot, offset and edge type from what it finds. ReadBit tries the
 * sheets by file suffix, and their order counts: the plain picture can give the size that the "_w"
 * sheet is cut by, while "_s16" and "_v3" set the size anew. The store is cleared once at the
 * start and filled under text keys.
 */
#include "sys/floppy/BitBitmapReader.h"

#include "amap/Bit.h"
#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

namespace {
// The sixteen sheet's cells, row by row: their edge codes.
const int kSixteen[16] = {0, 6, 7, 3, 2, 14, 15, 11, 10, 12, 13, 9, 8, 4, 5, 1};

// A refused size gives an empty picture, not null, so the caller can store the result without a
// check. The limit of 2^24 pixels equals 4096 x 4096.
PicturePtr Cut(const Picture& sheet, int x, int y, int w, int h) {
  // A size from a bit file can be anything; a cell is never bigger than a sane picture.
  if (w <= 0 || h <= 0 || long(w) * h > (1L << 24)) return std::make_shared<Picture>();
  auto p = std::make_shared<Picture>(w, h, 0);
  p->CopyPixels(sheet, IntRect{x, y, w, h}, 0, 0, false);
  return p;
}

// Null stands alike for no disk, no file, a picture that does not open and an empty one, so
// callers need a single test.
PicturePtr Sheet(const std::string& folder, const std::string& stem, const char* suffix) {
  std::string path = folder + stem + suffix + ".png";
  if (!Sys::disk || !FileSystem::IsFile(path)) return nullptr;
  PicturePtr p = Sys::disk->OpenPng(path);
  if (p && p->Empty()) return nullptr;
  return p;
}

// Bit 12 with edge 15 and skin 2 has the key "12_15_2".
std::string Key(int id, int edge, int skin) {
  return std::to_string(id) + "_" + std::to_string(edge) + "_" + std::to_string(skin);
}

// Cells of a sheet are cut only up to a sane count, so a huge sheet of tiny cells cannot exhaust memory.
constexpr long kMaxCells = 4096;
}  // namespace

std::string BitBitmapReader::SpriteFolder(const Bit& b) {
  if (!Sys::disk) return "";
  const Disk& d = *Sys::disk;
  // A debug run takes the built-in packs straight from the developer folder if one is set; other
  // packs come from the user folder either way.
  if (b.basic && Sys::DEBUG && !d.folder_dev.empty()) return d.folder_dev + "resources/bits/" + b.pack + "/sprites/";
  return (b.basic ? d.folder_app : d.folder_user) + "bits/" + b.pack + "/sprites/";
}

void BitBitmapReader::ReadBit(Bit& b, const std::string& folder) {
  auto& store = Bit::BitsBitmaps;
  b.skin = -1;
  b.edge_type = Edges::NONE;
  int full = -1;
  // Full pictures share edge code 15 and one running skin number across all sheets: with a plain
  // picture as skin 0, a "_w" sheet of three cells adds skins 1 to 3.
  auto add_full = [&](const PicturePtr& p) { store[Key(b.id, 15, ++full)] = p; };
  const std::string& stem = b.basic_name;

  if (PicturePtr plain = Sheet(folder, stem, "")) {
    // A size already set in the bit wins over the picture's; 0 means not set.
    if (b.width == 0) b.width = plain->width;
    if (b.height == 0) b.height = plain->height;
    add_full(plain);
  }
  if (b.width > 0 && b.height > 0) {
    if (PicturePtr wide = Sheet(folder, stem, "_w")) {
      // Whole cells only: with 16-pixel cells a sheet 40 wide has 2 columns, and the last 8 pixels
      // are unused. Skins are numbered down each column first.
      long cols = wide->width / b.width, rows = wide->height / b.height;
      if (cols * rows <= kMaxCells)
        for (long c = 0; c < cols; ++c)
          for (long r = 0; r < rows; ++r) add_full(Cut(*wide, int(c * b.width), int(r * b.height), b.width, b.height));
    }
  }
  if (PicturePtr s16 = Sheet(folder, stem, "_s16")) {
    // The sheet is 4 x 4 cells, so 64 x 64 gives cells of 16 x 16. Cell 6, in column 2 of row 1,
    // has code 15 and joins the full skins; the others are stored as skin 0 of their code.
    b.width = s16->width / 4;
    b.height = s16->height / 4;
    for (int i = 0; i < 16; ++i) {
      PicturePtr cell = Cut(*s16, (i % 4) * b.width, (i / 4) * b.height, b.width, b.height);
      if (kSixteen[i] == 15)
        add_full(cell);
      else
        store[Key(b.id, kSixteen[i], 0)] = cell;
    }
    b.edge_type = Edges::FULL;
  }
  if (PicturePtr v3 = Sheet(folder, stem, "_v3")) {
    // Three cells stacked from top to bottom, with codes 16, 15 and 14. If there is a "_s16" sheet
    // too, this one has the last word on edge type and size.
    b.edge_type = Edges::V3;
    b.width = v3->width;
    b.height = v3->height / 3;
    store[Key(b.id, 16, 0)] = Cut(*v3, 0, 0, b.width, b.height);
    add_full(Cut(*v3, 0, b.height, b.width, b.height));
    store[Key(b.id, 14, 0)] = Cut(*v3, 0, 2 * b.height, b.width, b.height);
  }
  if (b.solid && b.width > 0) {
    if (PicturePtr top = Sheet(folder, stem, "_top")) {
      b.tops = 0;
      // -100 marks an offset that was not set; the strip's negated height takes its place.
      if (b.top_off == -100) b.top_off = -top->height;
      // A sheet 48 wide over a bit 16 wide gives three strips, which for bit 7 are stored as
      // "7_t0" to "7_t2".
      long strips = top->width / b.width;
      if (strips > kMaxCells) strips = 0;
      for (long i = 0; i < strips; ++i) {
        store[std::to_string(b.id) + "_t" + std::to_string(b.tops)] =
            Cut(*top, int(i * b.width), 0, b.width, b.height);
        ++b.tops;
      }
    }
  }
  // This is the highest skin number, not a count: 0 for one full picture and -1 for none.
  b.skins = full;
  if (b.pivot_x == 0) b.pivot_x = b.width / 2.0;
  if (b.pivot_y == 0) b.pivot_y = b.height / 2.0;
  // Needs the pivot set just above. A width of 24 has the pivot 12 and gets the offset -4;
  // multiples of 16 keep 0.
  if (b.off_x == 0 && b.width % 16 != 0) b.off_x = 8 - b.pivot_x;
  if (b.off_y == 0 && b.height % 16 != 0) b.off_y = 8 - b.pivot_y;
}

BitBitmapReader::BitBitmapReader() {
  Sys::Out("Getting all bitmaps", "Map.BitmapReader");
  // Emptied first, so that pictures of bits or skins that no longer exist do not linger under
  // their old keys.
  Bit::BitsBitmaps.clear();
  for (auto& [key, b] : Bit::Bits) ReadBit(*b, SpriteFolder(*b));
  Bit::RemoveNonDrawebl();
}
