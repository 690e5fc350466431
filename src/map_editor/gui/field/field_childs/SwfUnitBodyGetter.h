#pragma once
#include <memory>

class EditorVisual;
class Unit;

// Picks the editor's visual of a unit by its visual type: "skeleton" a UManSklt, "p4p" a PiecSfwUI of
// four copies, any other a UManBasic.
class SwfUnitBodyGetter {
 public:
  static std::shared_ptr<EditorVisual> GetU(Unit& unit);
};
