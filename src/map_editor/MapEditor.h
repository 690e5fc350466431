#pragma once

// Placeholder: holds only what the start-up chain needs until its own work fills it.
class MapEditor {
 public:
  MapEditor() = default;
  virtual ~MapEditor() = default;
  void Clean() {}
};
