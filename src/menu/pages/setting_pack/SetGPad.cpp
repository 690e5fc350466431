/*
 * Learns a pad's controls with a step counter: 0 is idle, 1 waits for a press on the pad to be
 * used, 2 to 11 each wait for one action's control, and 12 finishes. Reset starts the run, OnPad
 * takes the controls that arrive, and StepPep moves on and shows the next prompt. Clean removes
 * the handler that Build installed, because it is bound to this page.
 */
#include "menu/pages/setting_pack/SetGPad.h"

#include "Game.h"
#include "hard_inputs/FakeMouse.h"
#include "menu/SmallMenu.h"
#include "menu/elements/BitmapFast.h"
#include "menu/elements/PadInfo.h"
#include "playerdata/User.h"
#include "sys/Disk.h"
#include "sys/HardInput.h"
#include "sys/Lan.h"
#include "sys/Sys.h"
#include "sys/fonts/RastTextField.h"

SetGPad::SetGPad() : DefaultPage(BACKGROUND) { FakeMouse::Off(); }

std::string* SetGPad::Field(PadControls& p, const std::string& a) {
  if (a == "up") return &p.up;
  if (a == "down") return &p.down;
  if (a == "left") return &p.left;
  if (a == "right") return &p.right;
  if (a == "jump") return &p.jump;
  if (a == "fire") return &p.fire;
  if (a == "r") return &p.r;
  if (a == "e") return &p.e;
  if (a == "q") return &p.q;
  if (a == "back") return &p.back;
  return nullptr;
}

void SetGPad::Build() {
  if (Sys::hardInput) Sys::hardInput->SetPadFunction(Call(&SetGPad::OnPad));
  text = RastTextField::Make("pad_set");
  AddNext(text);
  AddNext(std::make_shared<BitmapFast>("gui/assets/gpad.png"));
  legend = std::make_shared<PadInfo>(100);
  AddNext(legend);
  AddButton("reset", Call(&SetGPad::OnClick));
  BackButton();
}

void SetGPad::Show(const std::string& line) {
  if (!text) return;
  text->Text(line);
  text->x = -text->Width() / 2;  // the column centres its items on its axis
}

void SetGPad::OnClick(const std::string& name) {
  if (name == "reset") Reset();
}

void SetGPad::Reset() {
  setted.clear();
  last_but.clear();
  if (Game::user) Game::user->pad.Reset();
  if (Sys::hardInput) Sys::hardInput->SetAllControllers(true);
  // StepPep counts up before it acts, so starting from 0 shows the prompt of step 1.
  current = 0;
  StepPep();
}

void SetGPad::StepPep() {
  ++current;
  if (current == 1) Show(Lan::Go("bt_touchpd"));
  if (current == 2 && Game::user) {
    // The press that ended step 1 came from the chosen pad, so its device name is read before the
    // controllers are set up again.
    Game::user->pad.pad_id = Sys::hardInput ? Disk::Lower(Sys::hardInput->last_device) : "";
    if (Sys::hardInput) {
      Sys::hardInput->UnsetAllControllers();
      Sys::hardInput->SetAllControllers(false);
    }
  }
  // Step 2 runs this block as well as the one above. The offset of 2 maps step 2 to "up" and step
  // 11 to "back".
  if (current >= 2 && current <= 11) {
    const std::string action = ACTIONS[current - 2];
    Show(Lan::Ro("set_bt", "bt_" + action));
    if (legend) legend->MakeBlink(action);
  }
  if (current >= 12) Finish();
}

void SetGPad::Finish() {
  current = 0;
  if (legend) legend->MakeBlink("");  // every label opaque again: no blink goes on
  Show(Lan::Go("bt_done"));
  if (Game::user) Game::user->Save(false);
}

void SetGPad::OnPad(const std::string& control) {
  if (!Game::user) return;
  PadControls& pad = Game::user->pad;
  if (current == 0) {
    // Not learning: the pad's own back control leaves, so a player with a pad alone is never stuck here.
    if (!pad.back.empty() && control == pad.back && Game::mainMenu) Game::mainMenu->GoToPrevPage();
    return;
  }
  // This press only picks the pad. It is not entered in setted, so the same control can still be
  // bound in the next step.
  if (current == 1) {
    StepPep();
    return;
  }
  // A control already bound in this run is ignored, so a repeated press cannot fill two actions.
  if (control == last_but || setted.count(control)) return;
  last_but = control;
  setted.insert(control);
  if (std::string* field = Field(pad, ACTIONS[current - 2])) *field = control;
  StepPep();
}

void SetGPad::Clean() {
  FakeMouse::On();
  if (Sys::hardInput) Sys::hardInput->SetPadFunction(nullptr);
  if (Game::user) Game::user->Save(false);
}
