/*
 * Shows a pop-up that asks for a file path and passes an existing file to a callback. Open creates
 * it, Build stacks title, path field, note and buttons downward, and both buttons report to
 * OnClick by name.
 */
#include "sys/dev/DevFileDialog.h"

#include "menu/elements/ButtonX.h"
#include "menu/elements/MySmartInput.h"
#include "platform/files/FileSystem.h"
#include "sys/fonts/RastTextField.h"

DevFileDialog::DevFileDialog(std::string title, std::string start, Choose on_choose)
    : title_(std::move(title)), start_(std::move(start)), on_choose_(std::move(on_choose)) {}

std::shared_ptr<DevFileDialog> DevFileDialog::Open(const std::string& title, const std::string& start,
                                                   Choose on_choose) {
  return MenuPop::Make<DevFileDialog>(title, start, std::move(on_choose));
}

void DevFileDialog::Build() {
  auto head = RastTextField::MakeVerbatim(title_, 0);
  keep->AddChild(head);
  path = std::make_shared<MySmartInput>(WIDTH, 14);
  path->name = "path";
  path->SetText(start_);
  path->y = head->Height() + 2;
  keep->AddChild(path);
  note = RastTextField::MakeVerbatim(" ", 0, RastFontStyle("", 0xD21E1E));
  note->y = path->y + path->Height() + 2;
  keep->AddChild(note);
  double x = 0;
  for (const char* b : {"ok", "cancel"}) {
    auto button = std::make_shared<ButtonX>(b, [this](const std::string& n) { OnClick(n); }, 40, 14,
                                            RastTextField::MakeVerbatim(b, 0, RastFontStyle("", 0)));
    button->x = x;
    // The offset from the note is fixed, so an error text shown later does not move the buttons.
    button->y = note->y + 12;
    x += 42;
    keep->AddChild(button);
  }
}

void DevFileDialog::OnClick(const std::string& name) {
  // Holds a reference for the whole call, because on_choose_ is still read after Close, which may
  // release the dialog.
  auto hold = std::static_pointer_cast<DevFileDialog>(shared_from_this());
  if (name == "cancel") {
    Close();
    return;
  }
  const std::string chosen = path ? path->Text() : "";
  // A folder fails this test too, so accepting the unchanged starting folder just shows the note.
  if (!FileSystem::IsFile(chosen)) {
    note->Text("No such file: " + chosen);
    return;
  }
  Close();
  if (on_choose_) on_choose_(chosen);
}
