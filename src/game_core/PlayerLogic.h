#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class Unit;
class Uman;
class Room;

// The player's side of the round: the controlled unit, hero placement and switching, vehicles, the
// action key, one shot per press, the camera target, air, the hero's skill effects, death. Every input
// source (keys and pads through the game input object, the touch pad, the mouse controls) drives the
// hero through the same operations: fire, jump, reload, action, SwitchHero, SetMoveDirection.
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
  // Hands control to the living hero `id` places on.
  void SwitchHero(int id = 1);
  void ToTransport(const std::shared_ptr<Unit>& vehicle);
  // Leaves the driven vehicle; where there is no room for the hero around it, the hero stays inside.
  void FromTransport();
  void action(bool down);
  void fire(bool down);
  void jump(bool down);
  void reload(bool down);
  void SetMoveDirection(int h = 0, int v = 0);
  // Keys and pads: one direction bit (left 1, down 2, right 4, up 8) held or released.
  void MoveDirHard(int bit, bool down);
  void Stop();
  void Frame();
  void KillPlayer();
  // The hero in the controlled unit while on foot; null while driving or without a unit.
  std::shared_ptr<Uman> PlayerUman() const;
  // Before a room switch: the controlled unit's own light goes and nothing is controlled.
  void RoomClean();
  void Clean();

  // A vehicle is a unit whose action script is exactly "this transport".
  static bool IsVehicle(const Unit& u);
  // The unit the player controls in the running round (a hero or the vehicle he drives), or nullptr.
  static Unit* Controlled();

 private:
  bool fire_pressed_ = false;
  std::vector<uint8_t> move_ba_ = std::vector<uint8_t>(9, 0);
  // Leaves the vehicle for the nearest free spot around it; true when the hero stands there. With no free
  // spot the hero stays inside, except in a wreck: the wreck goes back to the room and the hero, left
  // without a body, dies with it.
  bool LeaveVehicle(bool wreck);
  // Leaving the hero's place by a room switch or a new placement while driving: the vehicle stays
  // behind, empty, in the room it was taken from.
  void ParkVehicle();
  std::weak_ptr<Room> vehicle_room_;
  void SkillFrame(Unit& u);
};
