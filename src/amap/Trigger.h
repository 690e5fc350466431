#pragma once
#include <memory>
#include <string>

#include "amap/MapPoint.h"
#include "amap/OnS.h"

// An invisible rectangle of a room that carries all its event scripts in one text of its own.
class Trigger : public OnS {
 public:
  int unic = 0;
  double center_x = 0;
  double center_y = 0;
  MapRect rect;

  Trigger(const std::string& script, const MapRect& rect, int unic = 0);
  // Replaces all eight scripts by those of the text ("on_touch=map win, on_call=...").
  void ReadScript(const std::string& text);
  // Writes the scripts as one text, keeps it in script and returns it.
  std::string SaveScript();
  void FromRec(const MapRect& r);
};
using TriggerPtr = std::shared_ptr<Trigger>;
