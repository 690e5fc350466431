/*
 * Builds a PIN pad from three picture sheets and checks typed digits against the code. Key presses
 * go to Click, which edits `nows`, compares it with the code on enter, and redraws the screen. A
 * match calls `onopen`, anything else shakes the pad. Shake and StopShake share the timer id and
 * the rest position, to which the pad returns.
 */
#include "game_core/gui/swf_pops/lockers/PinLock.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Game.h"
#include "sys/GuiRandom.h"
#include "menu/elements/ButtonBD.h"
#include "platform/app/App.h"
#include "sys/Disk.h"
#include "sys/GridSprite.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"
#include "sys/floppy/Floppy.h"

namespace {
// Copies a strip into a picture of its own, so the result does not hold on to the whole sheet.
PicturePtr Cut(const Picture& from, int x, int w, int h) {
  auto p = std::make_shared<Picture>(w, h, 0);
  p->CopyPixels(from, {x, 0, w, h}, 0, 0);
  return p;
}
}  // namespace

PinLock::PinLock(const std::string& folder, const std::string& c) : code(c) {
  name = "pinlock";
  if (!Floppy::PlainName(folder)) throw std::invalid_argument("PIN pad folder is not a plain name: " + folder);
  const std::string at = "textures/lockers/" + folder + "/";
  // The sheets stay in the picture cache; the pad keeps only what it cuts from them.
  auto open = [&](const char* file) {
    PicturePtr p = Sys::disk ? Sys::disk->OpenPicture(at + file) : nullptr;
    if (!p || p->width <= 0 || p->height <= 0) throw std::runtime_error("Missing PIN pad picture " + at + file);
    return p;
  };
  PicturePtr back = open("back.png");
  PicturePtr hovers = open("hovers.png");
  PicturePtr sheet = open("digits.png");
  // Narrower sheets would make the integer divisions below give a key or digit width of 0.
  if (hovers->width < 2 || sheet->width < 10)
    throw std::runtime_error("PIN pad pictures too narrow in " + at);

  auto bg = std::make_shared<Bitmap>(back);
  bg->name = "back";
  AddChild(bg);
  pad_w_ = back->width;

  // The left half is the hover look and the right half the pressed one: a sheet 64 wide gives keys
  // 32 wide, cut at 0 and 32.
  key_w = hovers->width / 2;
  key_h = hovers->height;
  PicturePtr over = Cut(*hovers, 0, key_w, key_h), down = Cut(*hovers, key_w, key_w, key_h);
  // An empty picture as the resting look lets the pad's back picture show through the keys.
  PicturePtr rest = std::make_shared<Picture>(key_w, key_h, 0);
  std::vector<DisplayObjectPtr> keys;
  for (const char* k : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "backspace", "0", "enter"}) {
    auto key = std::make_shared<ButtonBD>(
        k, [this](const std::string& n) { Click(n); }, std::make_shared<Bitmap>(rest), key_w, key_h,
        std::make_shared<Bitmap>(over), std::make_shared<Bitmap>(down));
    key->name = k;
    keys.push_back(key);
  }
  auto grid = std::make_shared<GridSprite>(keys, 3, 0);
  grid->name = "keys";
  grid->x = pad_w_ / 2 - grid->Width() / 2;
  grid->y = 2.0 * key_h;
  AddChild(grid);

  scr = std::make_shared<Sprite>();
  scr->name = "screen";
  scr->y = key_h / 2.0;
  AddChild(scr);

  // A sheet 103 wide gives strips of 10, digit 3 starting at x = 30; the 3 columns left over are
  // not used.
  const int dw = sheet->width / 10;
  for (int d = 0; d < 10; ++d) digits[d] = Cut(*sheet, d * dw, dw, sheet->height);
}

// The timer must not outlive the pad; after an earlier Clean its id is 0 and nothing is left to
// stop.
PinLock::~PinLock() { StopShake(); }

void PinLock::Click(const std::string& key) {
  auto hold = shared_from_this();  // opening the lock closes the pop-up that holds the pad
  if (key == "backspace") {
    if (!nows.empty()) nows.pop_back();
  } else if (key == "enter") {
    if (nows == code) {
      if (onopen) {
        // Calls a copy, so changing `onopen` during the call does not destroy the function that is
        // running.
        std::function<void()> open = onopen;
        open();
      }
    } else {
      // A wrong code keeps its digits on the screen, to be taken off with backspace.
      Shake();
    }
  } else if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
    if (nows.size() < MAX_DIGITS) nows += key;
  }
  // Also runs after the lock has opened: the pop-up's cleaning may have taken the screen off the
  // pad, but `scr` still holds it.
  Redraw();
}

void PinLock::Redraw() {
  scr->RemoveChildren();
  double at = 0;
  for (char c : nows) {
    auto it = digits.find(c - '0');
    if (it == digits.end()) continue;
    auto d = std::make_shared<Bitmap>(it->second);
    d->x = at;
    at += it->second->width + 1;
    scr->AddChild(d);
  }
  // Rounds to a whole position: digits 33 wide on a pad 100 wide give 50 - 16.5 + 0.5 = 34.
  scr->x = std::floor(pad_w_ / 2 - scr->Width() / 2 + 0.5);
}

void PinLock::Shake() {
  // Recorded at the first shake, because the pop-up sets the pad's place only after the pad is
  // built.
  if (!rest_known_) {
    rest_known_ = true;
    rest_ = {x, y};
  }
  // A shake under way runs on to its end and is not restarted, so one timer at most exists.
  if (shake_timer_ || !App::Get().Started()) return;
  ticks_ = 0;
  std::weak_ptr<DisplayObject> weak = weak_from_this();
  shake_timer_ = App::Get().SetInterval(SHAKE_MS, [weak] {
    auto me = weak.lock();
    if (!me) return;
    auto* pad = static_cast<PinLock*>(me.get());
    const double s = Game::screen ? Game::screen->menu_scale : 1;
    // Each tick starts from the rest position and not from the last one, so the jitter does not
    // drift. With s = 2 and draws of 0.25 and 0.75 the offset is -0.5 + 3 = 2.5.
    pad->x = pad->rest_.x - GuiRandom::Num() * s + GuiRandom::Num() * 2 * s;
    pad->y = pad->rest_.y - GuiRandom::Num() * s + GuiRandom::Num() * 2 * s;
    if (++pad->ticks_ >= SHAKE_TICKS) pad->StopShake();
  });
}

void PinLock::StopShake() {
  if (shake_timer_ && App::Get().Started()) App::Get().ClearTimer(shake_timer_);
  shake_timer_ = 0;
  if (rest_known_) {
    x = rest_.x;
    y = rest_.y;
  }
}

void PinLock::Clean() {
  // The shake stops before the children go, which also puts the pad back at its rest position.
  StopShake();
  RemoveChildren();
}
