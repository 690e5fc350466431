#pragma once
// The strip of the three heroes' menu icons: "screenshots/now_skins.png".
class MakeNowSkins {
 public:
  MakeNowSkins();
};
