// Script lines run against a headless round of the fixture map, each with the state it must leave.
#include <cmath>
#include <functional>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Tags.h"
#include "amap/Teams.h"
#include "amap/scripts/ScriptFixture.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/fzxphys/Fzx.h"
#include "game_core/gui/swf_pops/BigString.h"
#include "game_core/gui/swf_pops/CallweaponShop.h"
#include "game_core/gui/swf_pops/PicturePop.h"
#include "game_core/gui/swf_pops/lockers/LockerPop.h"
#include "game_core/gui/swf_pops/lockers/PinLock.h"
#include "game_core/gui/swf_pops/DeathScreen.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/FieldWeapon.h"
#include "platform/physics/PhysBody.h"
#include "sys/RoundRandom.h"

namespace {
using F = ScriptFixture;
using Who = std::function<std::shared_ptr<OnS>(F&)>;

// How a line is run: as "on_touch" (no lock), as "on_action" with the lock honoured (the action key,
// the hero as the other party), or as a line given as text.
enum How { TOUCH, ACTION, TEXT };

// One row of the table. A row is played in a fixed order: the fixture is reset, prep changes the
// round, who picks the holder, the line is run in the manner of how, and check reads what is left.
// An empty line skips the run, so such a row tests just the reset round, or what prep did to it.
struct Case {
  const char* name;
  // Looked up during play, after the reset and prep. A row therefore keeps a recipe for finding
  // its object, not a pointer that would go stale when the round is reset.
  Who who;
  std::string line;
  How how;
  // Many rows run script lines here too, so the table's own line is then the second or later run.
  // Expected counts and sums must take in both.
  std::function<void(F&)> prep;  // may be null
  // Called without a null test, so a row must have one.
  std::function<void(F&)> check;
};

// The index counts the current room's areas at the time of the call. Deleting an area moves the
// later ones down, so the same index can mean another area in check.
Who Area(size_t i) {
  return [i](F& f) { return f.Tr(i); };
}
// nth counts the units of that name still present. The fixture has two zombies: 0 stands at 220,
// 180 and 1 at x 264. Once the first is removed, index 0 finds the second.
Who Unit_(const char* name, int nth = 0) {
  return [name, nth](F& f) { return f.U(name, nth); };
}
// Takes cells and a layer, not pixels. Cells are 16 pixels wide, so cell 20, 5 starts at 320, 80
// and has its centre at 328, 88; the rows expect one or the other depending on the command.
Who TileAt(int x, int y, int z) {
  return [x, y, z](F& f) { return f.Tile(x, y, z); };
}
// The typed empty pointer makes the lambda return what Who needs; a bare nullptr would not name
// the type. Used for lines that run with no holder.
Who Nobody() {
  return [](F&) { return std::shared_ptr<OnS>(); };
}

constexpr double PI = 3.14159265358979323846;

// A dynamic box body for a unit, at the unit's point.
void GiveBody(const std::shared_ptr<OnS>& o, double vx = 0, double vy = 0) {
  // Replaces any body the unit had. The box reaches 8 pixels to each side of the body's position,
  // so a unit's point is its middle. Position is read from the unit here, so a row that moves the
  // unit must do so before this call.
  o->f_body = PhysBody::Make(BodyKind::DYNAMIC);
  o->f_body->AddBox(PhysRect{-8, -8, 16, 16});
  o->f_body->SetPosition({o->x, o->y});
  o->f_body->SetVelocity({vx, vy});
}

// Runs the row's line once. The lookup of the holder is done here so that changes made by prep are
// already in place.
void Play(F& f, const Case& c) {
  std::shared_ptr<OnS> who = c.who(f);
  // Run also leaves the line in the event field it names: rows that prepare nothing still read
  // their line back from on_touch or on_action. The empty event name of TEXT has no such field, so
  // kss has nothing to clear there. Only ACTION passes the hero as other party and turns the lock
  // on.
  switch (c.how) {
    case TOUCH: f.Run(who, c.line, "on_touch"); break;
    case ACTION: f.Run(who, c.line, "on_action", f.Hero(), true); break;
    case TEXT: f.Run(who, c.line, ""); break;
  }
}

// Built on the first call and shared after that. The rows hold no round state themselves, since
// each function gets the fixture as its argument, which is why one table can serve round after
// round.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      // Grammar
      {"two blanks make an empty action that does nothing and is logged", Area(2), "map  win", TOUCH, nullptr,
       [](F& f) {
         // The rows use three values of condition: 0 while the round runs, 1 while a pop-up holds
         // it paused, 2 once it is won or lost. Here 0 shows that \"win\" after the empty word was
         // not taken for the action.
         EXPECT_EQ(f.L().condition, 0);
         EXPECT_EQ(f.Logged("Unknown action \"\" in script line: map  win (trigger at 200, 160, on_touch)"), 1);
       }},
      {"a line of one word is rejected once, with its holder", Area(2), "map", TOUCH,
       [](F& f) { f.Run(f.Tr(2), "map"); },
       [](F& f) {
         // prep has already run this same line, so a count of 1 after two runs shows that a
         // repeated rejection is not logged again.
         EXPECT_EQ(f.Logged("[MakeOnsCommand] Incorrect script line: map"), 1);
         EXPECT_EQ(f.Logged("held by trigger at 200, 160, on_touch"), 1);
       }},
      {"flags are no arguments: \"map blow dae\" blasts with power 32, then the delete", Unit_("zombie"),
       "map blow dae", TOUCH, nullptr,
       [](F& f) { EXPECT_EQ(f.calls, (std::vector<std::string>{"Blow 32 220 180", "KillUnit zombie"})); }},
      {"flags are no arguments: a goto of two numbers and dae moves within the room", Nobody(),
       "map goto 100 200 dae", TEXT, nullptr,
       [](F& f) {
         // With dae counted, the line would have three arguments and match the form room, x, y,
         // with \"100\" as the room. Taking the flag out first leaves two numbers, the form that
         // stays in the room.
         RoundDigest d = f.r.Digest();
         EXPECT_EQ(d.room, "main");
         EXPECT_EQ(d.hero_x, 100);
         EXPECT_EQ(d.hero_y, 200);
       }},
      {"flags are no arguments: a flag word between the arguments", Area(2), "map rv kss k 1", TOUCH, nullptr,
       [](F& f) {
         // If kss were left among the words it would become the variable's name and k its value.
         // Taken out, the pair is k and 1, and the flag still clears the event.
         EXPECT_EQ(f.Rv("k"), "1");
         EXPECT_EQ(f.Tr(2)->on_touch, "");
       }},
      {"a flag in the middle", Unit_("zombie"), "this kill dae force", TOUCH, nullptr,
       [](F& f) {
         // The one KillUnit comes from dae. The kill command itself only brings hp to 0 and leaves
         // the unit listed, as the kill rows further down show. force is still found behind the
         // flag.
         EXPECT_EQ(f.calls, std::vector<std::string>{"KillUnit zombie"});
         EXPECT_EQ(f.U("zombie", 0)->x, 264);  // the one left is the one on the edge
       }},
      {"kss clears the event after the run", Area(2), "map rv k 1 kss", TOUCH, nullptr,
       [](F& f) {
         EXPECT_EQ(f.Rv("k"), "1");
         EXPECT_EQ(f.Tr(2)->on_touch, "");
       }},
      {"kss of a line given as text clears nothing", Area(2), "map rv k 1 kss", TEXT,
       [](F& f) { f.Tr(2)->on_touch = "map rv k 1 kss"; }, [](F& f) { EXPECT_EQ(f.Tr(2)->on_touch, "map rv k 1 kss"); }},
      {"a failing line keeps its kss event and skips its dae", Area(2), "map trap fire x kss dae", TOUCH, nullptr,
       [](F& f) {
         // kss and dae act only after a command that succeeded. The bad number stops the line
         // first, so the event text stays and the area can be triggered again.
         EXPECT_EQ(f.Tr(2)->on_touch, "map trap fire x kss dae");
         // A trap that is set gets on_frame_ID 104. Still 0 here, so the bad number was caught
         // before anything was written to the area.
         EXPECT_EQ(f.Tr(2)->on_frame_ID, 0);
         EXPECT_EQ(f.Main().triggers.size(), 9u);
         EXPECT_EQ(f.Logged("Bad number \"x\" in script line: map trap fire x kss dae (trigger at 200, 160, on_touch)"),
                   1);
       }},
      {"lock with too few words runs at once under the action key", Area(2), "map rv opened yes lock pin_1", ACTION,
       nullptr,
       [](F& f) {
         // A lock needs both a pad name and a code. With only pin_1 behind it no pad opens, and
         // the words before lock still run as the command.
         EXPECT_EQ(f.Rv("opened"), "yes");
         EXPECT_EQ(f.L().condition, 0);
       }},
      {"lock is ignored by a touch", Area(2), "map rv opened yes lock pin_1 1907", TOUCH, nullptr,
       [](F& f) {
         EXPECT_EQ(f.Rv("opened"), "yes");
         EXPECT_EQ(f.PopUp<LockerPop>(), nullptr);
       }},
      {"the action key opens the pad; the right code runs the line and resumes the round", Area(2),
       "map rv opened yes lock pin_1 1907", ACTION, nullptr,
       [](F& f) {
         auto pop = f.PopUp<LockerPop>();
         ASSERT_NE(pop, nullptr);
         EXPECT_EQ(f.L().condition, 1);
         // Opening the pad must not run the line; the variable is written only when the code is
         // accepted.
         EXPECT_EQ(f.Rv("opened"), "<unset>");
         // The keys build 1908, drop the 8, then add two sevens, giving 19077. Enter must refuse
         // it, although the code 1907 is its beginning.
         for (const char* k : {"1", "9", "0", "8", "backspace", "7", "7", "enter"}) pop->pad->Click(k);
         EXPECT_EQ(f.Rv("opened"), "<unset>");  // 19077 is not the code; the pad stays
         // A refused code stays typed in. One backspace turns 19077 into 1907, so the next enter
         // accepts it without the other digits being entered again.
         pop->pad->Click("backspace");
         pop->pad->Click("enter");
         EXPECT_EQ(f.Rv("opened"), "yes");
         EXPECT_EQ(f.L().condition, 0);
         EXPECT_EQ(f.PopUp<LockerPop>(), nullptr);
       }},
      {"lock and kss: the line stays while the pad waits and after the pad is left", Area(2),
       "map rv opened yes lock pin_1 1907 kss", ACTION, nullptr,
       [](F& f) {
         EXPECT_NE(f.PopUp<LockerPop>(), nullptr);
         // kss has to wait with the command. Cleared when the pad opened, the line would be lost
         // to a player who leaves the pad without the code.
         EXPECT_EQ(f.Tr(2)->on_action, "map rv opened yes lock pin_1 1907 kss");
         f.L().BackButton();  // the back key leaves the pad
         EXPECT_EQ(f.PopUp<LockerPop>(), nullptr);
         EXPECT_EQ(f.L().condition, 0);
         EXPECT_EQ(f.Rv("opened"), "<unset>");
         EXPECT_EQ(f.Tr(2)->on_action, "map rv opened yes lock pin_1 1907 kss");  // lockable again
       }},
      {"lock and kss: the line goes once the code is accepted", Area(2), "map rv opened yes lock pin_1 1907 kss", ACTION,
       nullptr,
       [](F& f) {
         auto pop = f.PopUp<LockerPop>();
         ASSERT_NE(pop, nullptr);
         for (const char* k : {"1", "9", "0", "7", "enter"}) pop->pad->Click(k);
         EXPECT_EQ(f.Rv("opened"), "yes");
         // The accepted code runs the delayed line and then its kss, so the event is emptied at
         // this point and no earlier.
         EXPECT_EQ(f.Tr(2)->on_action, "");
       }},
      {"a lock code of six digits is rejected: no pad, no pause, no run", Area(2),
       "map rv opened yes lock pin_1 123456", ACTION, nullptr,
       [](F& f) {
         // The length is checked before a pad is made: 123456 has six digits and the limit is
         // five. So neither the pad nor the pause ever starts, and the guarded command does not
         // run as if it were unlocked.
         EXPECT_EQ(f.PopUp<LockerPop>(), nullptr);
         EXPECT_EQ(f.L().condition, 0);
         EXPECT_EQ(f.Rv("opened"), "<unset>");
         EXPECT_EQ(f.Logged("Bad lock code (one to five digits) in script line"), 1);
       }},
      {"a lock code that is not digits is rejected", Area(2), "map rv opened yes lock pin_1 12a", ACTION, nullptr,
       [](F& f) {
         EXPECT_EQ(f.L().condition, 0);
         EXPECT_EQ(f.Rv("opened"), "<unset>");
         EXPECT_EQ(f.Logged("Bad lock code"), 1);
       }},
      {"a pad without pictures is logged and dropped, the round not paused", Area(2),
       "map rv opened yes lock nopad 12 kss", ACTION, nullptr,
       [](F& f) {
         // The pause depends on the pad being there. Paused without one, the round would show no
         // pad through which to resume it.
         EXPECT_EQ(f.L().condition, 0);
         EXPECT_EQ(f.PopUp<LockerPop>(), nullptr);
         EXPECT_EQ(f.Rv("opened"), "<unset>");
         // Nothing ran, so kss leaves the line in place, just as with a pad that is left early.
         EXPECT_EQ(f.Tr(2)->on_action, "map rv opened yes lock nopad 12 kss");
         EXPECT_EQ(f.Logged("Missing PIN pad picture textures/lockers/nopad/back.png"), 1);
       }},
      {"a pad folder that leaves its folder counts as missing", Area(2), "map rv opened yes lock ../pin_1 12", ACTION,
       nullptr,
       [](F& f) {
         EXPECT_EQ(f.L().condition, 0);
         // The name itself is refused, with its own message in place of the missing-picture one,
         // even though pin_1 is a pad that exists.
         EXPECT_EQ(f.Logged("PIN pad folder is not a plain name: ../pin_1"), 1);
       }},
      {"\"Win\" is not \"win\"", Area(2), "map Win", TOUCH, nullptr, [](F& f) { EXPECT_EQ(f.L().condition, 0); }},

