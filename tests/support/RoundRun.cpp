/*
 * Drives a whole game round without a player and reduces its state to comparable digests.
 * StartWith brings the program up to the main menu, and Switch then replaces whatever is running
 * with a new round; Next calls Switch again on the same process. Run feeds the events of each
 * frame, steps once and records a Digest. The round lives in the globals of Game and Gh, so Digest
 * reads those and the run has to be started before Round or L is used.
 */
#include "support/RoundRun.h"

#include <cstdlib>

#include "Game.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "parts/coins/Coiner.h"
#include "parts/uman/Umanity.h"
#include "platform/physics/PhysBody.h"
#include "platform/text/NumText.h"
#include "sys/GuiRandom.h"
#include "sys/RoundRandom.h"
#include "sys/ScreenGame.h"

// Equality and hashing both work on this text, so a difference that it does not show does not
// count. The hero's id, for instance, appears only while there is a hero.
std::string RoundDigest::Text() const {
  std::string s = "room=" + room + " hero=";
  s += hero ? std::to_string(hero_id) + "|" + NumText::Of(hero_x) + "," + NumText::Of(hero_y) + "|" + NumText::Of(hero_hp)
            : "none";
  s += " alive=" + std::to_string(heroes_alive) + " units=" + std::to_string(units_alive) +
       " coins=" + std::to_string(level_coins) + "/" + std::to_string(coins) + " cond=" + std::to_string(condition) +
       " t=" + NumText::Of(time) + " m=" + NumText::Of(mult);
  return s;
}

namespace {
// Continues from the hash passed in, so several strings can be chained. The product wraps at 64
// bits, and unsigned char keeps bytes above 127 from being sign-extended.
uint64_t Fnv(uint64_t h, const std::string& s) {
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}
}  // namespace

uint64_t RoundDigest::Hash() const { return Fnv(1469598103934665603ull, Text()); }

uint64_t TraceHash(const std::vector<RoundDigest>& trace) {
  uint64_t h = 1469598103934665603ull;
  // The newline marks where each digest ends, so moving text from one digest to the next changes
  // the hash.
  for (const RoundDigest& d : trace) h = Fnv(h, d.Text() + "\n");
  return h;
}

RoundRun::RoundRun() : RoundRun(Options{}) {}

RoundRun::RoundRun(Options o) : opt_(o), run_(o.screen_w, o.screen_h) {
  // Set before run_.Start, so that the start-up already finds this folder.
  run_.h.Options().folder_app = GW_SOURCE_DATA_DIR;
  RoundRandom::Seed(opt_.seed);
}

RoundRun::~RoundRun() { RoundRandom::Reseed(); }

void RoundRun::Start(const std::string& map_text, std::shared_ptr<RoundStarter> starter) {
  StartWith([&](std::string* map, std::shared_ptr<RoundStarter>* s) {
    *map = map_text;
    *s = std::move(starter);
  });
}

void RoundRun::StartWith(const Maker& make) {
  run_.Start(opt_.platform);
  // Stops as soon as the menu exists and gives up after 120 frames.
  for (int f = 0; f < 120 && !Game::mainMenu; ++f) run_.h.StepFrames(1);
  // On failure this returns from StartWith alone: no round is built, and the calling test carries
  // on.
  ASSERT_NE(Game::mainMenu, nullptr) << "the main menu never came up";
  Switch(make);
}

void RoundRun::Next(const std::string& map_text, std::shared_ptr<RoundStarter> starter) {
  Switch([&](std::string* map, std::shared_ptr<RoundStarter>* s) {
    *map = map_text;
    *s = std::move(starter);
  });
}

void RoundRun::Switch(const Maker& make) {
  // What the screen switch does once its sheet is opaque, with the view as asked.
  Sys::Clean();
  Game::Clean(false);
  if (Game::screen) Game::screen->SetSizes();
  std::string map_text;
  std::shared_ptr<RoundStarter> starter;
  // Runs after the old round is cleaned and before the seeding, so random numbers drawn by the
  // maker do not shift the sequence the new round sees.
  make(&map_text, &starter);
  RoundRandom::Seed(opt_.seed);
  GuiRandom::Seed(opt_.seed);
  GrubwickTheGame::Start(map_text, std::move(starter), opt_.with_view);
}

std::vector<RoundDigest> RoundRun::Run(int frames, const std::vector<RoundEvent>& events) {
  std::vector<RoundDigest> trace;
  // A negative count would turn into a huge size_t here; it is taken as 0, and the loop then runs
  // no frames.
  trace.reserve(size_t(frames > 0 ? frames : 0));
  for (int f = 0; f < frames; ++f) {
    // The whole list is searched every frame, so events need not be sorted. Those of one frame are
    // fed in list order, and an event whose frame is outside 0 to frames - 1 is not fed.
    for (const RoundEvent& e : events) {
      if (e.frame != f) continue;
      switch (e.kind) {
        case RoundEvent::KEY_DOWN: run_.h.KeyDown(e.key); break;
        case RoundEvent::KEY_UP: run_.h.KeyUp(e.key); break;
        case RoundEvent::FOCUS_LOST: run_.h.Focus(false); break;
        case RoundEvent::FOCUS_GAINED: run_.h.Focus(true); break;
        case RoundEvent::CALL:
          if (e.call) e.call();
          break;
      }
    }
    run_.h.StepFrames(1);
    trace.push_back(Digest());
  }
  return trace;
}

// Works at any stage of a run: whatever does not exist yet, or no longer does, leaves its fields
// at their defaults.
RoundDigest RoundRun::Digest() const {
  RoundDigest d;
  d.time = Gh::TIME;
  d.mult = Gh::MULT;
  if (Game::coiner) {
    d.level_coins = Game::coiner->LevelCoint();
    d.coins = Game::coiner->Get();
  }
  if (Game::uman) d.heroes_alive = Game::uman->Active();
  GrubwickTheGame* g = Game::g;
  if (!g) return d;
  if (g->map) {
    if (g->map->room) d.room = g->map->room->name;
    for (const auto& [n, room] : g->map->rooms)
      if (room) d.units_alive += int(room->units.size());
  }
  if (!g->logic) return d;
  d.condition = g->logic->condition;
  if (const PlayerLogic* p = g->logic->player_logic.get()) {
    d.hero_id = p->current_uman_id;
    if (const Unit* u = p->mainunit.get()) {
      d.hero = true;
      d.hero_x = u->x;
      d.hero_y = u->y;
      if (u->f_body) {
        PhysVec at = u->f_body->Position();
        d.hero_x = at.x;
        d.hero_y = at.y;
      }
      d.hero_hp = u->hp;
    }
  }
  return d;
}

GrubwickTheGame& RoundRun::Round() const {
  if (!Game::g) {
    // The failure is recorded first so that the reason is reported; there is no object to return a
    // reference to, so the process ends.
    ADD_FAILURE() << "RoundRun: no round; call Start(map_text) first";
    std::abort();
  }
  return *Game::g;
}

Logic& RoundRun::L() const {
  // Round() has already ended the process if there is no round, so Game::g can be used directly
  // below.
  if (!Round().logic) {
    ADD_FAILURE() << "RoundRun: the round has no logic (it was cleaned)";
    std::abort();
  }
  return *Game::g->logic;
}
