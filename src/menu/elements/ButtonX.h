#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/display/SimpleButton.h"
#include "sys/ArgFunction.h"
#include "sys/Clickable.h"

// The kit's pixel-framed three-state button: a face (raster text or any display object) copied into a
// picture and centred in a PixelFrame; the over colour on hover and a one-pixel inset when pressed. With
// a function it plays "latch_click" on hover and "latch_lock" on a click and calls the function with its
// name when that takes one. A button without a function shows its states and does nothing.
class ButtonX : public SimpleButton, public Clickable {
 public:
  using Function = ArgFunction<const std::string&>;
  static constexpr uint32_t UP = 0xFFFFFF;
  static constexpr uint32_t OVER = 0xFFD400;
  static constexpr uint32_t NO_FACE = 0x000FFF;  // the face of a face that cannot be copied

  ButtonX(const std::string& name, Function fn, int w, int h, const std::string& text, uint32_t up = UP,
          uint32_t over = OVER, uint32_t text_colour = 0, uint32_t border = 0);
  ButtonX(const std::string& name, Function fn, int w, int h, const DisplayObjectPtr& face, uint32_t up = UP,
          uint32_t over = OVER, uint32_t text_colour = 0, uint32_t border = 0);

  Function function;
  int w = 0, h = 0;          // the box size after the face-size rule
  PicturePtr face_picture;   // the copied face, shared by the states
  bool text_face = false;    // the face is (or holds) raster text
  double face_scale = 1;     // the size the face is shown at: a text too big for the box is set smaller

  void Click(DisplayEvent& e) override;
  void Click();
  // A disabled button is still hit (it stays on its up face and its click does nothing), so it keeps the
  // pointer from what lies beneath it and still hears the pointer come over it.
  DisplayObject* HitTest(Point2 local) override;
  bool Listening() const { return listening_; }

  // The menu sounds go through here, to SysServices::menu_sound (the sound manager).
  static void PlayMenuSound(const std::string& sound, double volume);

 protected:
  ButtonX() = default;  // for subclasses that pick their face first
  void Build(const std::string& name, Function fn, int w, int h, const DisplayObjectPtr& face, uint32_t up,
             uint32_t over, uint32_t border);

 private:
  void StopListening();
  bool listening_ = false;
  int over_id_ = 0, click_id_ = 0, removed_id_ = 0;
};
