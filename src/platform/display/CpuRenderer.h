#pragma once
#include "platform/display/DisplayObject.h"
#include "platform/gfx/Canvas.h"

// Draws a display subtree on the CPU into a canvas. Both renderers share the rules for what a node
// inherits: colour (tint, colour transform and alpha) multiplies down the tree, and a node whose blend
// mode is NORMAL draws with its parent's mode.
class CpuRenderer {
 public:
  struct State {
    ColorTransform ct;
    BlendMode blend = BlendMode::NORMAL;
  };
  // The state of `o` under its parent's state.
  static State ChildState(const State& parent, const DisplayObject& o);
  // Draws `o` (when visible) and its children; `world` maps o's own space to canvas pixels and `parent`
  // is the state o inherits.
  static void Draw(Canvas& canvas, DisplayObject& o, const Matrix2& world, const State& parent);
  // Draws one leaf's item; `world` maps the object's own space to canvas pixels.
  static void DrawItemOf(Canvas& canvas, const DrawItem& item, const Matrix2& world, const State& st);
  // Draws the pixels a leaf gives at the canvas's own resolution (its hairlines).
  static void DrawScreenPixels(Canvas& canvas, const DisplayObject& o, const Matrix2& world, const State& st);
};
