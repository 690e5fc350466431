/*
 * Checks reading pictures and file tables from disk. OpenPicture must hand out one shared picture
 * per name and folder until Sys::Clean, and FilesToObject must turn a folder into a table filtered
 * by file kind. Each test starts a SysRun, writes its own files and only then asks Sys::disk for
 * them. CachedPictures ties the two tests together: the first sees it fill and empty, the second
 * sees it stay at zero.
 */
#include <gtest/gtest.h>
#include <png.h>

#include "SysRun.h"
#include "sys/Disk.h"
#include "sys/FileTypeDisk.h"

namespace {
// A w x h RGBA PNG written by libpng (the oracle), every pixel the given colour.
std::string MakePng(int w, int h, uint32_t rgba) {
  std::string out;
  png_structp p = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(p);
  // The callback finds out through the io pointer, so the encoded bytes pile up in memory and out
  // has to live until png_write_end is done.
  png_set_write_fn(
      p, &out, [](png_structp pp, png_bytep d, png_size_t n) {
        static_cast<std::string*>(png_get_io_ptr(pp))->append(reinterpret_cast<char*>(d), n);
      },
      nullptr);
  png_set_IHDR(p, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(p, info);
  std::vector<png_byte> row(size_t(w) * 4);
  // Red sits in the top byte of rgba, so 0xFF000080 becomes the bytes FF 00 00 80. One row is
  // filled and then written h times.
  for (int x = 0; x < w; ++x) {
    row[x * 4] = rgba >> 24;
    row[x * 4 + 1] = (rgba >> 16) & 255;
    row[x * 4 + 2] = (rgba >> 8) & 255;
    row[x * 4 + 3] = rgba & 255;
  }
  for (int y = 0; y < h; ++y) png_write_row(p, row.data());
  png_write_end(p, nullptr);
  png_destroy_write_struct(&p, &info);
  return out;
}
}  // namespace

TEST(DiskCache, PicturesAreSharedPerFolderUntilTheNextClean) {
  SysRun run;
  run.Start();
  ASSERT_TRUE(FileSystem::WriteAtomic(run.tmp.path + "app/gui/cursor.png", MakePng(3, 2, 0xFF000080)));
  ASSERT_TRUE(FileSystem::WriteAtomic(run.User() + "gui/cursor.png", MakePng(5, 5, 0x00FF00FF)));
  PicturePtr a = Sys::disk->OpenPicture("gui/cursor.png");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->width, 3);
  // GetPixel32 has alpha on top, so the RGBA value 0xFF000080 reads back as 0x80FF0000.
  EXPECT_EQ(a->GetPixel32(0, 0), 0x80FF0000u);
  EXPECT_EQ(Sys::disk->OpenPicture("gui/cursor.png"), a);
  // With false the user folder is read instead of the application folder, so the same name gives
  // the 5 x 5 picture and a second cache entry.
  PicturePtr u = Sys::disk->OpenPicture("gui/cursor.png", false);
  ASSERT_TRUE(u);
  EXPECT_NE(u, a);
  EXPECT_EQ(u->width, 5);
  EXPECT_EQ(Sys::disk->CachedPictures(), 2u);
  Sys::Clean();
  EXPECT_EQ(run.Count("[Sys.Disk] Cleaning bitmap storege"), 1);
  EXPECT_EQ(Sys::disk->CachedPictures(), 0u);
  PicturePtr again = Sys::disk->OpenPicture("gui/cursor.png");
  ASSERT_TRUE(again);
  // The test still holds a, so its address cannot be reused and a different pointer proves a new
  // load.
  EXPECT_NE(again, a);
  EXPECT_EQ(a->width, 3);  // a caller that kept the old picture still holds it whole
  // Missing or undecodable pictures are none and are tried again next time.
  ASSERT_TRUE(FileSystem::WriteAtomic(run.tmp.path + "app/bad.png", "not a png"));
  EXPECT_FALSE(Sys::disk->OpenPicture("bad.png"));
  EXPECT_FALSE(Sys::disk->OpenPicture("none.png"));
}

TEST(DiskCache, FilesToObjectKindsAndPictures) {
  SysRun run;
  run.Start();
  std::string f = run.tmp.path + "app/flags/";
  ASSERT_TRUE(FileSystem::WriteAtomic(f + "en.PNG", MakePng(2, 2, 0xFFFFFFFF)));
  ASSERT_TRUE(FileSystem::WriteAtomic(f + "ru.png", MakePng(4, 1, 0x000000FF)));
  ASSERT_TRUE(FileSystem::WriteAtomic(f + "shape.svg", "<svg/>"));
  ASSERT_TRUE(FileSystem::WriteAtomic(f + "noext", "x"));
  ASSERT_TRUE(FileSystem::WriteAtomic(f + "sub/en.png", MakePng(1, 1, 0xFF0000FF)));
  Helpert& h = Sys::disk->helper;
  EXPECT_TRUE(h.FilesToObject(f, FileTypeDisk::TEXT_FILE_TYPE, false).empty());
  FileTable pics = h.FilesToObject(f, FileTypeDisk::PNG_FILE_TYPE, false);
  ASSERT_EQ(pics.size(), 2u);  // sub/en.png, walked after en.PNG, replaces it under the same key
  EXPECT_EQ(pics.at("en").picture->width, 1);
  EXPECT_EQ(pics.at("ru").picture->width, 4);
  EXPECT_EQ(Sys::disk->CachedPictures(), 0u);  // never through the cache
  FileTable svg = h.FilesToObject(f, FileTypeDisk::SVG_FILE_TYPE, true, "s_");
  ASSERT_EQ(svg.size(), 1u);
  // The key is prefix, folder name, a star and the file name without its extension.
  EXPECT_EQ(svg.at("s_flags*shape").text, "<svg/>");
  EXPECT_TRUE(h.FilesToObject(run.tmp.path + "nowhere", FileTypeDisk::XML_FILE_TYPE, false).empty());
}
