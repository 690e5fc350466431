#pragma once
#include <memory>
#include <string>
#include <vector>

#include "map_editor/gui/EditorGUI.h"

class OnS;

// The selection handles over the selected map object (the controller's `ons`): a red ring around a unit,
// placed tile or light, the mover that drags the object, the size handle at a trigger's bottom-right
// corner, and a column of vertical sliders for scale, rotation and the light's softness, opacity and
// scales. It stands in the GUI root's overlay holder at the object's room position, scaled so that its
// own units are GUI units; the GUI root rebuilds it (Shake) at every selection, pan and zoom. A drag
// writes into the object at once and draws it again (a unit or trigger moves by whole pixels, which is
// all the map file keeps of them); the overlay keeps no values of its own. While on the
// stage it listens to the stage's pointer moves and releases, so a release anywhere ends a drag.
class PlaceAndSet : public SelectionOverlay {
 public:
  PlaceAndSet();
  ~PlaceAndSet() override;

  SpritePtr keep;      // the handle column: mover and sliders
  static constexpr double LINE = 2;  // line width of the ring and the slider tracks
  double off_x = 0;    // from the overlay's origin to the handle column, GUI units once built
  std::string now_scroll;  // the handle being dragged: "mover", "size" or a slider's name; "" for none
  DisplayObjectPtr target;  // the size handle or knob being dragged

  void Shake() override;

  // The sliders an object shows, in column order.
  static std::vector<std::string> SlidersOf(const OnS& o);
  // A slider's value v (0 at the top of its track, 1 at the bottom) for an object, and the setting of v.
  static double ValueOf(const std::string& slider, const OnS& o);
  static void Apply(const std::string& slider, OnS& o, double v);
  // The ring's radius in GUI units for an object at a zoom and editor scale (before it is cut to whole
  // units).
  static double RingRadius(const OnS& o, double zoom, double editor_scale);

  static constexpr double TRACK = 48;  // the slider track's length
  static constexpr double TRAVEL = 32;  // the knob's travel down the track: v = y / 32

 private:
  void Press(const std::string& handle, const DisplayObjectPtr& what);
  void Move();
  void Release();
  void Listen(bool on);
  SpritePtr Slider(const std::string& name, double v);
  std::shared_ptr<OnS> Selected() const;
  double Zoom() const;
  int move_id_ = 0, up_id_ = 0;
  class Stage* stage_ = nullptr;
};
