/*
 * Splits packed 0xAARRGGBB pixels into R, G, B, A bytes and hands them to libpng's simplified
 * write call, after creating the parent folder.
 */
#pragma once
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Writes an RGBA PNG through libpng (the test oracle), from 0xAARRGGBB pixels.
inline bool WritePngFile(const std::string& path, int w, int h, const std::vector<uint32_t>& argb) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // Sized from w and h but filled from argb, so argb may hold at most w * h pixels.
  std::vector<uint8_t> rgba(size_t(w) * h * 4);
  for (size_t i = 0; i < argb.size(); ++i) {
    rgba[i * 4 + 0] = uint8_t(argb[i] >> 16);
    rgba[i * 4 + 1] = uint8_t(argb[i] >> 8);
    rgba[i * 4 + 2] = uint8_t(argb[i]);
    rgba[i * 4 + 3] = uint8_t(argb[i] >> 24);
  }
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = png_uint_32(w);
  img.height = png_uint_32(h);
  img.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&img, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}
