/*
 * Asks for file paths through a text field and hands them on only when they pass the checks of the
 * mode. Open builds the starting text, FillKeep lays out the field, the note and the buttons, and
 * "ok" goes through OnClick to Answer. Answer lets Paths judge the text: an empty result puts the
 * reason in the note and keeps the pop-up, and any other closes it and calls the function.
 */
#include "map_editor/gui/assets/PathPopUp.h"

#include <algorithm>

#include "menu/elements/MySmartInput.h"
#include "menu/elements/butts/ButtonText.h"
#include "platform/device/Device.h"
#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/fonts/RastTextField.h"

namespace {
constexpr uint32_t kNote = 0xD21E1E;
constexpr uint32_t kFilter = 0x597DA3;
constexpr int kField = 12;  // the path field's height
constexpr int kButtonW = 40, kButtonH = 16;

// Once a first character is found, the last one exists too, so the length is at least 1: "  a b "
// runs from 2 to 4 and gives "a b".
std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

// An empty extension lets every path through; otherwise case is ignored.
bool Fits(const std::string& path, const std::string& extension) {
  return extension.empty() || Disk::Lower(FileSystem::Extension(path)) == Disk::Lower(extension);
}
}  // namespace

std::shared_ptr<PathPopUp> PathPopUp::Open(const std::string& title, Mode mode, Choose on_choose, Filter filter,
                                           const std::string& proposed_name) {
  // The two parts are joined as they stand, so the folder has to bring its own trailing separator.
  return FullScreenPopUp::Make<PathPopUp>(title, mode, std::move(on_choose), std::move(filter),
                                          Device::Facts().folder_desktop + proposed_name);
}

PathPopUp::PathPopUp(const std::string& title, Mode mode, Choose on_choose, Filter filter, const std::string& start)
    : FullScreenPopUp(title), mode_(mode), on_choose_(std::move(on_choose)), filter_(std::move(filter)), start_(start) {}

void PathPopUp::FillKeep() {
  double y = 0;
  if (!filter_.description.empty() || !filter_.extension.empty()) {
    const std::string pattern = filter_.extension.empty() ? "" : "*." + filter_.extension;
    // With both parts given, the line reads like "Picture (*.png)"; with one, it is that part
    // alone.
    const std::string line = filter_.description.empty()  ? pattern
                             : pattern.empty()            ? filter_.description
                                                          : filter_.description + " (" + pattern + ")";
    auto f = RastTextField::MakeVerbatim(line, 0, RastFontStyle("", kFilter));
    keeper->AddChild(f);
    y += f->Height() + 2;
  }
  // On a rebuild `path` still points to the old field, so the text typed there carries over; the
  // starting text serves only the first time.
  const std::string text = path ? path->Text() : start_;
  path = std::make_shared<MySmartInput>(std::max(kButtonW, w), kField);
  path->name = "path";
  path->SetText(text);
  path->y = y;
  keeper->AddChild(path);
  y += kField + 2;
  note = RastTextField::MakeVerbatim(" ", 0, RastFontStyle("", kNote));
  note->y = y;
  keeper->AddChild(note);
  // The note's height is taken while it is blank, so a reason shown later does not move the
  // buttons.
  y += note->Height() + 2;
  std::weak_ptr<DisplayObject> weak = weak_from_this();
  double x = 0;
  for (const char* b : {"ok", "cancel"}) {
    auto button = std::make_shared<ButtonText>(b, b, [weak](const std::string& n) {
      if (auto self = std::static_pointer_cast<PathPopUp>(weak.lock())) self->OnClick(n);
    }, kButtonW, kButtonH);
    button->x = x;
    button->y = y;
    x += kButtonW + 1;
    keeper->AddChild(button);
  }
  path->Focus();
}

void PathPopUp::OnClick(const std::string& name) {
  if (name == "cancel") {
    RemoveFromParent();
    return;
  }
  if (name == "ok") Answer(path ? path->Text() : "");
}

bool PathPopUp::Answer(const std::string& text) {
  // Keeps the field in step when the text comes from a caller and not from the field, so a refusal
  // stands beside the text it is about.
  if (path && path->Text() != text) path->SetText(text);
  std::string why;
  std::vector<std::string> chosen = Paths(text, mode_, filter_.extension, &why);
  if (chosen.empty()) {
    if (note) note->Text(why);
    return false;
  }
  // The pop-up goes first: what the choice starts may open another.
  auto hold = shared_from_this();
  // Gives up the focus taken in FillKeep while the field is still on the stage.
  if (path) path->Blur();
  RemoveFromParent();
  if (on_choose_) on_choose_(chosen);
  return true;
}

// Each empty result comes with a reason in `why`, if given, and Answer relies on that.
std::vector<std::string> PathPopUp::Paths(const std::string& text, Mode mode, const std::string& extension,
                                          std::string* why) {
  std::vector<std::string> out;
  auto refuse = [&](const std::string& reason) {
    if (why) *why = reason;
    // Drops the paths accepted so far: one bad entry refuses the whole text, so the caller never
    // gets part of a list.
    out.clear();
    return out;
  };
  if (mode == SAVE) {
    const std::string p = Trim(text);
    if (p.empty() || p.back() == '/' || FileSystem::IsDir(p)) return refuse("Name a file: " + p);
    // Only the folder has to exist, as the file itself may be new.
    if (!FileSystem::IsDir(FileSystem::Parent(p))) return refuse("No such folder: " + FileSystem::Parent(p));
    if (!Fits(p, extension)) return refuse("Not a ." + extension + " file: " + p);
    out.push_back(p);
    return out;
  }
  std::vector<std::string> entries;
  if (mode == MANY) {
    size_t from = 0;
    while (true) {
      const size_t at = text.find(';', from);
      const std::string e = Trim(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
      // Empty pieces are skipped, so "a.png; ;b.png" gives two entries and a trailing ";" does no
      // harm.
      if (!e.empty()) entries.push_back(e);
      if (at == std::string::npos) break;
      from = at + 1;
    }
  } else {
    // Outside MANY a ";" is an ordinary part of the path.
    entries.push_back(Trim(text));
  }
  for (const std::string& e : entries) {
    if (mode == MANY && FileSystem::IsDir(e)) {
      for (const std::string& f : FileSystem::List(e)) {
        const std::string full = FileSystem::Join(e, f);
        // Files of a folder that do not fit are passed over silently, while an entry named
        // directly with the wrong extension refuses everything.
        if (FileSystem::IsFile(full) && Fits(full, extension)) out.push_back(full);
      }
      continue;
    }
    if (!FileSystem::IsFile(e)) return refuse("No such file: " + e);
    if (!Fits(e, extension)) return refuse("Not a ." + extension + " file: " + e);
    out.push_back(e);
  }
  // Reached with nothing in MANY only, when the text holds just separators or folders without a
  // fitting file.
  if (out.empty()) return refuse("No file chosen");
  return out;
}
