/*
 * Runs one object command: the constructor looks up the run's action word in a table and calls its
 * handler, and a word not in the table goes to MapCommands. Handlers share the run, which supplies
 * words and numbers, and the target, whose kind they test before using it as a unit, tile or
 * trigger. Those that call a slot of NotYetBuilt::ops ask Missing first, before they change the
 * target, so a command stops whole rather than half done.
 */
#include "amap/scripts/ThisThatCommands.h"

#include <cmath>

#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/Tags.h"
#include "amap/scripts/AddBonus.h"
#include "amap/scripts/FromMbToTrigger.h"
#include "amap/scripts/Hitterster.h"
#include "amap/scripts/MapBitToUnit.h"
#include "amap/scripts/MapCommands.h"
#include "amap/scripts/NotYetBuilt.h"
#include "amap/scripts/OnsScript.h"
#include "amap/scripts/ScriptRound.h"
#include "amap/scripts/ScriptWords.h"
#include "amap/scripts/VisualOnsShaker.h"
#include "game_core/Logic.h"
#include "game_core/TriggersLogic.h"
#include "platform/physics/PhysBody.h"
#include "sys/RoundRandom.h"

namespace {
// One table entry: the action word, the count handed to NeedWords before the call, and the
// handler. "convert" asks for 1 because its handler reads Word(1).
struct Row {
  const char* action;
  int words;
  void (ThisThatCommands::*act)();
};

// These repeat the values of WAITER, ELEVATOR_ONWAY and ELEVATOR_PAUSE in Behaviour and must stay
// equal to them, since they are compared with the same `iq`.
constexpr int WAITER = 107, ELEVATOR_ONWAY = 111, ELEVATOR_PAUSE = 112;  // brain codes
constexpr double PI = 3.14159265358979323846;
}  // namespace

// t_ is a shared pointer of its own, so the target stays alive while its command runs, even if the
// command takes it out of the round.
ThisThatCommands::ThisThatCommands(OnsScript& run) : run_(run), t_(run.target) {
  static const Row rows[] = {
      {"convert", 1, &ThisThatCommands::ActConvert},  {"elevator", 0, &ThisThatCommands::ActElevator},
      {"kill", 0, &ThisThatCommands::ActKill},        {"transport", 0, &ThisThatCommands::ActTransport},
      {"switch", 0, &ThisThatCommands::ActSwitch},    {"switch_light", 0, &ThisThatCommands::ActSwitchLight},
      {"bonus", 0, &ThisThatCommands::ActBonus},      {"blow", 0, &ThisThatCommands::ActBlow},
      {"kmp", 0, &ThisThatCommands::ActKmp},          {"hit", 1, &ThisThatCommands::ActHit},
      {"on", 0, &ThisThatCommands::ActOn},            {"off", 0, &ThisThatCommands::ActOff},
      {"onoff", 0, &ThisThatCommands::ActOnOff},      {"set", 1, &ThisThatCommands::ActSet},
  };
  for (const Row& r : rows) {
    if (run_.action != r.action) continue;
    // A known action that is short of words still ends here; it is not tried as a map command.
    if (run_.NeedWords(r.words)) (this->*r.act)();
    return;
  }
  MapCommands map(run_);
}

void ThisThatCommands::ActConvert() {
  auto mb = ScriptRound::AsTile(t_);
  if (!mb) return;
  const std::string& to = run_.Word(1);
  if (to == "to_trigger") {
    FromMbToTrigger convert(mb);
  } else if (to == "to_unit") {
    int percent = 0;
    if (!run_.Int(2, &percent)) return;
    if (NotYetBuilt::Missing(&run_, NotYetBuilt::ops.SetUnit, "SetUnit of UnitsLogic")) return;
    // The number is a chance in percent: 25 converts when the draw is below 0.25. Zero or less
    // converts without drawing.
    if (percent > 0 && !(RoundRandom::Num() < percent / 100.0)) return;
    MapBitToUnit convert(mb, &run_);
  } else {
    run_.Note("Unknown conversion \"" + to + "\"");
  }
}

