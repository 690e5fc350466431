/*
 * Prints the nested clips of a clip's first frame as XML elements and keeps the text in `xml` for
 * the caller to save.
 */
#include "sys/dev/skeletoner/PatternMaker.h"

#include "amap/MapXmlPrinter.h"
#include "platform/display/ClipFile.h"
#include "platform/text/NumText.h"
#include "sys/Sys.h"
#include "sys/dev/DevKit.h"

PatternMaker::PatternMaker(const ClipFile& clip) {
  MapXmlPrinter p;
  p.Open("cut");
  // front() needs a frame to exist; a clip without frames gives a bare root.
  if (!clip.frames.empty()) {
    for (const ClipChild& c : clip.frames.front().children) {
      if (c.kind != "clip") continue;
      // The child's name becomes the tag itself, so a name that XML does not allow would spoil the
      // whole file.
      if (!DevKit::XmlName(c.name)) {
        Sys::Out("Child " + c.name + " of " + clip.name + " is no element name, left out",
                 "sys.dev.skeletoner.PatternMaker");
        continue;
      }
      p.Begin(c.name);
      p.Attr("x", NumText::Of(c.x));
      p.Attr("y", NumText::Of(c.y));
      p.Attr("w", NumText::Of(c.width));
      p.Attr("h", NumText::Of(c.height));
      p.Attr("r", NumText::Of(c.rotation));
      p.End();
    }
  }
  xml = p.Take();
}
