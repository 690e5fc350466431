#pragma once
#include <string>

class ClipFile;

// One pattern file from a pattern clip: root `cut`, one element per child of the clip's first frame that
// is itself a clip, named after it, with its place, size and rotation (x, y, w, h, r). Shapes and
// pictures among the children are left out.
class PatternMaker {
 public:
  explicit PatternMaker(const ClipFile& clip);
  std::string xml;
};
