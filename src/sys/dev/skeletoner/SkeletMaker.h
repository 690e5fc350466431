#pragma once
#include <string>

class ClipFile;

// One skeleton file from a skeleton clip: the sizes at the frames "fullsize" and "bodysize", the limbs at
// the frame "cut" and every animation frame with its limbs' places. Each of the three sections is made on
// its own; a section that cannot be made is reported and sets `errors` (the file is then not written).
class SkeletMaker {
 public:
  SkeletMaker(const ClipFile& clip, const std::string& clip_name);
  std::string xml;
  bool errors = false;
};
