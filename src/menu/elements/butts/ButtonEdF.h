#pragma once
#include <cstdint>
#include <string>

#include "platform/display/SimpleButton.h"
#include "sys/ArgFunction.h"
#include "sys/Clickable.h"

// The map editor's flat button: a plate with cut corners in greys and an icon or text face, no sounds. A
// text face is the picture "gui/editor/" + text + ".png", or the text's phrase when there is none; the
// button is named after the text (or `real_name`). A face too big for the plate is shrunk to fit; in show
// mode such a face appears at full size on an enlarged over plate that reaches left and down from the
// button's top-right corner. The hit area is always the w x h plate. A disabled button keeps its up face
// and does nothing, but still takes the pointer, so nothing under it is clicked. Off the stage it drops
// its function and calls nothing.
class ButtonEdF : public SimpleButton, public Clickable {
 public:
  using Function = ArgFunction<const std::string&>;
  static constexpr uint32_t UP = 0x404040;
  static constexpr uint32_t OVER = 0x808080;
  static constexpr uint32_t PRESSED = 0x1A1A1A;
  static constexpr uint32_t DEFAULT = 1;  // a colour passed as 1 takes its default

  ButtonEdF(const std::string& icon, Function onclick, uint32_t up_color = DEFAULT, uint32_t over_color = DEFAULT,
            uint32_t click_color = DEFAULT, const std::string& real_name = "", int w = 16, int h = 16,
            bool enabled_me = true, bool show_but = false);
  ButtonEdF(const DisplayObjectPtr& icon, Function onclick, uint32_t up_color = DEFAULT,
            uint32_t over_color = DEFAULT, uint32_t click_color = DEFAULT, const std::string& real_name = "",
            int w = 16, int h = 16, bool enabled_me = true, bool show_but = false);

  Function onClick;
  bool show = false;  // show mode: the shrunk face appears at full size on hover
  int w = 16, h = 16;
  double face_scale = 1;   // the face's scale on the up and pressed plates
  DisplayObjectPtr face;   // the face as given (a text face: its picture or raster text)

  void Click(DisplayEvent& e) override;
  void Click();
  DisplayObject* HitTest(Point2 local) override;
  bool Listening() const { return listening_; }

  // The face for a text: the editor picture of that name, else the text's phrase in raster text.
  static DisplayObjectPtr TextFace(const std::string& text);

 private:
  void Build(uint32_t up, uint32_t over, uint32_t pressed, const std::string& real_name, bool enabled,
             bool show_but);
  void StopListening();
  bool listening_ = false;
  int click_id_ = 0, over_id_ = 0, removed_id_ = 0;
};