      // The map command table
      {"bonus: the kind of slot 13 at the unit, then the unit dies", Unit_("gun"), "map bonus", TOUCH,
       [](F& f) { f.U("gun")->data.Set(Data::BONUS, 2); },
       [](F& f) {
         // The slot value 2 is passed on as the bonus kind, with the unit's point. The order
         // matters: the bonus is given first, while the unit is still there to supply the point.
         EXPECT_EQ(f.calls, (std::vector<std::string>{"Bonus 2 300 100", "KillUnit gun"}));
       }},
      {"bonus: two contacts in one frame take it once", Unit_("gun"), "map bonus", TOUCH,
       [](F& f) {
         f.U("gun")->data.Set(Data::BONUS, 3);
         // This stub only records the call and leaves the unit in the room, so the row's own run
         // meets the same unit again. The expected list still holds one Bonus and one KillUnit:
         // the bonus must count as taken at the first contact, not when the unit disappears.
         NotYetBuilt::ops.KillUnit = [&f](const UnitPtr& u) { f.calls.push_back("KillUnit " + u->name); };  // dies later
         f.Run(f.U("gun"), "map bonus");
       },
       [](F& f) { EXPECT_EQ(f.calls, (std::vector<std::string>{"Bonus 3 300 100", "KillUnit gun"})); }},
      {"weapon: the hero gets the gun", Nobody(), "map weapon rapider", TEXT, nullptr,
       [](F& f) { EXPECT_EQ(f.Hero()->w->weapon->name, "rapider"); }},
      {"weapon: a gun the catalogue lacks gives back the one held", Nobody(), "map weapon nosuchgun", TEXT,
       [](F& f) { f.Hero()->w = std::make_shared<FieldWeapon>("lgun"); },
       [](F& f) { EXPECT_EQ(f.Hero()->w->weapon->name, "lgun"); }},
      {"weapon: not while riding", Nobody(), "map weapon rapider", TEXT,
       [](F& f) {
         f.Hero()->w = nullptr;
         // An on_action of \"this transport\" is what makes the hero count as riding in these
         // rows. w is emptied first so that any gun handed out would show.
         f.Hero()->on_action = "this transport";
       },
       [](F& f) { EXPECT_EQ(f.Hero()->w, nullptr); }},
      {"win", Area(2), "map win", TOUCH, nullptr, [](F& f) { EXPECT_EQ(f.L().condition, 2); }},
      {"lose", Area(2), "map lose", TOUCH, nullptr,
       [](F& f) {
         EXPECT_EQ(f.L().condition, 2);
         EXPECT_NE(f.PopUp<DeathScreen>(), nullptr);
       }},
      {"winpoint: an area over the tile's cell whose action wins", TileAt(20, 5, 2), "map winpoint", TOUCH, nullptr,
       [](F& f) {
         // A new area is appended to the room, so the last entry is the one the command made.
         const TriggerPtr& t = f.Main().triggers.back();
         EXPECT_EQ(t->on_action, "map win");
         // The cell's corner and size, not its centre: 20 * 16 = 320 and 5 * 16 = 80, with 16 by
         // 16 pixels.
         EXPECT_EQ((MapRect{t->x, t->y, double(t->width), double(t->height)}), (MapRect{320, 80, 16, 16}));
       }},
      {"pop bs: the long phrase of the key in lower case over the paused round", Area(2), "map pop bs DOOR_NOTE", TOUCH,
       nullptr,
       [](F& f) {
         auto pop = f.PopUp<BigString>();
         ASSERT_NE(pop, nullptr);
         // The line asks for DOOR_NOTE. The key is put in lower case before the lookup, so the
         // case used in a script does not matter.
         EXPECT_EQ(pop->key, "door_note");
         EXPECT_EQ(pop->text.rfind("The door to the cellar", 0), 0u);
         EXPECT_EQ(f.L().condition, 1);
       }},
      {"pop g with dae: paused, the area gone once", Area(2), "map pop g x dae", TOUCH, nullptr,
       [](F& f) {
         EXPECT_EQ(f.L().condition, 1);
         EXPECT_EQ(f.Main().triggers.size(), 8u);  // 9 with the checkpoint's area, less this one
         // Index 2 now finds the area that was at index 3, the one numbered 5. This proves that
         // the touched area went and not a neighbour.
         EXPECT_EQ(f.Tr(2)->unic, 5);
       }},
      {"pop of an unknown kind shows nothing and does not pause", Area(2), "map pop nope x", TOUCH, nullptr,
       [](F& f) {
         EXPECT_EQ(f.L().condition, 0);
         EXPECT_EQ(f.Logged("Unknown pop-up \"nope\""), 1);
       }},
      {"chekpoint placed at round start: cell centre, its area, the floor under it locked", Nobody(), "", TEXT, nullptr,
       [](F& f) {
         UnitPtr post = f.U("chekpoint");
         EXPECT_EQ(post->x, 104);
         EXPECT_EQ(post->y, 176);
         EXPECT_EQ(post->data.Num(Data::CONDITION), 0);
         const TriggerPtr& area = f.Main().triggers.back();
         // The area is 32 by 32 around 104, 184, so it spans x 88 to 120 and y 168 to 200.
         EXPECT_EQ((MapRect{area->x, area->y, double(area->width), double(area->height)}), (MapRect{88, 168, 32, 32}));
         EXPECT_EQ(area->on_player_touch, "map chekpoint");
         EXPECT_FALSE(area->pop);
         // The area keeps the id of its post, which ties the two together: the touch is scripted
         // on the area, while the state to change is on the post.
         EXPECT_EQ(area->data.Num(Data::HEAD), post->id);
         // x 88 to 120 touches columns 5, 6 and 7, and the bottom edge at 200 lies in row 12.
         // These three tiles get hp_basic 0 and can no longer be destroyed; column 4 ends at x 80
         // and stays as it was.
         for (int x : {5, 6, 7}) EXPECT_EQ(f.Tile(x, 12, 4)->hp_basic, 0) << x;
         EXPECT_GT(f.Tile(4, 12, 4)->hp_basic, 0);
       }},
      {"chekpoint touched twice: moved, healed, lit once", Nobody(), "", TEXT,
       [](F& f) {
         // The pointer is kept because the first touch takes the area out of the room. The second
         // run needs the same area, and the last entry of the list would by then be another one.
         TriggerPtr area = f.Main().triggers.back();
         // Lowered first, since a hero already at full hit points would not show the healing.
         Game::uman->Hero(0)->unit->hp = 3;
         f.Run(area, "map chekpoint", "on_player_touch");
         f.Run(area, "map chekpoint", "on_player_touch");
       },
       [](F& f) {
         EXPECT_EQ(f.Logged("[ChekPointActiovation] ChekPointActivation"), 1);
         EXPECT_EQ(Game::uman->ch_room, "main");
         EXPECT_EQ(Game::uman->ch_x, 104);
         // The hero's return point is the area's centre, 168 + 16 = 184, not the post's own y of
         // 176.
         EXPECT_EQ(Game::uman->ch_y, 184);
         EXPECT_EQ(f.Main().triggers.size(), 8u);
         EXPECT_DOUBLE_EQ(f.U("chekpoint")->data.Num(Data::CONDITION), 0.1);
         // Both touches together leave one light. ASSERT stops this check before the reads of
         // index 0 below if there is none.
         ASSERT_EQ(f.Main().lights.size(), 1u);
         EXPECT_EQ(f.Main().lights[0]->color, 0xFFA3A3u);
         EXPECT_EQ(f.Main().lights[0]->y, 172);
         EXPECT_DOUBLE_EQ(f.Main().lights[0]->data.Num(Data::ROTATION), 0.05);
         const Unit& first = *Game::uman->Hero(0)->unit;
         EXPECT_EQ(first.hp, first.hp_basic);
       }},
      {"test", Nobody(), "map test", TEXT, nullptr, [](F& f) { EXPECT_EQ(f.Logged("[***TEST***] Its works!"), 1); }},
      {"call: both areas of the number, the later one first", Nobody(), "map call 1", TEXT, nullptr,
       [](F& f) {
         EXPECT_EQ(f.Rv("both"), "yes");
         EXPECT_TRUE(f.L().triggers_logic->waiters.empty());
       }},
      {"call: a number whose areas are in another room waits for that room", Nobody(), "map call 2 1", TEXT, nullptr,
       [](F& f) {
         // Number 1 has areas in this room and runs at once; only 2 is kept waiting. Entering the
         // cave then runs the waiting call and takes it off the list.
         EXPECT_EQ(f.L().triggers_logic->waiters, std::vector<int>{2});
         EXPECT_EQ(f.Rv("cave"), "<unset>");
         f.r.Round().SwitchRoom("cave", 0, 0);
         EXPECT_EQ(f.Rv("cave"), "yes");
         EXPECT_TRUE(f.L().triggers_logic->waiters.empty());
       }},
      {"call: a lock's words are no call numbers, also where the lock is not honoured", Nobody(),
       "map call 2 lock pin_1 1907", TEXT, nullptr,
       [](F& f) { EXPECT_EQ(f.L().triggers_logic->waiters, std::vector<int>{2}); }},
      {"call: an area that calls its own number runs once", Nobody(), "map call 5", TEXT, nullptr,
       [](F& f) {
         EXPECT_EQ(f.Tr(3)->on_call, "");  // its kss ran: the run ended well
         EXPECT_TRUE(f.L().triggers_logic->waiters.empty());
         // The self-call has to be stopped because the area is already running, not by the nesting
         // cap. Reaching the cap would end the run as a failure, and the kss checked above would
         // not have happened.
         EXPECT_EQ(f.Logged("nest too deep"), 0);
       }},
      {"call: two areas that call each other run once each", Nobody(), "map call 6", TEXT, nullptr,
       [](F& f) {
         // Each area's own kss clears its on_call after a good run, so both being empty shows that
         // both ran to their end although each called the other.
         EXPECT_EQ(f.Tr(4)->on_call, "");
         EXPECT_EQ(f.Tr(5)->on_call, "");
         EXPECT_TRUE(f.L().triggers_logic->waiters.empty());
       }},
      {"game: the landing game over the paused round", Nobody(), "map game landing 3 4", TEXT, nullptr,
       [](F& f) {
         EXPECT_NE(Game::microgame, nullptr);
         EXPECT_EQ(f.L().condition, 1);
       }},
      {"game needs exactly three words", Nobody(), "map game landing 3", TEXT, nullptr,
       [](F& f) {
         // \"landing 3\" is two words. The count is checked before the game is made, so a short
         // line neither starts a game nor pauses.
         EXPECT_EQ(Game::microgame, nullptr);
         EXPECT_EQ(f.L().condition, 0);
         EXPECT_EQ(f.Logged("Too few words for \"game\""), 1);
       }},
      {"info: the picture of word 1 over the paused round", Area(2), "map info door_hint", TOUCH, nullptr,
       [](F& f) {
         auto pop = f.PopUp<PicturePop>();
         ASSERT_NE(pop, nullptr);
         EXPECT_EQ(pop->picture->picture->width, 64);
         EXPECT_EQ(f.L().condition, 1);
       }},
      {"info: the object's own script names the picture", TileAt(20, 5, 2), "this info rita", TOUCH,
       [](F& f) { f.Tile(20, 5, 2)->script = "door_hint"; },
       [](F& f) { EXPECT_NE(f.PopUp<PicturePop>(), nullptr); }},
      {"info: a missing picture shows nothing and does not pause", Area(2), "map info rita", TOUCH, nullptr,
       [](F& f) {
         // The missing rita picture also gives the row above its meaning: there the word is rita
         // too, so the picture shown can only have come from the tile's script.
         EXPECT_EQ(f.PopUp<PicturePop>(), nullptr);
         EXPECT_EQ(f.L().condition, 0);
       }},
      {"info: a name that leaves the folder never reaches the disk", Area(2), "map info ../infos/door_hint", TOUCH,
       nullptr,
       [](F& f) {
         // The path leads to a picture that does exist under its plain name. Only the check of the
         // name can refuse it, which is what the message shows.
         EXPECT_EQ(f.L().condition, 0);
         EXPECT_EQ(f.Logged("Info picture is not a plain name: ../infos/door_hint"), 1);
       }},
      {"fake player mushroom: a hostile glowing copy at the area's centre", Area(2), "map fake player mushroom", TOUCH,
       nullptr,
       [](F& f) {
         UnitPtr copy = f.Main().units.back();
         // The centre of the area: 200 + 32 and 160 + 32.
         EXPECT_EQ(copy->x, 232);
         EXPECT_EQ(copy->y, 192);
         EXPECT_EQ(copy->team_id, Teams::BAD);
         EXPECT_EQ(copy->hp, 1);
         EXPECT_EQ(copy->on_frame_ID, 1004);
         EXPECT_EQ(copy->light, "0:0xacfff9::1:0:2:3");
         // The copy must not carry over the hero's data slots; it starts with none.
         EXPECT_TRUE(copy->data.Empty());
       }},
      {"shop: the weapon shop over the paused round", Area(2), "map shop", TOUCH, nullptr,
       [](F& f) {
         EXPECT_NE(f.PopUp<CallweaponShop>(), nullptr);
         EXPECT_EQ(f.L().condition, 1);
       }},
      {"map: the room's map with the walls and the object's cell", Unit_("zombie"), "map map", TOUCH, nullptr,
       [](F& f) {
         auto pop = f.PopUp<PicturePop>();
         ASSERT_NE(pop, nullptr);
         const Picture& p = *pop->picture->picture;
         // One pixel stands for one cell, and the picture is cut to the walls' extent plus 2
         // pixels on each side.
         EXPECT_EQ(p.width, 13 + 4);  // wall columns 0 to 12 and a border of 2
         EXPECT_EQ(p.height, 3 + 4);  // rows 12 to 14
         // Pixel = cell - first wall cell + 2. So 2, 2 is the wall cell 0, 12, and 3, 3 on the
         // next line is cell 1, 13, which has the colour of open space.
         EXPECT_EQ(p.GetPixel32(2, 2), 0xFF877760u);
         EXPECT_EQ(p.GetPixel32(3, 3), 0xFFDCC5A2u);
         // Column 13 - 0 + 2 = 15 and row 11 - 12 + 2 = 1. The object stands outside the walls'
         // extent, yet its mark still fits into the border.
         EXPECT_EQ(p.GetPixel32(15, 1), 0xFFDB5126u);  // the zombie at cell 13, 11
         EXPECT_EQ(f.L().condition, 1);
       }},
      {"script kill 1: the riding player's vehicle loses its hit points", Area(2), "map script kill 1", TOUCH,
       [](F& f) { f.Hero()->on_action = "this transport"; }, [](F& f) { EXPECT_EQ(f.Hero()->hp, 0); }},
      {"script elevator: the waiting lifts in the area move on", Area(2), "map script elevator", TOUCH,
       [](F& f) {
         UnitPtr lift = f.U("lift");
         // Moved inside the area, which covers x 200 to 264 and y 160 to 224; the command only
         // reaches units found in that rectangle.
         lift->x = 230;
         lift->y = 170;
         lift->tag_id = Tags::ELEVATOR;
         // 112 is the state of a lift that waits. Moving on takes it to 111 and calls for the next
         // point; a lift in another state is not set up here.
         lift->iq = 112;
       },
       [](F& f) {
         EXPECT_EQ(f.U("lift")->iq, 111);
         EXPECT_TRUE(f.Did("GetUnitsInRect 200 160 64 64 full"));
         EXPECT_TRUE(f.Did("MoveKinToNextPoint lift"));
       }},
      {"script opendoor: the doors in the area run their on_call", Area(2), "map script opendoor", TOUCH,
       [](F& f) {
         UnitPtr lift = f.U("lift");
         lift->x = 230;
         lift->y = 170;
         lift->tag_id = Tags::ELEVATOR;
         lift->on_call = "map rv door open";
         // Comes last because the body takes its position from the x and y set above.
         GiveBody(lift);
       },
       [](F& f) { EXPECT_EQ(f.Rv("door"), "open"); }},
      {"script player_to_transport: into the vehicle standing in the area", Area(2), "map script player_to_transport",
       TOUCH,
       [](F& f) {
         f.U("jeep")->x = 210;
         f.U("jeep")->y = 170;
         // This action line marks the unit as a vehicle. The hero's own line is left alone, so he
         // counts as on foot.
         f.U("jeep")->on_action = "this transport";
       },
       [](F& f) { EXPECT_EQ(f.calls, std::vector<std::string>{"ToTransport jeep"}); }},
      {"script break_floor: the floor under the player in three columns", Area(2), "map script break_floor", TOUCH,
       [](F& f) {
         // x 90 is in column 5 and y 150 in row 9, so the search goes down to the floor at row 12,
         // in columns 4 to 6.
         f.Hero()->x = 90;
         f.Hero()->y = 150;
       },
       [](F& f) {
         // Columns go from left to right. The middle one loses rows 12 to 14, the side ones only
         // row 12.
         EXPECT_EQ(f.calls, (std::vector<std::string>{"KillMapBit 4 12 bridge", "KillMapBit 5 12 bridge",
                                                      "KillMapBit 5 13 bridge", "KillMapBit 5 14 bridge",
                                                      "KillMapBit 6 12 bridge"}));
       }},
      {"script break_floor: no floor within 20 rows breaks nothing", Area(2), "map script break_floor", TOUCH,
       [](F& f) {
         f.Hero()->x = 90;
         // About 25 rows above the floor at row 12, past the limit of 20, so the search ends
         // without a tile.
         f.Hero()->y = -200;
       },
       [](F& f) { EXPECT_TRUE(f.calls.empty()); }},
      {"blow without words: power 32 at the target", Area(2), "map blow", TOUCH, nullptr,
       [](F& f) { EXPECT_EQ(f.calls, std::vector<std::string>{"Blow 32 200 160"}); }},
      {"blow with a power, at a tile's cell centre", TileAt(20, 5, 2), "map blow 12.9", TOUCH, nullptr,
       [](F& f) { EXPECT_EQ(f.calls, std::vector<std::string>{"Blow 12 328 88"}); }},
      {"blow with a bad number does nothing", Area(2), "map blow hard", TOUCH, nullptr,
       [](F& f) { EXPECT_TRUE(f.calls.empty()); }},
      {"fx sparks: a round burst of five chips of length 4", Area(2), "map fx sparks", TOUCH, nullptr,
       [](F& f) { EXPECT_EQ(f.calls, std::vector<std::string>{"AddChipRound 200 160 0 5 4"}); }},
      {"lock: every tile of the room", Area(2), "map lock", TOUCH, nullptr,
       [](F& f) {
         // Two tiles of different layers, 4 and 2, stand for the whole room. hp_basic 0 is what
         // makes a tile or unit indestructible, as the kill rows show.
         EXPECT_EQ(f.Tile(0, 12, 4)->hp_basic, 0);
         EXPECT_EQ(f.Tile(20, 5, 2)->hp_basic, 0);
       }},
      {"lock with a word: the tile at the object's own cell only", TileAt(1, 12, 4), "map lock under", TOUCH, nullptr,
       [](F& f) {
         EXPECT_EQ(f.Tile(1, 12, 4)->hp_basic, 0);
         // The neighbour keeps its hit points: with any word after lock only the holder's own cell
         // is changed.
         EXPECT_GT(f.Tile(2, 12, 4)->hp_basic, 0);
       }},
      {"trap with a first delay cut to whole seconds", Area(2), "map trap fire 1.5 0.5", TOUCH, nullptr,
       [](F& f) {
         const TriggerPtr& t = f.Tr(2);
         EXPECT_EQ(t->on_frame_ID, 104);
         EXPECT_EQ(t->data.Get(Data::TRAP_TYPE).Text(), "fire");
         // The first number is the trap's interval and keeps its fraction. Only the second, the
         // delay before the first shot, is cut to whole seconds: 0.5 becomes 0 in on_timer.
         // Without it on_timer stays at -1, as the next row expects.
         EXPECT_DOUBLE_EQ(t->data.Num(Data::TRAP_TIMER), 1.5);
         EXPECT_EQ(t->on_timer, 0);
       }},
      {"trap without a delay keeps the timer", Area(2), "map trap fire 1", TOUCH, nullptr,
       [](F& f) { EXPECT_EQ(f.Tr(2)->on_timer, -1); }},
      {"goto a room, coordinates cut to whole pixels, dae after them ignored", Nobody(), "map goto cave 87.8 262.2 dae",
       TEXT, nullptr,
       [](F& f) {
         RoundDigest d = f.r.Digest();
         EXPECT_EQ(d.room, "cave");
         // The fraction is dropped, not rounded: 87.8 gives 87, where rounding would give 88.
         EXPECT_EQ(d.hero_x, 87);
         EXPECT_EQ(d.hero_y, 262);
       }},
      {"goto with two numbers moves within the room", Nobody(), "map goto 40 50", TEXT, nullptr,
       [](F& f) {
         RoundDigest d = f.r.Digest();
         EXPECT_EQ(d.room, "main");
         EXPECT_EQ(d.hero_x, 40);
         EXPECT_EQ(d.hero_y, 50);
         EXPECT_EQ(f.Logged("Now room is"), 0);  // no room switch ran
       }},
      {"goto a room that is not there only logs", Nobody(), "map goto attic 1 2", TEXT, nullptr,
       [](F& f) {
         EXPECT_EQ(f.r.Digest().room, "main");
         EXPECT_EQ(f.Logged("[MTP] Room attic DNE"), 1);
       }},
      {"waypoint: the tile's script is its number, the cell centre its point", TileAt(20, 5, 2), "map waypoint", TOUCH,
       nullptr,
       [](F& f) {
         ASSERT_EQ(f.Main().waypoints.size(), 1u);
         // The id is read from the tile's script, which holds 7 in the fixture; the line itself
         // carries no number.
         EXPECT_EQ(f.Main().waypoints[0].id, 7);
         EXPECT_EQ(f.Main().waypoints[0].x, 328);
         EXPECT_EQ(f.Main().waypoints[0].y, 88);
       }},
      {"add light at a tile's pivot point, the preset's rotation kept", TileAt(20, 5, 2),
       "map add light 0:0x99ff00::1:0.4:2:2:90", TOUCH, nullptr,
       [](F& f) {
         ASSERT_EQ(f.Main().lights.size(), 1u);
         // A reference to the light itself, not to its place in the list. It stays good when the
         // second light below makes the list grow, so its rotation can still be read at the end.
         const Light& l = *f.Main().lights[0];
         EXPECT_EQ(l.color, 0x99FF00u);
         // A tile's light sits at the picture's pivot and not at the cell's centre. For this 32 by
         // 48 bit that is 16 and 24 pixels in, giving 336, 104 instead of 328, 88.
         EXPECT_EQ(l.x, 320 + 16);  // the cell and the pivot of the 32 x 48 bit
         EXPECT_EQ(l.y, 80 + 24);
         f.Run(f.Tile(3, 12, 4), "map add light 0:0x99ff00::1:0.4:2:2", "on_touch");
         ASSERT_EQ(f.Main().lights.size(), 2u);
         EXPECT_EQ(f.Main().lights[1]->x, 56);  // a 16-pixel bit's pivot: the cell's centre
         EXPECT_EQ(f.Main().lights[1]->y, 200);
         // The last field of the first preset, 90, is in degrees and is stored in radians. The
         // second preset leaves that field out.
         EXPECT_NEAR(l.rotation, PI / 2, 1e-9);
       }},
      {"add bit from a tile: its own pack, its cell, layer 2", TileAt(20, 5, 2), "map add bit redb", TOUCH, nullptr,
       [](F& f) { EXPECT_EQ(f.calls, std::vector<std::string>{"AddMapBit 20 5 2 grf.redb"}); }},
      {"add unit from a unit", Unit_("zombie"), "map add unit slav", TOUCH, nullptr,
       [](F& f) { EXPECT_EQ(f.calls, std::vector<std::string>{"AddUnitLIST slav 220 180 0"}); }},
      {"add unit from an area does nothing", Area(2), "map add unit slav", TOUCH, nullptr,
       [](F& f) { EXPECT_TRUE(f.calls.empty()); }},
      {"kill bits: the layer-4 tiles under the area", Area(2), "map kill bits", TOUCH, nullptr,
       [](F& f) { EXPECT_EQ(f.calls, std::vector<std::string>{"KillMapBit 12 12 bridge"}); }},
      {"kill units: destructible units inside the body, not the player's", Area(2), "map kill units", TOUCH,
       [](F& f) {
         // An area's x and y are its corner, so its box starts at 0, 0. The boxes made by GiveBody
         // are centred instead.
         f.Tr(2)->f_body = PhysBody::Make(BodyKind::STATIC);
         f.Tr(2)->f_body->AddBox(PhysRect{0, 0, 64, 64});
         f.Tr(2)->f_body->SetPosition({200, 160});
       },
       [](F& f) {
         EXPECT_EQ(f.U("zombie", 0)->hp, 0);
         // The second zombie stands at x 264, exactly on the right edge of 200 + 64, and is not
         // counted as inside.
         EXPECT_GT(f.U("zombie", 1)->hp, 0);
       }},
      {"kill units without a body kills nothing", Area(2), "map kill units", TOUCH, nullptr,
       [](F& f) {
         EXPECT_GT(f.U("zombie")->hp, 0);
         EXPECT_TRUE(f.calls.empty());
       }},
      {"kill lights: the lights standing in the area", Area(2), "map kill lights", TOUCH,
       [](F& f) {
         f.Main().lights.push_back(std::make_shared<Light>(0, 210, 170, 0));
         // On the right edge, 200 + 64 = 264. The edge is left out, so this light must survive
         // while the one at 210 goes.
         f.Main().lights.push_back(std::make_shared<Light>(0, 264, 170, 0));
       },
       [](F& f) {
         ASSERT_EQ(f.Main().lights.size(), 1u);
         EXPECT_EQ(f.Main().lights[0]->x, 264);
       }},
      {"start: the checkpoint at a tile's cell centre", TileAt(20, 5, 2), "map start", TOUCH, nullptr,
       [](F& f) {
         EXPECT_EQ(Game::uman->ch_room, "main");
         EXPECT_EQ(Game::uman->ch_x, 328);
         EXPECT_EQ(Game::uman->ch_y, 88);
       }},
      {"igc lives on after a restart", Nobody(), "map igc seen 1", TEXT, nullptr,
       [](F& f) {
         // Starts the round again within the same fixture. Round variables belong to the round and
         // vanish, as the next row shows, while IGC values are kept outside it.
         f.r.Round().RunRound();
         EXPECT_EQ(Gh::IGC["seen"], "1");
       }},
      {"rv is gone after a restart", Nobody(), "map rv door open", TEXT, nullptr,
       [](F& f) {
         EXPECT_EQ(f.Rv("door"), "open");
         f.r.Round().RunRound();
         EXPECT_EQ(f.Rv("door"), "<unset>");
       }},
      {"if: a round variable set to \"0\" passes", Area(2), "map if $door map rv passed yes", TOUCH,
       [](F& f) { f.L().round_vars["door"] = "0"; }, [](F& f) { EXPECT_EQ(f.Rv("passed"), "yes"); }},
      {"if: an unset name fails, an IGC name passes, tests anywhere", Area(2), "map if #seen map $never rv passed yes",
       TOUCH, [](F& f) { Gh::IGC["seen"] = "x"; }, [](F& f) { EXPECT_EQ(f.Rv("passed"), "<unset>"); }},
      {"if: tests between the words are taken out of the line", Area(2), "map if map #seen rv passed yes", TOUCH,
       [](F& f) { Gh::IGC["seen"] = "x"; }, [](F& f) { EXPECT_EQ(f.Rv("passed"), "yes"); }},
      {"if: the goto it runs gets room, x and y", Area(2), "map if $door map goto cave 87.8 262.2", TOUCH,
       [](F& f) { f.L().round_vars["door"] = "open"; },
       [](F& f) {
         // The word if and the test are removed before the rest runs, so goto sees its usual three
         // arguments and cuts 87.8 to 87 as it does when called directly.
         EXPECT_EQ(f.r.Digest().room, "cave");
         EXPECT_EQ(f.r.Digest().hero_x, 87);
       }},
      {"if: a remaining \"win\" is a rejected line; two characters run nothing", Area(2), "map if $door win", TOUCH,
       [](F& f) {
         f.L().round_vars["door"] = "open";
         // The remainder \"wi\" has two characters and is dropped without a log entry, while the
         // row's own line leaves \"win\", which is long enough to be tried and rejected as a
         // one-word line.
         f.Run(f.Tr(2), "map if $door wi");
       },
       [](F& f) {
         EXPECT_EQ(f.LoggedLine("[MakeOnsCommand] Incorrect script line: win"), 1);
         // Logged also finds parts of a line, and \"wi\" is the beginning of \"win\". The count is
         // therefore 1 and not 0; a separate entry for \"wi\" would make it 2.
         EXPECT_EQ(f.Logged("Incorrect script line: wi"), 1);  // only the "win" line
         EXPECT_EQ(f.L().condition, 0);
       }},
      {"set backspeed adds up; without a value it stays", TileAt(20, 5, 2), "map set backspeed -2", TOUCH,
       [](F& f) {
         // The runs add up in order: 5 here, no change from the line without a value, then -2 from
         // the row itself, which leaves 3.
         f.Run(f.Tile(20, 5, 2), "map set backspeed 5");
         f.Run(f.Tile(20, 5, 2), "map set backspeed");
       },
       [](F& f) { EXPECT_EQ(f.Main().back_speed, 3); }},
      {"set toplimit, camfocus, horizont, waterlevel from the tile's cell", TileAt(20, 5, 2), "map set toplimit", TOUCH,
       [](F& f) {
         for (const char* k : {"map set camfocus", "map set horizont", "map set waterlevel"}) f.Run(f.Tile(20, 5, 2), k);
       },
       [](F& f) {
         // The top limit is the upper edge of the cell, 5 * 16 = 80. The other three settings use
         // the cell's centre, 80 + 8 = 88.
         EXPECT_EQ(f.Main().min_y, 80);
         EXPECT_EQ(*f.Main().cam_focus, (MapPoint{328, 88}));
         EXPECT_EQ(f.Main().horizont, 88);
         EXPECT_EQ(f.Main().water_level, 88);
       }},
      {"unit: a this line on every unit of the area, right edge left out", Area(2), "map unit kill", TOUCH, nullptr,
       [](F& f) {
         EXPECT_EQ(f.U("zombie", 0)->hp, 0);
         EXPECT_GT(f.U("zombie", 1)->hp, 0);
       }},

