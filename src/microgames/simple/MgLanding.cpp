/*
 * Plays a landing in two phases, each driven by its own ENTER_FRAME handler and not by the base
 * class's timer. During the descent Tick moves the deviations and Draw shows them, while
 * InputAction changes only the speeds. ChekResult switches phase: it removes the first handler,
 * clears the instruments and picks the aircraft's end point from the final deviations.
 * LandingAnimation then flies it there, shows the result and, after a pause, calls OnAllDone.
 * `alt` serves both phases, counting down in the first and up in the second.
 */
#include "microgames/simple/MgLanding.h"

#include <algorithm>
#include <cmath>

#include "menu/elements/ButtonX.h"
#include "microgames/MgButtons.h"
#include "sys/Display.h"
#include "sys/HardInput.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"

namespace {
constexpr double PI = 3.14159265358979323846;
constexpr uint32_t BAR_COLOUR = 0xFF29FF5B;

// Rounds to the nearest integer with halves going up, for negative values too: 2.5 gives 3 and
// -2.5 gives -2.
int R(double x) { return int(std::floor(x + 0.5)); }

// Children added later are drawn over earlier ones, so the order of the calls is the stacking
// order.
std::shared_ptr<Bitmap> Place(DisplayContainer& parent, PicturePtr picture, double x, double y) {
  auto b = std::make_shared<Bitmap>(std::move(picture));
  b->x = x;
  b->y = y;
  parent.AddChild(b);
  return b;
}

// The sheet's rectangles: x, y, width, height.
constexpr IntRect FRAME{0, 0, 147, 110}, BACKGROUND{0, 110, 103, 102}, ALT_BAR{7, 118, 9, 1}, SQR{42, 145, 3, 3},
    TRI{103, 165, 11, 15}, W_PITCH{103, 146, 12, 8}, W_YAW{115, 146, 12, 8}, W_ALT{116, 154, 13, 11},
    W_LNG{103, 154, 13, 11}, STRIP_RU{0, 212, 92, 6}, STRIP_EN{0, 218, 92, 6}, PLANE{114, 173, 15, 8},
    CRASH{114, 165, 15, 8}, FAIL{103, 181, 28, 10}, WIN{116, 191, 20, 13}, LAND{139, 110, 8, 53};
struct ButtonPlace {
  int code;
  IntRect face;
  int x, y;
};
constexpr ButtonPlace BUTTONS[] = {
    {MgButtons::UP, {111, 207, 7, 4}, 2, 37},
    {MgButtons::DOWN, {103, 207, 7, 4}, 127, 37},
    {MgButtons::LEFT, {118, 204, 4, 7}, 2, 56},
    {MgButtons::RIGHT, {123, 204, 4, 7}, 127, 56},
};
}  // namespace

MgLanding::MgLanding(Callback win_fn, Callback lose_fn) : MicroGame("landing", std::move(win_fn), std::move(lose_fn)) {}

// The limit itself counts as off centre. The warning lights and the final result share this test,
// so they cannot disagree.
bool MgLanding::OffCentre(double deviation) { return std::fabs(deviation) >= LIMIT; }

