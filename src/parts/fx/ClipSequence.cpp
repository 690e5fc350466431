#include "parts/fx/ClipSequence.h"

#include <cctype>
#include <cmath>
#include <map>
#include <pugixml.hpp>

#include "platform/files/FileSystem.h"
#include "platform/text/NumText.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

namespace {
// The frame number of "12.png"; 0 for any other name.
int FrameNumber(const std::string& file) {
  if (file.size() < 5 || Disk::Lower(file.substr(file.size() - 4)) != ".png") return 0;
  std::string stem = file.substr(0, file.size() - 4);
  if (stem.empty() || stem.size() > 4) return 0;
  int n = 0;
  for (char c : stem) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}
double Num(const char* t) {
  double v = 0;
  return NumText::Parse(t, &v) && std::isfinite(v) ? v : 0;
}
}  // namespace

ClipSequence ClipSequence::Read(const std::string& folder) {
  ClipSequence out;
  if (!Sys::disk) return out;
  const std::string full = Sys::disk->folder_app + folder;
  std::map<int, std::string> numbered;
  for (const std::string& n : FileSystem::List(full)) {
    int k = FrameNumber(n);
    if (k > 0 && k <= MAX_FRAMES) numbered[k] = n;
  }
  for (const auto& [k, n] : numbered)
    if (PicturePtr p = Sys::disk->OpenPng(FileSystem::Join(full, n))) out.frames.push_back(p);
  if (FileSystem::IsFile(full + "clip.xml")) {
    std::string text = Sys::disk->OpenStringFile(full + "clip.xml");
    pugi::xml_document doc;
    if (doc.load_buffer(text.data(), text.size())) {
      pugi::xml_node m = doc.document_element().child("marker");
      if (m) {
        out.has_marker = true;
        out.marker_x = Num(m.attribute("x").value());
        out.marker_y = Num(m.attribute("y").value());
      }
    } else {
      Sys::ErrorCatcher(SysError::Make("not well-formed", "XmlError"), "Clip description " + folder, "ClipSequence");
    }
  }
  return out;
}
