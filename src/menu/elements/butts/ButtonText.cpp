/*
 * Only forwards to ButtonEdF, enabled and with show mode off, so a large face stays shrunk on
 * hover.
 */
#include "menu/elements/butts/ButtonText.h"

ButtonText::ButtonText(const std::string& text, const std::string& nm, Function onclick, int bw, int bh,
                       uint32_t up_color, uint32_t over_color)
    : ButtonEdF(text, std::move(onclick), up_color, over_color, over_color, nm, bw, bh, true, false) {}