void MgLanding::Load() {
  PicturePtr sheet = OpenSheet();
  keep = std::make_shared<DisplayContainer>();
  const int w = Sys::screen ? Sys::screen->width : 0;
  const int h = Sys::screen ? Sys::screen->hight : 0;
  // Integer division keeps the scale whole: a height of 480 gives 4, and anything below 240 gives
  // 1.
  const int scale = std::max(1, h / 120);
  keep->scale_x = keep->scale_y = scale;
  keep->x = R((w - FRAME.width * scale) / 2.0);
  keep->y = R((h - FRAME.height * scale) / 2.0);

  v_pos = 2 * Random() - 1;
  h_pos = 2 * Random() - 1;
  // Each drift starts at 0.01 to 0.03 in a random direction; the first Tick cuts it to max_speed
  // if it is faster.
  v_speed = 0.01 + 0.02 * Random();
  if (!(Random() > 0.5)) v_speed = -v_speed;
  h_speed = 0.01 + 0.02 * Random();
  if (!(Random() > 0.5)) h_speed = -h_speed;

  background = Place(*keep, Cut(sheet, BACKGROUND), 22, 3);
  bt_RU = Cut(sheet, STRIP_RU);
  bt_EN = Cut(sheet, STRIP_EN);
  blinker = Place(*keep, bt_RU, 27, 11);
  BR_yaw = Place(*keep, std::make_shared<Picture>(1, 15, BAR_COLOUR), 0, 79);
  BR_pitch = Place(*keep, std::make_shared<Picture>(31, 1, BAR_COLOUR), 27, 0);
  plt_TRI = Place(*keep, Cut(sheet, TRI), 0, 0);
  plt_SQR = Place(*keep, Cut(sheet, SQR), 0, 0);
  alt_bar = Place(*keep, Cut(sheet, ALT_BAR), 111, 0);
  // The frame divides the scene: ChekResult removes every child below it, while the lights and
  // buttons added after it stay. A new instrument that should vanish at touchdown has to be placed
  // before this line.
  bord = Place(*keep, Cut(sheet, FRAME), 0, 0);
  bord->name = "bord";
  WR_pitch = Place(*keep, Cut(sheet, W_PITCH), 5, 5);
  WR_yaw = Place(*keep, Cut(sheet, W_YAW), 5, 14);
  // The handlers hold the game weakly because the game owns the objects that store them; a shared
  // pointer would form a cycle and keep the game alive. This needs a game already owned by a
  // shared_ptr, so it cannot run in the constructor.
  std::weak_ptr<MgLanding> self = std::static_pointer_cast<MgLanding>(shared_from_this());
  for (const ButtonPlace& b : BUTTONS) {
    auto face = std::make_shared<Bitmap>(Cut(sheet, b.face));
    auto button = std::make_shared<ButtonX>(
        std::to_string(b.code),
        [self](const std::string& nm) {
          if (auto game = self.lock(); game && game->Running()) game->InputAction(std::stoi(nm), true);
        },
        18, 18, face);
    button->x = b.x;
    button->y = b.y;
    keep->AddChild(button);
    buttons.push_back(button);
  }
  // From here on the bitmaps get no parent yet; Tick, ChekResult and LandingAnimation add them
  // when their moment comes.
  WR_alt = std::make_shared<Bitmap>(Cut(sheet, W_ALT));
  WR_alt->x = 4;
  WR_alt->y = 79;
  WR_lng = std::make_shared<Bitmap>(Cut(sheet, W_LNG));
  WR_lng->x = 4;
  WR_lng->y = 91;
  AN_pln = std::make_shared<Bitmap>(Cut(sheet, PLANE));
  AN_crash = Cut(sheet, CRASH);
  AN_fail = std::make_shared<Bitmap>(Cut(sheet, FAIL));
  AN_fail->x = 35;
  AN_fail->y = 31;
  AN_win = std::make_shared<Bitmap>(Cut(sheet, WIN));
  AN_win->x = 39;
  AN_win->y = 29;
  AN_land = std::make_shared<Bitmap>(Cut(sheet, LAND));
  AN_land->x = 22;
  AN_land->y = 64;
  AN_land->rotation = -PI / 2;
  sheet.reset();  // every piece is a copy now

  Draw();
  tick_id_ = keep->On(EventType::ENTER_FRAME, [self](DisplayEvent&) {
    if (auto game = self.lock(); game && game->Running()) game->Tick();
  });
  if (Sys::screen && Sys::screen->swf) Sys::screen->swf->content->AddChild(keep);
}

void MgLanding::Draw() {
  WR_pitch->alpha = OffCentre(h_pos) ? 1 : 0;
  WR_yaw->alpha = OffCentre(v_pos) ? 1 : 0;
  // The bar goes down from y 28 at full altitude to 73 at zero; at alt 900 it stands at 28 +
  // R(22.5) = 51.
  alt_bar->y = 28 + R((1 - double(alt) / DESCENT) * 45);
  plt_SQR->x = R(72 + 10 * h_pos);
  plt_SQR->y = R(88 + 10 * v_pos);
  plt_TRI->x = 61 + 35 * h_pos;
  plt_TRI->y = 49 + 11 * v_pos;
  BR_yaw->x = R(104 + 15 * h_speed / max_speed);
  BR_pitch->y = R(86 + 7 * v_speed / max_speed);
}

void MgLanding::Tick() {
  --alt;
  v_pos += v_speed;
  h_pos += h_speed;
  // A deviation that reaches 1 on either side has its drift turned round.
  if (std::fabs(v_pos) >= 1) v_speed = -v_speed;
  if (std::fabs(h_pos) >= 1) h_speed = -h_speed;
  // Left alone, a drift of 0.01 grows by 0.3% a frame and meets the 0.02 cap after about 232
  // frames. The clamp also bounds what the controls have added since the last frame.
  v_speed = std::clamp(v_speed * 1.003, -max_speed, max_speed);
  h_speed = std::clamp(h_speed * 1.003, -max_speed, max_speed);
  if (alt % 90 == 0) blinker->SetPicture(blinker->picture == bt_RU ? bt_EN : bt_RU);
  Draw();
  // With DESCENT at 1800 the two lights come on at 540 and 180. They are added above the frame, so
  // they outlast the instruments.
  if (alt == R(DESCENT * 0.3)) keep->AddChild(WR_alt);
  if (alt == R(DESCENT * 0.1)) keep->AddChild(WR_lng);
  // Not a test for equality, because DevInput can take `alt` below zero.
  if (alt <= 0) ChekResult();
}

