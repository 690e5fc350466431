#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "map_editor/gui/assets/FullScreenPopUp.h"

class MySmartInput;
class RastTextField;

// The file chooser of the editor's developer tools, on the editor's pop-up frame: the title as headline,
// the filter's line, a path field that starts in the desktop folder (at the proposed file name when one
// is given), a note line and "ok" and "cancel". "ok" hands the chosen paths on and closes it when the
// field names what the mode asks for; otherwise the note says why and it stays. "cancel" and the close
// button close it and nothing happens.
//
// Modes: OPEN, one existing file; MANY, existing files separated by ";" (a folder stands for the files
// in it); SAVE, a file in an existing folder (it may exist; it is replaced).
class PathPopUp : public FullScreenPopUp {
 public:
  enum Mode { OPEN, MANY, SAVE };
  using Choose = std::function<void(const std::vector<std::string>& paths)>;
  // A filter: its description and the extension the chosen files must have ("" for none).
  struct Filter {
    std::string description;
    std::string extension;
  };

  static std::shared_ptr<PathPopUp> Open(const std::string& title, Mode mode, Choose on_choose, Filter filter = {},
                                         const std::string& proposed_name = "");
  PathPopUp(const std::string& title, Mode mode, Choose on_choose, Filter filter, const std::string& start);

  std::shared_ptr<MySmartInput> path;
  std::shared_ptr<RastTextField> note;

  // What "ok" does with the field's text; tests answer through it. False (with the note) when the text
  // names nothing the mode accepts; the pop-up then stays.
  bool Answer(const std::string& text);
  void OnClick(const std::string& name);
  // The paths a text names in a mode, or the reason it names none.
  static std::vector<std::string> Paths(const std::string& text, Mode mode, const std::string& extension,
                                        std::string* why);

 protected:
  void FillKeep() override;

 private:
  Mode mode_;
  Choose on_choose_;
  Filter filter_;
  std::string start_;
};
