#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/display/DisplayObject.h"

// The base of every section panel: a sprite at the right edge of the editor, right under the top row (it
// stands at y 0 in the top bar's panel holder). Items stack from the top down, optionally under a yellow
// headline, and a dark plate with cut corners goes behind them all. Panels never change in place: after
// every choice a panel rebuilds itself whole with Shake. Sizes are GUI units.
//
// A panel is a subclass that adds its items in Build, made through Make so that its first Shake runs once
// the object is whole (a virtual Build cannot reach a subclass from the base's constructor):
//
//   class MySection : public UniSection {
//    public:
//     MySection() : UniSection("ed_my") {}  // the headline's phrase key, "" for none
//    protected:
//     void Build() override {
//       AddHeader("ed_my_part");           // a white sub-heading
//       Add(std::make_shared<ButtonText>("ed_crt", "", fn, 60, 16));
//       Add(row, 2);                        // 2 units under the item before
//     }
//   };
//   auto panel = UniSection::Make<MySection>();
//
// Functions of the panel's buttons may capture the panel's `this`: the buttons are its children and drop
// their functions once they leave the stage, and a rebuild (Shake) inside such a function keeps the
// panel, which its holder owns. Lists that hang off the panel (drop-down lists) are attached after the
// build with AttachLeft; the next Shake removes them with everything else.
class UniSection : public Sprite {
 public:
  explicit UniSection(std::string headline = "");

  // Makes a panel of type T (a UniSection) and builds it.
  template <class T, class... Args>
  static std::shared_ptr<T> Make(Args&&... args) {
    auto panel = std::make_shared<T>(std::forward<Args>(args)...);
    panel->Shake();
    return panel;
  }

  // The phrase key of the headline; "" for none.
  std::string headline;

  // Rebuilds the panel: removes every item, adds the headline in yellow (0xFFD400) when there is one,
  // runs Build, then Finish.
  void Shake();
  // Adds a raster text of the phrase key `line` in colour `clr`, 1 unit under the item before, at x 2.
  DisplayObjectPtr AddHeader(const std::string& line, uint32_t clr = 0xFFFFFF);
  // Adds an item at x: at y 1 when it is the first, otherwise `y_add` units under the bottom of the item
  // added last. Gives the item back.
  DisplayObjectPtr Add(DisplayObjectPtr item, double y_add = 1, double x = 1);
  // The plate of 0x333333 with cut corners, 2 units wider and higher than the items, behind them; the
  // panel's x becomes editor_width - its width - 1, so its right edge is 1 unit from the screen's edge.
  void Finish();

  // The items' width and height as they stand (the panel's size "at that moment" while it is built).
  double PanelWidth() const;
  double PanelHeight() const;
  // Hangs a finished list to the left of the finished panel: at x -(list width) - 1 and the given y.
  void AttachLeft(const DisplayObjectPtr& list, double y);

 protected:
  // Where a subclass adds its items; empty in the base.
  virtual void Build() {}

 private:
  DisplayObjectPtr last_;  // the item added last
};
