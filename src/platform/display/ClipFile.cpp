/*
 * Turns a clip folder into frames by merging two sources, the numbered PNG files and the optional
 * XML description. Read lists the pictures, parses the description, takes the larger frame count
 * of the two and fills each frame from both. Only a missing folder or a clip without frames ends
 * the reading early; after other faults the first message stays in error and the rest is still
 * read. Load runs the same Read later, as a task posted to the app.
 */
#include "platform/display/ClipFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <pugixml.hpp>

#include "platform/app/App.h"
#include "platform/files/FileSystem.h"
#include "platform/text/NumText.h"

namespace {
// The frame number of "12.png" or "012.png"; 0 for any other name.
int FrameNumber(const std::string& file) {
  if (file.size() < 5) return 0;
  std::string ext = file.substr(file.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (ext != ".png") return 0;
  std::string stem = file.substr(0, file.size() - 4);
  // Four digits at most keep n within 9999, so the sum below cannot overflow. "0012.png" gives 12,
  // while "0.png" gives 0 and so counts as unnumbered.
  if (stem.empty() || stem.size() > 4) return 0;
  int n = 0;
  for (char c : stem) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

double Num(const pugi::xml_node& n, const char* attr) {
  double v = 0;
  return NumText::Parse(n.attribute(attr).value(), &v) && std::isfinite(v) ? v : 0;
}

double Size(const pugi::xml_node& n, const char* attr) { return std::clamp(Num(n, attr), 0.0, double(ClipFile::MAX_SIZE)); }

// An empty path stays empty; adding the slash would turn it into the root folder.
std::string Folder(const std::string& f) { return f.empty() || f.back() == '/' ? f : f + "/"; }
}  // namespace

int ClipFile::FrameOfLabel(const std::string& label) const {
  for (size_t i = 0; i < frames.size(); ++i)
    if (frames[i].label == label) return int(i) + 1;
  return 0;
}

std::vector<PicturePtr> ClipFile::Pictures() const {
  std::vector<PicturePtr> out;
  for (const ClipFrame& f : frames)
    if (f.picture) out.push_back(f.picture);
  return out;
}

bool ClipFile::IsClipName(const std::string& entry) {
  std::string n = entry;
  while (!n.empty() && n.back() == '/') n.pop_back();
  size_t dot = n.rfind('.');
  // The dot must not come first, so a folder called just ".clip" does not count, while "man.clip/"
  // does.
  return dot != std::string::npos && dot > 0 && n.substr(dot + 1) == EXTENSION;
}

ClipFile ClipFile::Read(const std::string& folder_in, const Decoder& decode) {
  ClipFile clip;
  const std::string folder = Folder(folder_in);
  clip.folder = folder;
  // Drops the closing slash. For an empty folder the length wraps round to the largest size_t, and
  // substr then simply gives an empty string.
  std::string base = folder.substr(0, folder.size() - 1);
  clip.name = FileSystem::FileName(base);
  size_t dot = clip.name.rfind('.');
  if (dot != std::string::npos && dot > 0) clip.name = clip.name.substr(0, dot);
  if (!FileSystem::IsDir(folder)) {
    clip.error = "no clip folder " + folder;
    return clip;
  }

  // Ordered by frame number, so that the last entry gives the highest one when the frames are
  // counted.
  std::map<int, std::string> numbered;
  for (const std::string& n : FileSystem::List(folder)) {
    int k = FrameNumber(n);
    // "1.png" and "01.png" are the same frame: the first in listing order stands.
    if (k > 0 && k <= MAX_FRAMES && !numbered.count(k)) numbered[k] = n;
  }

  pugi::xml_document doc;
  pugi::xml_node root;
  const std::string desc = folder + DESCRIPTION;
  if (FileSystem::IsFile(desc)) {
    std::optional<std::string> text = FileSystem::ReadBytes(desc, MAX_DESCRIPTION);
    if (!text) {
      clip.error = "description unreadable or too large: " + desc;
    } else {
      pugi::xml_parse_result r = doc.load_buffer(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8);
      if (!r)
        clip.error = std::string("description not well-formed (") + r.description() + "): " + desc;
      else
        root = doc.document_element();
    }
  }

  // These nodes are handles into doc, which therefore has to outlive them.
  std::vector<pugi::xml_node> described;
  if (root) {
    if (pugi::xml_node m = root.child("marker")) {
      clip.has_marker = true;
      clip.marker_x = Num(m, "x");
      clip.marker_y = Num(m, "y");
    }
    for (pugi::xml_node f : root.children("frame")) {
      if (int(described.size()) >= MAX_FRAMES) break;
      described.push_back(f);
    }
  }
  int count = int(described.size());
  // Gaps become frames of their own: with two described frames and the pictures 1.png and 5.png
  // the clip has five frames, of which 3 and 4 stay empty.
  if (!numbered.empty()) count = std::max(count, numbered.rbegin()->first);
  if (count == 0) {
    if (clip.error.empty()) clip.error = "no frames in " + folder;
    return clip;
  }

  clip.frames.resize(size_t(count));
  for (int i = 0; i < count; ++i) {
    ClipFrame& frame = clip.frames[size_t(i)];
    auto pic = numbered.find(i + 1);
    if (pic != numbered.end()) {
      // Without a decoder a numbered picture counts as not decoded, but the frame keeps its place
      // and whatever the description says of it.
      frame.picture = decode ? decode(folder + pic->second) : nullptr;
      if (!frame.picture && clip.error.empty()) clip.error = "frame picture did not decode: " + folder + pic->second;
    }
    double min_x = 0, min_y = 0, max_x = 0, max_y = 0;
    if (i < int(described.size())) {
      pugi::xml_node f = described[size_t(i)];
      frame.label = f.attribute("label").value();
      for (pugi::xml_node c : f.children("child")) {
        if (int(frame.children.size()) >= MAX_CHILDREN) break;
        ClipChild child;
        child.name = c.attribute("name").value();
        if (pugi::xml_attribute k = c.attribute("kind")) child.kind = k.value();
        child.x = Num(c, "x");
        child.y = Num(c, "y");
        child.width = Size(c, "width");
        child.height = Size(c, "height");
        child.rotation = Num(c, "rotation");
        // The first child sets the bounds, because starting from 0 would stretch them to the
        // origin: a lone child at x 7 with width 13 makes the frame 13 wide, not 20. Rotation is
        // not taken into account.
        if (frame.children.empty()) {
          min_x = child.x;
          min_y = child.y;
          max_x = child.x + child.width;
          max_y = child.y + child.height;
        } else {
          min_x = std::min(min_x, child.x);
          min_y = std::min(min_y, child.y);
          max_x = std::max(max_x, child.x + child.width);
          max_y = std::max(max_y, child.y + child.height);
        }
        frame.children.push_back(child);
      }
      // Either attribute alone settles both sizes; the picture and the children are then not
      // consulted.
      if (f.attribute("width") || f.attribute("height")) {
        frame.width = Size(f, "width");
        frame.height = Size(f, "height");
        continue;
      }
    }
    if (frame.picture) {
      frame.width = frame.picture->width;
      frame.height = frame.picture->height;
    } else if (!frame.children.empty()) {
      // Each child is held to MAX_SIZE, but children can lie far apart, so their common extent is
      // capped as well.
      frame.width = std::min(max_x - min_x, double(MAX_SIZE));
      frame.height = std::min(max_y - min_y, double(MAX_SIZE));
    }
  }
  return clip;
}

void ClipFile::Load(const std::string& folder, Decoder decode, std::function<void(std::shared_ptr<ClipFile>)> done) {
  // The task runs after Load has returned, so it holds its own copies of the path and both
  // callables.
  App::Get().Post([folder, decode = std::move(decode), done = std::move(done)] {
    auto clip = std::make_shared<ClipFile>(Read(folder, decode));
    if (done) done(clip);
  });
}
