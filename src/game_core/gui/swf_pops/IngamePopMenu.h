#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

class ButtonX;

// The base of every pop-up over a round, on the flat layer's content sub-layer: a column of content
// (`keep`) centred at the menu scale over a dark backdrop, driven by the menu input object whose back
// function is the round's back button. Whoever opens a pop-up pauses the round first or has ended it.
//
// Opening clears the flat layer (an older pop-up leaves and cleans up first), installs the menu input
// object, then runs Build, the layout and AfterBuild. Leaving the stage, for any reason, gives the round
// its own input object back and empties the picture cache. Each pop-up class calls Init() last in its
// constructor, so that its own hooks run.
class IngamePopMenu : public Sprite {
 public:
  static constexpr int BUTTON_W = 64, BUTTON_H = 18;
  static constexpr uint32_t FACE = 0xFFFFFF, HOVER = 0xFFD400, TEXT = 0x000000;
  static constexpr double BACKDROP_ALPHA = 0.6;

  SpritePtr keep;
  bool closeable = true;

  explicit IngamePopMenu(bool closeable = true);
  ~IngamePopMenu() override;

  // Puts a pop-up onto the flat layer's content; false when it cannot show (no flat layer, or a
  // pop-up that the round refused because it has ended).
  static bool Show(const std::shared_ptr<IngamePopMenu>& pop);
  // Whether pop-ups can show at all (the system's flat layer stands).
  static bool CanShow();
  // Whether a pop-up stands on the flat layer's content now.
  static bool Open();

  // Stacks an object under the content already there (1 unit apart).
  void AddDo(const DisplayObjectPtr& o);
  // Moves the object added last down by the gap.
  void AddSpace(double gap = 3);
  // A command button 64 x 18 named `name`, its text the phrase of that key.
  std::shared_ptr<ButtonX> AddB(const std::string& name, uint32_t face = FACE, uint32_t text = TEXT,
                                uint32_t hover = HOVER);
  // The commands of the buttons: "back", "restart", "to_menu", "editor", "nextone".
  virtual void OnClick(const std::string& name);

  // Whether the pop-up opened. One made over a round that has already ended (only the end pop-ups may
  // show then) does nothing and never shows, nor does one whose class chose not to open it.
  bool Opened() const { return inited_ && !refused_; }

 protected:
  void Init();
  virtual void OnClean() {}
  virtual void Build() {}
  virtual void AfterBuild() {}

 private:
  void Layout();
  void Clean();
  int removed_id_ = 0;
  bool inited_ = false;
  bool refused_ = false;
  bool cleaned_ = false;
};
