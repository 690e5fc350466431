/*
 * Renders the samples through RastTextField, captures each as a bitmap and writes it out as a PNG,
 * all inside the constructor, so creating the object is the whole run.
 */
#include "sys/LoremIpsumer.h"

#include <cctype>

#include "sys/BitmapDataFromDo.h"
#include "sys/Connector.h"
#include "sys/Disk.h"
#include "sys/SavePng.h"
#include "sys/Sys.h"
#include "sys/fonts/RastTextField.h"

std::vector<std::string> LoremIpsumer::Samples() {
  std::string product = Sys::connector ? Sys::connector->ApplicationName() : "Grubwick";
  std::string caps = product;
  for (char& c : caps) c = char(std::toupper(static_cast<unsigned char>(c)));
  return {"The quick brown fox jumps over the lazy dog", "В чащах юга жил бы цитрус? да, но фальшивый экземпляр!",
          product, caps};
}

LoremIpsumer::LoremIpsumer() {
  Sys::Out("Font test driver", "LoremIpsumer");
  // The connector supplies the font list and the disk the target folder, so without either there
  // is nothing to draw or save.
  if (!Sys::connector || !Sys::disk) return;
  const std::vector<std::string> samples = Samples();
  for (const std::string& font : Sys::connector->ActiveFonts()) {
    for (size_t i = 0; i < samples.size(); ++i) {
      auto text = RastTextField::Make(samples[i], 0, 0, RastFontStyle(font));
      BitmapDataFromDo shot(*text);
      // A sample without a picture is skipped but still uses up its number.
      if (shot.picture)
        SavePng(Sys::disk->folder_user + "screenshots/" + font + "_" + std::to_string(i) + ".png", *shot.picture);
    }
  }
}
