#pragma once
#include <string>
#include <vector>

#include "menu/elements/butts/ButtonEdF.h"

class UniSection;

// What the bits and units panels share: the list of packs hung to the panel's left (one at a time), with
// the shown pack current, in the height under the top row.
namespace PackPanel {
void ShowList(UniSection& panel, std::vector<std::string>& packs, const std::string& shown, ButtonEdF::Function pick);
}
