/*
 * Copies the child elements of a phrase in document order as leaves, passing over nodes of other
 * kinds.
 */
#include "sys/magic/lango/PhraseLines.h"

#include <pugixml.hpp>

#include "amap/MapXmlPrinter.h"

void PhraseLines::CopyTexts(MapXmlPrinter& out, const pugi::xml_node& phrase) {
  for (pugi::xml_node text : phrase.children())
    if (text.type() == pugi::node_element) out.Leaf(text.name(), text.text().get());
}
