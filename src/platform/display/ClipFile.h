#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Picture.h"

// A clip drawn in an authoring tool, kept as a folder: numbered PNG frames ("1.png", "2.png" ... or
// "01.png" ...) and an optional description "clip.xml":
//
//   <clip>
//     <marker x="15.5" y="15.5"/>                      the pivot (a marker child, never drawn)
//     <frame label="run" width="24" height="24">       frame 1; label, width and height are optional
//       <child name="head" kind="clip" x="7" y="1" width="13" height="13" rotation="-10"/>
//     </frame>
//     <frame/>                                          frame 2, and so on in order
//   </clip>
//
// Frame n takes the picture "n.png" (or "0n.png"). A frame's size is its width and height when given,
// else its picture's, else the bounds of its children. Children are listed in drawing order; `kind` is
// "clip" (a nested clip, the default), "shape" or "picture". Rotation is in degrees. Anything unreadable
// is left out: numbers that are no finite number read 0, sizes are held to MAX_SIZE, frames and children
// beyond the limits are not read, so any description gives a bounded clip.
struct ClipChild {
  std::string name;
  std::string kind = "clip";
  double x = 0, y = 0, width = 0, height = 0, rotation = 0;
};

struct ClipFrame {
  std::string label;  // "" when the frame carries none
  PicturePtr picture;  // nullptr when the frame has no drawing of its own
  double width = 0, height = 0;
  std::vector<ClipChild> children;
};

class ClipFile {
 public:
  static constexpr int MAX_FRAMES = 256;
  static constexpr int MAX_CHILDREN = 256;
  static constexpr int MAX_SIZE = 4096;  // widths and heights are held to 0 .. MAX_SIZE
  static constexpr size_t MAX_DESCRIPTION = 4u << 20;
  static constexpr const char* DESCRIPTION = "clip.xml";
  static constexpr const char* EXTENSION = "clip";  // a clip folder among other material: "man.clip/"

  using Decoder = std::function<PicturePtr(const std::string& path)>;

  std::string folder;  // the clip folder read, ending in "/"
  std::string name;    // the folder's name without its extension
  std::vector<ClipFrame> frames;  // frame 1 first
  bool has_marker = false;
  double marker_x = 0, marker_y = 0;
  // Why the clip did not read whole ("" when it did): no such folder, a description that is not
  // well-formed or too large, a frame picture that did not decode, or nothing in it at all.
  std::string error;

  bool Ok() const { return error.empty(); }
  // The first frame with that label, counted from 1; 0 when none has it.
  int FrameOfLabel(const std::string& label) const;
  // The pictures of the frames that have one, in frame order.
  std::vector<PicturePtr> Pictures() const;

  // Reads the clip folder (a path ending in "/" or not) now; frame pictures go through `decode`.
  static ClipFile Read(const std::string& folder, const Decoder& decode);
  // Whether a folder entry is a clip folder: its name's extension, as written, is "clip".
  static bool IsClipName(const std::string& entry);

  // Reads a clip on the main thread between frames, after the caller's frame has run, and hands it to
  // `done`, whole or with its error.
  static void Load(const std::string& folder, Decoder decode, std::function<void(std::shared_ptr<ClipFile>)> done);
};
