#pragma once
#include <string>

namespace pugi {
class xml_node;
}
class MapXmlPrinter;

// What joining and splitting phrase files share.
class PhraseLines {
 public:
  // Every child element of a phrase (`en`, `ru`, `fr` and any other), each with its text.
  static void CopyTexts(MapXmlPrinter& out, const pugi::xml_node& phrase);
};