// Sends a paused elevator on. In any other state the command does nothing, so repeating it during
// the ride has no effect.
void ThisThatCommands::ActElevator() {
  auto u = ScriptRound::AsUnit(t_);
  if (!u || u->tag_id != Tags::ELEVATOR || u->iq != ELEVATOR_PAUSE) return;
  if (NotYetBuilt::Missing(&run_, NotYetBuilt::ops.MoveKinToNextPoint, "MoveKinToNextPoint of the elevators")) return;
  // The code changes before the call, so MoveKinToNextPoint already finds the elevator under way.
  u->iq = ELEVATOR_ONWAY;
  NotYetBuilt::ops.MoveKinToNextPoint(u);
}

// Only the hit points are set here; the handler does not take the unit out of the round itself.
void ThisThatCommands::ActKill() {
  auto u = ScriptRound::AsUnit(t_);
  if (!u) return;
  // "force" kills the indestructible too, whatever hit points they have left.
  const bool force = run_.Has("force");
  // hp_basic of zero or less marks an indestructible unit, which a plain "kill" leaves as it is.
  if (u->hp_basic > 0 || force) u->hp = 0;
  // Gives an indestructible unit a positive base, so that code testing hp_basic > 0 treats it as
  // destructible.
  if (force) u->hp_basic = 1;
}

void ThisThatCommands::ActTransport() {
  auto u = ScriptRound::AsUnit(t_);
  if (run_.executer != OnsScript::THIS_E || !u) return;
  if (NotYetBuilt::Missing(&run_, NotYetBuilt::ops.ToTransport, "ToTransport of PlayerLogic")) return;
  NotYetBuilt::ops.ToTransport(u);
}

// A unit with the WAITER brain is left alone; the rest is up to the Switch slot.
void ThisThatCommands::ActSwitch() {
  auto u = ScriptRound::AsUnit(t_);
  if (!u || u->iq == WAITER) return;
  if (NotYetBuilt::Missing(&run_, NotYetBuilt::ops.Switch, "Switch of IQReader")) return;
  NotYetBuilt::ops.Switch(u);
}

void ThisThatCommands::ActSwitchLight() {
  if (t_) t_->light_on = !t_->light_on;
}

// Drops a bonus where the body is, sets off a blast of power 32 at the object and takes its last
// hit points, whatever its hp_basic says. Both slots are checked first, so no bonus drops without
// the blast.
void ThisThatCommands::ActBonus() {
  if (!t_ || !t_->f_body) return;
  NotYetBuilt::Ops& ops = NotYetBuilt::ops;
  if (NotYetBuilt::Missing(&run_, ops.SetUnit, "SetUnit of UnitsLogic") ||
      NotYetBuilt::Missing(&run_, ops.Blow, "Blow of BulletsLogic"))
    return;
  AddBonus drop(ScriptRound::BodyPoint(*t_), &run_);
  MapPoint at = ScriptRound::PixelPoint(*t_);
  ops.Blow(32, int(at.x), int(at.y));
  t_->hp = 0;
}

void ThisThatCommands::ActBlow() {
  if (!t_) return;
  // With a power word there is a blast first, its point cut to whole pixels (10.9 becomes 10);
  // without one the object only loses its hit points. An unreadable power ends the command before
  // either happens.
  if (run_.args_count > 0) {
    int power = 0;
    if (!run_.Int(1, &power)) return;
    if (NotYetBuilt::Missing(&run_, NotYetBuilt::ops.Blow, "Blow of BulletsLogic")) return;
    MapPoint at = ScriptRound::PixelPoint(*t_);
    NotYetBuilt::ops.Blow(power, int(at.x), int(at.y));
  }
  if (t_->hp_basic > 0) t_->hp = 0;
}

// Takes a trigger out through the round's trigger logic; without a round, or for another kind of
// target, nothing happens.
void ThisThatCommands::ActKmp() {
  auto area = ScriptRound::AsTrigger(t_);
  Logic* l = ScriptRound::L();
  if (area && l && l->triggers_logic) l->triggers_logic->RemoveTrigger(area);
}

