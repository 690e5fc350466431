#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

class RastTextField;

// Browses a list of values with back and forward buttons, showing each value's display name. Without
// `oker` every step calls back (value, name); with it the arrows only browse and "ok" confirms.
class ValSwitcher : public DisplayContainer {
 public:
  using Callback = std::function<void(const std::string& value, const std::string& name)>;
  ValSwitcher(const std::string& name, Callback callback, int width, int index, std::vector<std::string> values,
              std::vector<std::string> display_names = {}, bool oker = false);

  std::vector<std::string> values;
  std::vector<std::string> names;  // what is shown for each value
  int index = 0;
  int width = 0;
  int room = 0;  // width of the text room
  bool oker = false;
  Callback callback;

  void Step(int by);
  void Ok();
  const std::string& Shown() const;

 private:
  void Show();
  std::shared_ptr<RastTextField> text_;
};
