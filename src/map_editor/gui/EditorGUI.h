#pragma once
#include <memory>

#include "platform/display/DisplayObject.h"

class ClickField;
class Grid;
class TopBar;

// The selection overlay's face towards the GUI root: the selection handles derive from it.
class SelectionOverlay : public Sprite {
 public:
  // Builds the overlay for the selected object.
  virtual void Shake() = 0;
};

// The editor's GUI root in the flat layer's `content` at the editor scale (one GUI unit is editor_scale
// screen pixels): the tile grid, the click field, the overlay holder and the top bar, bottom to top. It
// owns the view geometry: panning (GoTo) and zooming (Scale) of the current room.
class EditorGUI : public Sprite {
 public:
  // Made and built (the constructor alone builds nothing: the root puts itself on the stage).
  static std::shared_ptr<EditorGUI> Make();

  std::shared_ptr<ClickField> clickField;
  std::shared_ptr<Grid> grid;
  std::shared_ptr<TopBar> topBar;
  SpritePtr keep_setter;
  std::shared_ptr<SelectionOverlay> ons;

  // Empties the flat layer's back and content, stands in content at the editor scale and builds anew.
  void Build();
  void Clean();
  void Shake();
  // Sets (or with `add` moves by) the view centre in tiles, then redraws the view.
  void GoTo(int x, int y, bool add = false);
  // Sets (or with `add` changes by) the zoom within the screen's limits, then redraws; Scale(0, true) is
  // a full redraw after any change of the room's look.
  void Scale(double scale, bool add = false);
  void ShakeOns();

  // The zoom limits for a screen height: 20 tiles of 16 pixels down the screen (60 in developer mode) to
  // 10, the zoom then cut down to a multiple of 0.25.
  static double MinZoom(int screen_height, bool developer);
  static double MaxZoom(int screen_height);
  static double LimitZoom(double zoom, int screen_height, bool developer);
};
