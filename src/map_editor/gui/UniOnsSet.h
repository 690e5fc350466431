#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

class MySmartInput;
class OnS;

// The panel of the selected map object, under the tool strip: a row of action buttons (close, delete,
// for a trigger the two door tools, save for an object with a script) and the text boxes of its script;
// a trigger also has the box of its call number. The boxes are the only copy of an edit until "save".
class UniOnsSet : public Sprite {
 public:
  static constexpr int SCRIPT_W = 94, SCRIPT_H = 50, CALL_H = 25;
  static constexpr int CALL_CHARS = 4;

  UniOnsSet();

  std::shared_ptr<MySmartInput> tf;   // the script box
  std::shared_ptr<MySmartInput> utf;  // a trigger's call number box
  std::shared_ptr<OnS> ons;           // the object the panel was built for

  void Shake();
  DisplayObjectPtr Add(DisplayObjectPtr child, double gap = 1);
  void OnButton(const std::string& name);

  // The buttons an object gets, left to right, and whether it has a script box.
  static std::vector<std::string> Buttons(const OnS& object);
  static bool HasScript(const OnS& object);
  // A call number as the box's text gives it: the number with its fraction cut; no number, or one below
  // 1, gives 0.
  static int CallNumber(const std::string& text);
  // A script as the box shows it ("null" and none read as "").
  static std::string ScriptText(const std::string& script);

 private:
  void Save();
  void Delete();
  void Close();
  DisplayObjectPtr last_;
};