      // The object command table
      {"convert to_trigger: the tile's action and touch lines on an area over the bit", TileAt(20, 5, 2),
       "this convert to_trigger", TOUCH,
       [](F& f) {
         f.Tile(20, 5, 2)->on_action = "map win";
         // Present only to show that it is not carried over: the new area must start with an empty
         // on_load.
         f.Tile(20, 5, 2)->on_load = "map lose";
       },
       [](F& f) {
         const TriggerPtr& t = f.Main().triggers.back();
         EXPECT_EQ(t->on_action, "map win");
         // The area takes over the very line that made it, because Run had put that line in the
         // tile's on_touch.
         EXPECT_EQ(t->on_touch, "this convert to_trigger");
         EXPECT_EQ(t->on_load, "");
         EXPECT_EQ(t->x, 320);
         // The tile is not used up by the conversion; it stays in the room beside its new area.
         EXPECT_NE(f.Tile(20, 5, 2), nullptr);
       }},
      {"convert to_unit: a free unit with the tile's picture and hit points", TileAt(3, 12, 4), "this convert to_unit",
       TOUCH, nullptr,
       [](F& f) {
         // The unit's name is built from column, row and layer, and its point is the cell's
         // centre, 3 * 16 + 8 and 12 * 16 + 8. ASSERT guards the reads below, since without a new
         // unit the last one in the list would be some other unit.
         ASSERT_EQ(f.calls, std::vector<std::string>{"SetUnit gu_3_12_4 56 200"});
         UnitPtr u = f.Main().units.back();
         EXPECT_EQ(u->visual_type, "forced");
         EXPECT_TRUE(u->force_texture);
         EXPECT_EQ(u->hp_basic, f.Tile(3, 12, 4)->hp_basic);
         EXPECT_GT(u->hp_basic, 0);
         EXPECT_EQ(u->texture.rfind("b", 0), 0u);
       }},
      {"elevator: a waiting lift moves on", Unit_("lift"), "this elevator", TOUCH,
       [](F& f) {
         f.U("lift")->tag_id = Tags::ELEVATOR;
         f.U("lift")->iq = 112;
       },
       [](F& f) {
         EXPECT_EQ(f.U("lift")->iq, 111);
         EXPECT_EQ(f.calls, std::vector<std::string>{"MoveKinToNextPoint lift"});
       }},
      {"kill force kills an indestructible unit whatever its hit points", Unit_("zombie"), "this kill force", TOUCH,
       [](F& f) {
         // hp_basic 0 makes the unit indestructible even though hp is 100. The second zombie is
         // killed by the plain form as a comparison.
         f.U("zombie")->hp_basic = 0;
         f.U("zombie")->hp = 100;
         f.Run(f.U("zombie", 1), "this kill");
       },
       [](F& f) {
         // force first gives the unit an hp_basic of 1, which makes it destructible, and then
         // takes its hp to 0.
         EXPECT_EQ(f.U("zombie")->hp_basic, 1);
         EXPECT_EQ(f.U("zombie")->hp, 0);
         EXPECT_EQ(f.U("zombie", 1)->hp, 0);
       }},
      {"kill alone leaves an indestructible unit alone", Unit_("zombie"), "this kill", TOUCH,
       [](F& f) {
         f.U("zombie")->hp_basic = 0;
         f.U("zombie")->hp = 100;
       },
       [](F& f) {
         EXPECT_EQ(f.U("zombie")->hp_basic, 0);
         EXPECT_EQ(f.U("zombie")->hp, 100);
       }},
      {"transport: this gets in, that does not", Unit_("jeep"), "this transport", TOUCH,
       [](F& f) { f.Run(f.U("jeep"), "that transport", "on_touch", f.U("jeep")); },
       [](F& f) { EXPECT_EQ(f.calls, std::vector<std::string>{"ToTransport jeep"}); }},
      {"switch, but not a waiter", Unit_("button"), "this switch", ACTION,
       [](F& f) {
         // 107 is the state that excludes a unit from switching. The zombie's run must add nothing
         // to the calls, so that only the button's is left.
         f.U("zombie")->iq = 107;
         f.Run(f.U("zombie"), "this switch");
       },
       [](F& f) { EXPECT_EQ(f.calls, std::vector<std::string>{"Switch button"}); }},
      {"switch_light flips", Unit_("zombie"), "this switch_light", TOUCH, nullptr,
       [](F& f) { EXPECT_FALSE(f.U("zombie")->light_on); }},
      {"bonus: a drop at the body, a blow of 32, hp 0", Unit_("zombie"), "this bonus whatever", TOUCH,
       [](F& f) { GiveBody(f.U("zombie")); },
       [](F& f) {
         ASSERT_EQ(f.calls.size(), 2u);
         EXPECT_EQ(f.calls[0].rfind("SetUnit ", 0), 0u);
         // Only the place of the drop is compared; the name in front of it is left open.
         EXPECT_NE(f.calls[0].find(" 220 180"), std::string::npos);
         EXPECT_EQ(f.calls[1], "Blow 32 220 180");
         EXPECT_EQ(f.U("zombie")->hp, 0);
       }},
      {"bonus without a body does nothing", Unit_("zombie"), "this bonus", TOUCH,
       [](F& f) { Game::g->fzx->DrawUnit(*f.U("zombie"), false); },
       [](F& f) {
         // The command needs the body for the place of the drop. Without one it stops before the
         // blow and before taking the hit points.
         EXPECT_TRUE(f.calls.empty());
         EXPECT_GT(f.U("zombie")->hp, 0);
       }},
      {"that blow 10 from a touch blows at the toucher", Area(2), "that blow 10", TOUCH,
       [](F& f) { f.Run(f.Tr(2), "that blow 10", "on_touch", f.U("zombie")); },
       [](F& f) {
         // Once at the zombie (the other party), once at the area itself (the table's own run names none).
         EXPECT_EQ(f.calls, (std::vector<std::string>{"Blow 10 220 180", "Blow 10 200 160"}));
         // \"that\" turns the command on the other party, so the zombie loses its hit points
         // although the area holds the line.
         EXPECT_EQ(f.U("zombie")->hp, 0);
       }},
      {"this blow without a power only takes the hit points", Unit_("zombie"), "this blow", TOUCH, nullptr,
       [](F& f) {
         // Unlike \"map blow\", which falls back to a power of 32, the object form without a
         // number makes no blast at all.
         EXPECT_TRUE(f.calls.empty());
         EXPECT_EQ(f.U("zombie")->hp, 0);
       }},
      {"kmp removes the area", Area(2), "this kmp dae", TOUCH, nullptr,
       [](F& f) { EXPECT_EQ(f.Main().triggers.size(), 8u); }},
      {"hit firetouch: burning, a quarter off, a big blow, a bounce", Unit_("zombie"), "this hit any", TOUCH,
       [](F& f) {
         GiveBody(f.U("zombie"), 100, 100);
         // Both values are set so that a quarter is 25 whether taken from hp or from hp_basic,
         // leaving 75.
         f.U("zombie")->hp = f.U("zombie")->hp_basic = 100;
       },
       [](F& f) {
         UnitPtr z = f.U("zombie");
         EXPECT_EQ(z->infire, 3);
         EXPECT_EQ(z->hp, 75);
         EXPECT_EQ(f.calls, std::vector<std::string>{"PlaceFx 6"});
         PhysVec v = z->f_body->Velocity();
         // The bounce sets a speed of 360 whatever the speed before. From 100, 100 the direction
         // across is kept and the one down is turned up, each part being 360 / sqrt(2), about
         // 254.6.
         EXPECT_NEAR(v.x, 360 / std::sqrt(2), 1e-6);
         EXPECT_NEAR(v.y, -360 / std::sqrt(2), 1e-6);
       }},
      {"on, off and onoff on a switch unit", Unit_("button"), "this on", TOUCH,
       [](F& f) {
         // Two flips cancel out, so the skin of 1 found later comes from the row's own \"this
         // on\".
         f.Run(f.U("button"), "this onoff");
         f.Run(f.U("button"), "this onoff");
         f.Run(f.U("zombie"), "this on");
       },
       [](F& f) {
         EXPECT_EQ(f.U("button")->skin, 1);
         // The zombie was sent the same command but is not a switch, so its picture must not
         // change to 1.
         EXPECT_NE(f.U("zombie")->skin, 1);
         f.Run(f.U("button"), "this off");
         EXPECT_EQ(f.U("button")->skin, 0);
       }},
      {"set onaction joins the words, the hint flag unchanged", Area(2), "this set onaction map win", TOUCH, nullptr,
       [](F& f) {
         // The words after onaction are joined with blanks again to form a full script line.
         EXPECT_EQ(f.Tr(2)->on_action, "map win");
         EXPECT_FALSE(f.Tr(2)->pop);
       }},
      {"set force_back, rage and sad", Unit_("zombie"), "this set force_back", TOUCH,
       [](F& f) {
         f.Run(f.U("zombie"), "this set rage");
         // Raised from its starting value so that the 0 at the end shows a real reset.
         f.U("zombie")->iq_timer = 4;
         f.Run(f.U("zombie"), "this set sad");
         f.Run(f.U("zombie"), "this set timer");
       },
       [](F& f) {
         UnitPtr z = f.U("zombie");
         EXPECT_TRUE(z->data.Get(Data::FORCE_BACK).Truthy());
         EXPECT_TRUE(z->data.Get(Data::RAGE).Truthy());
         EXPECT_EQ(z->data.Num(Data::SAD), 5);
         EXPECT_EQ(z->iq_timer, 0);
       }},
      {"set rotation: + turns on, any other sign turns back, one number sets", Unit_("zombie"), "this set rotation + 45",
       TOUCH,
       [](F& f) {
         GiveBody(f.U("zombie"));
         // The first 45 degrees; the row's own run adds the second, which makes the PI / 2
         // expected first.
         f.Run(f.U("zombie"), "this set rotation + 45");
       },
       [](F& f) {
         PhysBody& b = *f.U("zombie")->f_body;
         EXPECT_NEAR(b.Angle(), PI / 2, 1e-9);
         f.Run(f.U("zombie"), "this set rotation - 45");
         EXPECT_NEAR(b.Angle(), PI / 4, 1e-9);
         // A number without a sign is an angle and not a turn: from 45 degrees it leads to 90, not
         // to 135.
         f.Run(f.U("zombie"), "this set rotation 90");
         EXPECT_NEAR(b.Angle(), PI / 2, 1e-9);
       }},
      {"set rotation rand and randblock turn the stored angle only", TileAt(20, 5, 2), "this set rotation randblock",
       TOUCH, nullptr,
       [](F& f) {
         // Divided by a quarter turn, the stored angle must be a whole number from 0 to 99. The
         // value is random, so the test checks its form and range and not one result.
         double r = f.Tile(20, 5, 2)->rotation / (PI / 2);
         EXPECT_NEAR(r, std::round(r), 1e-9);
         EXPECT_GE(r, 0);
         EXPECT_LE(r, 99);
         f.Run(f.Tile(20, 5, 2), "this set rotation rand");
         EXPECT_GE(f.Tile(20, 5, 2)->rotation, 0);
         EXPECT_LT(f.Tile(20, 5, 2)->rotation, 2 * PI);
       }},
      {"set newskin cycles through the pictures", Unit_("zombie"), "this set newskin", TOUCH,
       [](F& f) {
         // skins is the highest picture number, not the count: with 2 the pictures are 0, 1 and 2,
         // and the step after 2 leads back to 0.
         f.U("zombie")->skins = 2;
         f.U("zombie")->skin = 0;
       },
       [](F& f) {
         // Starts with the picture left by the row's own run, which is the 1 at the head of the
         // expected list.
         std::vector<int> seen{f.U("zombie")->skin};
         for (int i = 0; i < 3; ++i) {
           f.Run(f.U("zombie"), "this set newskin");
           seen.push_back(f.U("zombie")->skin);
         }
         EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
       }},
      {"set onframe names a new behaviour", Unit_("zombie"), "this set onframe reactive", TOUCH, nullptr,
       [](F& f) {
         // Name and number are set together; a change of the name alone would leave the number of
         // the old behaviour.
         EXPECT_EQ(f.U("zombie")->on_frame, "reactive");
         EXPECT_EQ(f.U("zombie")->on_frame_ID, 12);
       }},
      {"an action the object table lacks goes to the map table", Unit_("zombie"), "this win", TOUCH, nullptr,
       [](F& f) { EXPECT_EQ(f.L().condition, 2); }},

