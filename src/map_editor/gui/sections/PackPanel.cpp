/*
 * Hangs a pack list on a panel's left in place of the one already there. The old list is found by
 * its fixed name, so no state is kept here.
 */
#include "map_editor/gui/sections/PackPanel.h"

#include "map_editor/gui/TopBar.h"
#include "map_editor/gui/sections/StringCase.h"
#include "map_editor/gui/sections/UniSection.h"

namespace {
constexpr const char* kListName = "pack_list";
}

void PackPanel::ShowList(UniSection& panel, std::vector<std::string>& packs, const std::string& shown,
                         ButtonEdF::Function pick) {
  // A second click on the pack button shows the list once, not twice.
  if (DisplayObjectPtr old = panel.GetChildByName(kListName)) old->RemoveFromParent();
  std::shared_ptr<TopBar> bar = TopBar::Current();
  // With no top bar the height is 0, and StringCase then puts one name in each column.
  auto list = std::make_shared<StringCase>(packs, shown, std::move(pick), bar ? bar->vertical_space : 0);
  list->name = kListName;
  panel.AttachLeft(list, 1);
}
