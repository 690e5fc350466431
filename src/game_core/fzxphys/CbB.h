#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/physics/CbType.h"
#include "platform/physics/InteractionFilter.h"

class PhysSpace;
class PhysBody;
class OnS;
class MapBit;
class Unit;
struct InteractionEvent;

// Who collides with, senses and floats in whom, for every body of the current room, and what their
// contacts do: touch scripts, visuals made and dropped at the edge of the view, crush damage. One per
// room build; the space's listeners hold it weakly, and each handler holds it while it runs, so a script
// that switches rooms (and so drops this object) cannot pull it from under its handler.
class CbB : public std::enable_shared_from_this<CbB> {
 public:
  static constexpr uint32_t i_visible = 0x01;
  static constexpr uint32_t i_trigger = 0x02;
  static constexpr uint32_t i_mb = 0x08;
  static constexpr uint32_t i_unit = 0x10;
  static constexpr uint32_t i_player = 0x20;
  static constexpr uint32_t i_scope = 0x3F;
  static constexpr uint32_t i_actor_mask = 0x40;
  static constexpr uint32_t i_actor_group = 0x80;
  static constexpr double PENETRATOR_MASS = 500;
  static constexpr double CRUSH_SPEED = 300;

  uint32_t suppot_mask = i_mb | i_unit;
  uint32_t action_mask = i_actor_mask | i_actor_group;

  CbType scope, onscreen, player, ontouch, onplayertouch, unit, trigger, penetrator;


  // Resets the masks, makes the callback types anew and registers the listeners on the space.
  void Init(PhysSpace& space);
  void SetScope(PhysBody& b) const;
  // Filters and callback types of a map object's new body (its f_body, and a compound's further bodies).
  void SetSmarter(OnS& o) const;

  // The filter of a map object's main body as SetSmarter gives it (the fluid pair keeps the defaults).
  InteractionFilter FilterOf(const OnS& o) const;

 private:
  void InScope(const InteractionEvent& e) const;
  void OutScore(const InteractionEvent& e) const;
  void OnPlayerTouch(const InteractionEvent& e) const;
  void OnTouch(const InteractionEvent& e) const;
  void OnTriggerTouch(const InteractionEvent& e) const;
  void OnPlayerTouchTrigger(const InteractionEvent& e) const;
  void OnPenetration(const InteractionEvent& e) const;
  static void Draw(OnS& o, bool add);
  // Runs the object's event script at once with the other party as "that".
  static void Run(const std::shared_ptr<OnS>& o, const std::string& event, const std::shared_ptr<OnS>& other);
};