      // Round parts still being built
      {"a command whose round part is missing is logged once as unavailable and does nothing", Unit_("zombie"),
       "map blow 10 dae", TOUCH,
       [](F& f) {
         NotYetBuilt::ops = {};
         f.Run(f.U("zombie"), "map blow 10 dae");
       },
       [](F& f) {
         EXPECT_EQ(f.Logged("[MakeOnsCommand] Not available yet (Blow of BulletsLogic) in script line: map blow 10 dae "
                            "(unit zombie at 220, 180, on_touch)"),
                   1);
         EXPECT_NE(f.U("zombie"), nullptr);  // no dae either
         // The first zombie is still the one found at index 0. Had dae run after the failed
         // command, the one at x 264 would be found here.
         EXPECT_EQ(f.U("zombie")->x, 220);
       }},
      {"a switch whose own line switches it again stops at the nesting cap", Unit_("button"), "this switch", ACTION,
       [](F& f) {
         NotYetBuilt::ops.Switch = [&f](const UnitPtr& u) {
           f.calls.push_back("Switch");
           // Constructing the object runs the unit's script line. That line switches the button
           // again, which comes back to this function, so without a cap the runs would never end.
           OnsScript again(u, nullptr, "script", true, false);
         };
         f.U("button")->script = "this switch";
       },
       [](F& f) {
         // Each level that is allowed to run makes one Switch call, so the number of calls equals
         // the depth reached. The next run is refused and logged once.
         EXPECT_EQ(int(f.calls.size()), OnsScript::MAX_DEPTH);
         EXPECT_EQ(f.Logged("Script runs nest too deep in script line: this switch"), 1);
         EXPECT_EQ(f.L().condition, 0);
       }},
      {"lines that fan out at every level stop at the chain cap", Unit_("button"), "this switch", ACTION,
       [](F& f) {
         NotYetBuilt::ops.Switch = [&f](const UnitPtr& u) {
           f.calls.push_back("Switch");
           // Two runs per level double the work with each level: 1, 2, 4, 8 and so on. The depth
           // cap alone would still allow a huge number of runs, so all runs started from one line
           // are counted together.
           for (int i = 0; i < 2; ++i) OnsScript again(u, nullptr, "script", true, false);
         };
         f.U("button")->script = "this switch";
       },
       [](F& f) {
         // The total is the same however the runs are nested, and the refusals after it add up to
         // a single log entry.
         EXPECT_EQ(int(f.calls.size()), OnsScript::MAX_CHAIN);
         EXPECT_EQ(f.Logged("Too many script runs started by one line"), 1);
       }},

