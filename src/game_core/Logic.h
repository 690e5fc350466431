#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game_core/Condition.h"
#include "game_core/LiveRect.h"

class Camera;
class UnitsLogic;
class MapLogic;
class BulletsLogic;
class PlayerLogic;
class TriggersLogic;
class FxLogic;
class LightLogic;
class FieldGuiLogic;
class PathTraker;

// The round's logic owner: the sub-logics in their fixed order once a frame, the round's condition,
// the fixed step and speed, the delayed return to the checkpoint, victory and defeat.
class Logic {
 public:
  static constexpr double MIN_SPEED = 0.1;
  static constexpr double NO_LEFT = 2147483647;     // room extent before the room build finds it
  static constexpr double NO_RIGHT = -2147483648.0;

  std::unique_ptr<Camera> camera;  // the current room's camera; new at every entry into another room
  std::unique_ptr<UnitsLogic> units_logic;
  std::unique_ptr<MapLogic> map_logic;
  std::unique_ptr<BulletsLogic> bullets_logic;
  std::unique_ptr<PlayerLogic> player_logic;
  std::unique_ptr<TriggersLogic> triggers_logic;
  std::unique_ptr<FxLogic> fx_logic;
  std::unique_ptr<LightLogic> light_logic;
  std::unique_ptr<FieldGuiLogic> gui_logic;
  std::map<std::string, std::string> round_vars;  // "rv" of map scripts; empty at every Init
  double min_x = NO_LEFT, max_x = NO_RIGHT, max_y = NO_RIGHT;  // the current room's extent
  // The box round everything the current room holds (every tile, unit and trigger, the entry point),
  // found at its build. In a room without extent a unit this far beyond it has left the room for good.
  static constexpr double FAR_OUT = 2048;
  double content_left = 0, content_top = 0, content_right = 0, content_bottom = 0;
  LiveRect live_screen;
  double sleep = 0;
  bool wait_for_function = false;
  std::function<void()> waiter_function;
  int condition = 0;
  std::unique_ptr<PathTraker> pathTracker;

  // The running round's logic: null while no round stands (a round is published once it is built, and
  // makes its logic at its first RunRound).
  static Logic* Now();
  // One sub-logic of the running round (UnitsLogic, MapLogic, BulletsLogic, PlayerLogic, TriggersLogic,
  // FxLogic, LightLogic, FieldGuiLogic): null without a round or once its run is cleaned.
  template <class T>
  static T* Of() {
    Logic* l = Now();
    return l ? l->Sub<T>() : nullptr;
  }
  template <class T>
  T* Sub() const {
    if constexpr (std::is_same_v<T, UnitsLogic>) return units_logic.get();
    else if constexpr (std::is_same_v<T, MapLogic>) return map_logic.get();
    else if constexpr (std::is_same_v<T, BulletsLogic>) return bullets_logic.get();
    else if constexpr (std::is_same_v<T, PlayerLogic>) return player_logic.get();
    else if constexpr (std::is_same_v<T, TriggersLogic>) return triggers_logic.get();
    else if constexpr (std::is_same_v<T, FxLogic>) return fx_logic.get();
    else if constexpr (std::is_same_v<T, LightLogic>) return light_logic.get();
    else if constexpr (std::is_same_v<T, FieldGuiLogic>) return gui_logic.get();
    else static_assert(std::is_same_v<T, void>, "not a sub-logic of Logic");
  }

  Logic();
  ~Logic();
  Logic(const Logic&) = delete;
  Logic& operator=(const Logic&) = delete;

  void Init();
  void Frame();
  void SetNewSpeed(double m);
  void Pause(bool force);
  void BackButton(bool force_pause = false);
  void UmanDead(const std::string& header = "");
  void StartFromChekPoint();
  void WinGame();
  void EndRound();
  void RoomClean();
  void Clean();

  // Won, lost or done: nothing may pause, resume or end the round again.
  bool Ending() const { return condition == Condition::DEATH_OR_WIN || condition == Condition::GAME_DONE; }
  // Whether the current room's extent is known (a room with no solid and no canvas tiles has none, and
  // then nothing is clamped to it).
  bool HasExtent() const { return min_x <= max_x && max_y > NO_RIGHT; }
  // Whether a point lies within FAR_OUT of the room's content box.
  bool NearContent(double x, double y) const {
    return x >= content_left - FAR_OUT && x <= content_right + FAR_OUT && y >= content_top - FAR_OUT && y <= content_bottom + FAR_OUT;
  }

 private:
  // Sub-logics replaced while one of them may still be on the call stack (a script that restarts the
  // round from inside a sub-logic's frame) are freed at the next frame, not under their own feet.
  std::vector<std::shared_ptr<void>> retired_;
  template <class T>
  void Retire(std::unique_ptr<T>& p);
  template <class T>
  void Renew(std::unique_ptr<T>& p);  // retired, then a new one
  void HideControls();
};
