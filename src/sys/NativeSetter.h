#pragma once

// Keeps the device awake and routes the application events: "exiting" to Sys.OnExit, the others to
// the connector.
class NativeSetter {
 public:
  explicit NativeSetter(bool set = true);
  ~NativeSetter();

 private:
  int listener_ = 0;
};
