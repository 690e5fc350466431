/*
 * Reads a clip in three passes, for the sizes, the parts and the animation frames, and prints the
 * results only after all three. Each pass has its own try block and success flag, so one failure
 * leaves the others' sections in the XML. The order matters between the last two: the frames keep
 * only limbs whose names the cut pass collected. Callers look at `errors` before using `xml`.
 */
#include "sys/dev/skeletoner/SkeletMaker.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "amap/MapXmlPrinter.h"
#include "platform/display/ClipFile.h"
#include "platform/text/NumText.h"
#include "sys/Sys.h"
#include "sys/dev/DevKit.h"

namespace {
constexpr const char* SENDER = "G.Sys.SkeletMaker";

const ClipFrame& AtLabel(const ClipFile& clip, const std::string& label) {
  int n = clip.FrameOfLabel(label);
  if (n == 0) throw std::runtime_error("no frame labelled " + label);
  // FrameOfLabel counts from 1, with 0 for no such label; the throw above ends up in the catch of
  // the section that asked.
  return clip.frames[size_t(n - 1)];
}

std::string Num(double v) { return NumText::Of(v); }

// The limbs are pointers into the clip's own children, valid only as long as the clip is; they are
// used up within the constructor.
struct Frame {
  std::string label;
  std::vector<const ClipChild*> limbs;
};
}  // namespace

SkeletMaker::SkeletMaker(const ClipFile& clip, const std::string& name) {
  // Reports and marks the failure but does not stop the constructor, so the later sections are
  // still tried.
  auto fail = [&](const char* line, const std::exception& e) {
    Sys::ErrorCatcher(SysError::Make(e.what()), std::string(line) + name, SENDER);
    errors = true;
  };
  // The name becomes the root element, so without a usable one there is nothing to print and `xml`
  // stays empty.
  if (!DevKit::XmlName(name)) {
    fail("Cant make TECH in skeleton: ", std::runtime_error("the clip's name is no element name"));
    return;
  }

  bool tech = false;
  double bm_w = 0, bm_h = 0;
  const ClipChild* body = nullptr;
  try {
    const ClipFrame& full = AtLabel(clip, "fullsize");
    bm_w = full.width;
    bm_h = full.height;
    const ClipFrame& size = AtLabel(clip, "bodysize");
    if (size.children.empty()) throw std::runtime_error("the frame bodysize has no child");
    body = &size.children.front();
    // Set last, so that `body` points to a child whenever the settings are printed.
    tech = true;
  } catch (const std::exception& e) {
    fail("Cant make TECH in skeleton: ", e);
  }

  bool cut = false;
  std::vector<const ClipChild*> parts;
  std::set<std::string> names;
  try {
    for (const ClipChild& c : AtLabel(clip, "cut").children) {
      if (c.name.rfind("instance", 0) == 0) continue;  // the authoring tool's own names
      if (!DevKit::XmlName(c.name)) {
        Sys::Out("Part " + c.name + " of " + name + " is no element name, left out", SENDER);
        continue;
      }
      parts.push_back(&c);
      // The frames pass filters by these names; if the "cut" frame is missing the set is empty and
      // the frames come out without limbs.
      names.insert(c.name);
    }
    cut = true;
  } catch (const std::exception& e) {
    fail("Cant make CUT in skeleton: ", e);
  }

  bool made_frames = false;
  std::vector<Frame> frames;
  try {
    std::string label;
    int counter = 0;
    for (const ClipFrame& f : clip.frames) {
      if (!f.label.empty()) {
        label = f.label;
        counter = 0;
      }
      // A frame without a label belongs to the last label seen, so the unlabelled frames after
      // "cut" are left out along with it.
      if (label != "cut" && label != "fullsize" && label != "bodysize") {
        Frame out;
        // Numbers start again at each label, with at least two digits: "walk" followed by two
        // unlabelled frames gives "walk_00", "walk_01" and "walk_02".
        out.label = label + "_" + (counter < 10 ? "0" : "") + std::to_string(counter);
        for (const ClipChild& c : f.children)
          if (names.count(c.name)) out.limbs.push_back(&c);
        frames.push_back(std::move(out));
      }
      ++counter;
    }
    made_frames = true;
  } catch (const std::exception& e) {
    fail("Cant make FRAMES OMG!!1 in skeleton: ", e);
  }

  MapXmlPrinter p;
  p.Open(name);
  if (tech) {
    p.Open("settings");
    p.Leaf("bm_width", Num(bm_w));
    p.Leaf("bm_height", Num(bm_h));
    p.Leaf("body_width", Num(body->width));
    p.Leaf("body_height", Num(body->height));
    // The pivot is the place of the first child in the "bodysize" frame, the same child that gives
    // the body's size.
    p.Leaf("pivot_x", Num(body->x));
    p.Leaf("pivot_y", Num(body->y));
    p.Close();
  }
  if (cut) {
    p.Open("cut");
    for (const ClipChild* c : parts) {
      p.Begin("part");
      p.Attr("name", c->name);
      p.Attr("x", Num(c->x));
      p.Attr("y", Num(c->y));
      p.Attr("width", Num(c->width));
      p.Attr("height", Num(c->height));
      p.End();
    }
    p.Close();
  }
  if (made_frames) {
    p.Open("frames");
    for (const Frame& f : frames) {
      p.Open("frame", {{"label", f.label}});
      for (const ClipChild* c : f.limbs) {
        p.Begin(c->name);
        p.Attr("x", Num(c->x));
        p.Attr("y", Num(c->y));
        p.Attr("rotation", Num(c->rotation));
        p.End();
      }
      p.Close();
    }
    p.Close();
  }
  xml = p.Take();
  if (!errors) Sys::Out("Skeleton " + name + " made perfect!", SENDER);
}
