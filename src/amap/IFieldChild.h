#pragma once

class OnS;

// Every visual standing on the game field or in the editor view.
class IFieldChild {
 public:
  virtual ~IFieldChild() = default;
  // Refresh from the object (a placed tile takes the picture of its new edge code).
  virtual void Shake(OnS* ons) = 0;
  virtual void Frame() = 0;
  // Switch to the picker-button form of the editor.
  virtual void Icon() = 0;
  // The object shown; none for the game field's placed-tile images.
  virtual OnS* Onsi() const = 0;
};