      // dae
      {"dae on a placed tile only hides the hint", TileAt(20, 5, 2), "map rv a 1 dae", TOUCH,
       [](F& f) { f.Tile(20, 5, 2)->data.Set(Data::FG, 1); },
       [](F& f) {
         // The tile placed in the map stays, and only the hint is cleaned up. The FG mark set by
         // prep is part of this setup.
         EXPECT_EQ(f.calls, std::vector<std::string>{"OnsCleanPop"});
         EXPECT_NE(f.Tile(20, 5, 2), nullptr);
       }},
      {"dae after a command that killed the unit deletes nothing more", Unit_("gun"), "map bonus dae", TOUCH, nullptr,
       [](F& f) { EXPECT_EQ(std::count(f.calls.begin(), f.calls.end(), "KillUnit gun"), 1); }},
  };
  return cases;
}
}  // namespace

// One fixture serves all the rows, so no row may count on what an earlier one left. A failed
// ASSERT inside check returns from that function only, and the loop goes on with the next row.
TEST(ScriptLines, EachLineLeavesItsState) {
  ScriptFixture f;
  for (const Case& c : Cases()) {
    // Adds the row's name to failures reported in this pass; the line of the failed check alone
    // would not name the script case.
    SCOPED_TRACE(c.name);
    // Must come before prep, because the checks count calls, log entries and areas from a fresh
    // start.
    f.Reset();
    if (c.prep) c.prep(f);
    if (!c.line.empty()) Play(f, c);
    c.check(f);
  }
}