void ThisThatCommands::ActHit() {
  auto u = ScriptRound::AsUnit(t_);
  if (u && u->f_body) Hitterster hit(u, run_.Word(1), &run_);
}

// For units drawn as "switch", the skin number is the state: 1 is on and 0 is off. The three
// handlers from here on rely on that.
void ThisThatCommands::ActOn() {
  if (t_ && ScriptRound::AsUnit(t_) && t_->visual_type == "switch") t_->skin = 1;
}

void ThisThatCommands::ActOff() {
  if (t_ && ScriptRound::AsUnit(t_) && t_->visual_type == "switch") t_->skin = 0;
}

// Any skin other than 0 counts as on, so the first toggle brings it to 0.
void ThisThatCommands::ActOnOff() {
  if (t_ && ScriptRound::AsUnit(t_) && t_->visual_type == "switch") t_->skin = t_->skin != 0 ? 0 : 1;
}

// Changes one property named by the first word. Keys that need a value ask NeedWords for a second
// word themselves, since the table guarantees just the key.
void ThisThatCommands::ActSet() {
  if (!t_) return;
  const std::string& key = run_.Word(1);
  if (key == "onaction") {
    // A script has blanks of its own, so the remaining words are joined back into one string.
    if (run_.NeedWords(2)) t_->on_action = ScriptWords::Join(run_.args, 1);
  } else if (key == "timer") {
  } else if (key == "force_back") {
    t_->data.Set(Data::FORCE_BACK, true);
  } else if (key == "rage") {
    t_->data.Set(Data::RAGE, true);
  } else if (key == "sad") {
    if (auto u = ScriptRound::AsUnit(t_)) {
      u->iq_timer = 0;
      u->data.Set(Data::SAD, 5);
    }
  } else if (key == "rotation") {
    if (run_.NeedWords(2)) SetRotation();
  } else if (key == "newskin") {
    auto u = ScriptRound::AsUnit(t_);
    if (!u || u->skins <= 0) return;
    // skins is the highest index, not the number of pictures: with skins 2 the skin runs 0, 1, 2
    // and back to 0.
    u->skin = u->skin + 1 > u->skins ? 0 : u->skin + 1;
    if (u->visual) VisualOnsShaker redraw(u);
  } else if (key == "onframe") {
    if (!run_.NeedWords(2) || NotYetBuilt::Missing(&run_, NotYetBuilt::ops.SetOnframe, "SetOnframe of OnFrame"))
      return;
    // The word must be stored before the call, because SetOnframe works from on_frame.
    t_->on_frame = run_.Word(2);
    NotYetBuilt::ops.SetOnframe(*t_);
  } else {
    run_.Note("Unknown setting \"" + key + "\"");
  }
}

// The random forms write the object's rotation field and return at once; the forms with degrees
// turn the body and need one.
void ThisThatCommands::SetRotation() {
  const std::string& how = run_.Word(2);
  if (how == "rand") {
    t_->rotation = RoundRandom::Num() * 2 * PI;
    return;
  }
  if (how == "randblock") {
    // A draw of 0 to 99 quarter turns: 7 gives 3.5 pi, which points the same way as 270 degrees.
    // The 100 values split evenly over the four directions.
    t_->rotation = RoundRandom::Int(0, 99) * PI / 2;
    return;
  }
  // "rotation 90" sets the angle, while "rotation + 90" has three words and turns from the present
  // angle. In the second form any sign word other than "+" turns back.
  const bool turn = run_.args_count == 3;
  double degrees = 0;
  if (!run_.Real(turn ? 3 : 2, &degrees)) return;
  if (!t_->f_body) return;
  double radians = degrees / 180 * PI;
  double angle = t_->f_body->Angle();
  if (turn)
    angle += how == "+" ? radians : -radians;
  else
    angle = radians;
  t_->f_body->SetAngle(angle);
  if (t_->visual) VisualOnsShaker redraw(t_);
}
