#pragma once
#include <functional>
#include <string>
#include <vector>

#include "map_editor/gui/assets/FullScreenPopUp.h"

// The editor's message window: a long phrase in the middle of the panel and a row of answer buttons under
// it. An answer calls `onclick` with the button's name and leaves the window standing: the callback
// removes it (CloseTop). The close button removes it without an answer.
class TextAndButtonsWindow : public FullScreenPopUp {
 public:
  static std::shared_ptr<TextAndButtonsWindow> Make(const std::string& text, const std::vector<std::string>& buttons,
                                                    std::function<void(const std::string&)> onclick);
  TextAndButtonsWindow(const std::string& text, const std::vector<std::string>& buttons,
                       std::function<void(const std::string&)> onclick);

  std::string text;  // the key of a long phrase (big.xml)
  std::vector<std::string> buttons;
  std::function<void(const std::string&)> onclick;

  // Removes the topmost pop-up of the editor.
  static void CloseTop();

 protected:
  void FillKeep() override;
};
