#pragma once

// Placeholder: holds only what the start-up chain and the screen switch need until its own work fills it.
class MapEditor {
 public:
  explicit MapEditor(bool editor_debug = false) : debug(editor_debug) {}
  virtual ~MapEditor() = default;
  bool debug = false;
  void Clean() {}
};