void MgLanding::ChekResult() {
  WR_pitch->alpha = 0;
  WR_yaw->alpha = 0;
  // Ends the descent before its pictures go, as Draw would still use them; the zero id also makes
  // Descending() false.
  keep->Off(tick_id_);
  tick_id_ = 0;
  while (keep->NumChildren() && keep->GetChildAt(0) != bord) {
    auto gone = keep->RemoveChildAt(0);
    if (auto b = std::dynamic_pointer_cast<Bitmap>(gone)) b->SetPicture(nullptr);
  }

  animation = std::make_shared<DisplayContainer>();
  animation->x = 25;
  animation->y = 7;
  Place(*animation, std::make_shared<Picture>(104, 104, 0xFF000000u), -3, -3);
  animation->AddChild(AN_land);
  AN_pln->x = AN_pln->y = 0;
  animation->AddChild(AN_pln);
  // Index 0 puts the scene beneath the frame, where the instruments were.
  keep->AddChildAt(animation, 0);

  alt = 0;
  starting_alt = ANIMATION;
  // Off centre here is off centre for the result too, so the aircraft never lands on the strip and loses.
  if (v_pos <= -LIMIT) {
    tX = 79;
  } else if (v_pos >= LIMIT) {
    tX = 10;
  } else {
    // On centre, the aircraft stops at x 26 to 62, between the two off-centre ends at 10 and 79.
    tX = R(26 + 36 * Random());
  }
  if (h_pos >= LIMIT) {
    tY = 64;
  } else if (h_pos <= -LIMIT) {
    tY = 44;
  } else {
    // Gives 54 to 57, between the misses at 44 and 64.
    tY = R(54 + 3 * Random());
  }
  std::weak_ptr<MgLanding> self = std::static_pointer_cast<MgLanding>(shared_from_this());
  anim_id_ = animation->On(EventType::ENTER_FRAME, [self](DisplayEvent&) {
    if (auto game = self.lock(); game && game->Running()) game->LandingAnimation();
  });
}

void MgLanding::LandingAnimation() {
  ++alt;
  if (alt <= starting_alt) {
    // Straight-line flight from the corner: at frame 130 of 260 with tX 40 the aircraft is at x
    // 20.
    const double f = double(alt) / starting_alt;
    AN_pln->x = R(f * tX);
    AN_pln->y = R(f * tY);
    return;
  }
  // Runs once, on the frame after the flight. The deviations have not changed since ChekResult
  // chose the end point, so result and picture agree.
  if (!done) {
    counter_close = 1;
    done = true;
    if (!OffCentre(v_pos) && !OffCentre(h_pos)) {
      win = true;
      animation->AddChild(AN_win);
    } else {
      AN_pln->SetPicture(AN_crash);
      animation->AddChild(AN_fail);
    }
    return;
  }
  if (++counter_close == CLOSE_AFTER) OnAllDone();
}

void MgLanding::InputAction(int code, bool down) {
  // Once the result is shown, any code, pressed or released, skips the rest of the pause.
  if (done) {
    OnAllDone();
    return;
  }
  if (!down) return;
  switch (code) {
    case MgButtons::UP:
      v_speed -= STEP;
      break;
    case MgButtons::DOWN:
      v_speed += STEP;
      break;
    case MgButtons::LEFT:
      h_speed -= STEP;
      break;
    case MgButtons::RIGHT:
      h_speed += STEP;
      break;
    default:
      break;
  }
}

// Reached from the frame counter and from input, so `reported_` lets only the first call through.
// The callback may end the game and drop its owner, hence the extra reference held until the
// return.
void MgLanding::OnAllDone() {
  if (reported_) return;
  reported_ = true;
  auto keep_alive = shared_from_this();
  const Callback& result = win ? onwin : onlose;
  if (result) {
    Callback fn = result;
    fn();
  } else if (Sys::hardInput) {
    Sys::hardInput->BackFunction();
  } else {
    BackButton();
  }
}

void MgLanding::DevInput(int key_code) {
  if (key_code == 112) alt -= 60;
  // Only during the descent: a second ChekResult would build another animation with its own
  // handler.
  if (key_code == 113 && Descending()) ChekResult();
}

void MgLanding::BackButton() { Leave(); }

void MgLanding::FullCleanLocal() {
  Sys::Clean();
  // The handlers go before the pictures they draw with. The null checks cover a game ended before
  // Load built its scene.
  if (keep && tick_id_) keep->Off(tick_id_);
  if (animation && anim_id_) animation->Off(anim_id_);
  tick_id_ = anim_id_ = 0;
  if (keep) {
    ReleasePictures(*keep);
    keep->RemoveFromParent();
  }
}
