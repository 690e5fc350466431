#pragma once
#include <functional>
#include <memory>
#include <string>

#include "menu/sw_parts/pops/MenuPop.h"

class MySmartInput;
class RastTextField;

// The developer tools' file dialog: a menu pop-up with a title, a path field that starts at a folder, and
// "ok" and "cancel". "ok" on a path that names a file closes it and hands the path on; on anything else it
// says so and stays. "cancel" (and the back key) close it and nothing happens.
class DevFileDialog : public MenuPop {
 public:
  static constexpr int WIDTH = 240;
  using Choose = std::function<void(const std::string& path)>;

  DevFileDialog(std::string title, std::string start, Choose on_choose);
  static std::shared_ptr<DevFileDialog> Open(const std::string& title, const std::string& start, Choose on_choose);
  void Build() override;

  std::shared_ptr<MySmartInput> path;
  std::shared_ptr<RastTextField> note;

  void OnClick(const std::string& name);

 private:
  std::string title_, start_;
  Choose on_choose_;
};
