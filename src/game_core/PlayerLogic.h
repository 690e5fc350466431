#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class Unit;
class Uman;

// The player's side of the round: the controlled unit, hero placement and switching, vehicles, the
// controls' setters and the per-frame step of the controlled unit.
class PlayerLogic {
 public:
  std::shared_ptr<Unit> mainunit;  // the controlled unit: a hero's unit or the vehicle it drives
  int current_uman_id = 0;         // 0..2 in the roster, re-read from the unit's UMAN_ID slot
  bool transport = false;
  int back_team = 0;
  bool godmode = false;
  bool skipcam = false;
  bool can_breath = true;
  double player_x = 0, player_y = 0;

  PlayerLogic();
  // Installs a new game input object (with the cold-start key chooser while the setting asks for it).
  void SetPlayerControl();
  // Places the current hero at a point of the current room; ends the round when no hero lives.
  void PlayerAppera(int x, int y);
  void fire(bool down);
  void jump(bool down);
  void reload(bool down);
  void action(bool down);
  void SetMoveDirection(int h = 0, int v = 0);
  void MoveDirHard(int bit, bool down);
  void SwitchHero(int id = 1);
  void Stop();
  void Frame();
  // Before a room switch: the controlled unit's own light goes and nothing is controlled.
  void RoomClean();
  void Clean();

 private:
  bool fire_pressed_ = false;
  std::vector<uint8_t> move_ba_ = std::vector<uint8_t>(9, 0);
};
