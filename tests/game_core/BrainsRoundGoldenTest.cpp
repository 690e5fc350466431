#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/Behaviour.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "playerdata/User.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

namespace {
// One long room with every brain: a piston, an elevator and its button, a rail platform on a loop, a rail
// gun on an L, the train gun, walkers, a soldier, turrets, the witch, both bosses and the artillery gun.
std::string Gallery() {
  MapText m;
  auto& main = m.Room("main");
  for (int x = -4; x < 110; ++x) main.Tile(4, x, 12, "wls.steel");
  auto rail = [&](int x, int y) { main.Tile(2, x, y, "grf.rail"); };
  for (int y = 7; y <= 11; ++y) rail(10, y);                // the piston's run
  for (int y = 4; y <= 11; ++y) rail(16, y);                // the elevator shaft
  for (int x = 24; x <= 30; ++x) rail(x, 2), rail(x, 6);    // the platform's loop
  for (int y = 3; y <= 5; ++y) rail(24, y), rail(30, y);
  for (int x = 34; x <= 39; ++x) rail(x, 4);                // the rail gun's L
  for (int y = 5; y <= 9; ++y) rail(39, y);
  main.Tile(4, 58, 11, "wls.steel").Tile(4, 80, 11, "grf.bridge");  // the train gun's ends
  auto at = [](int cell) { return cell * 16.0 + 8; };
  main.Unit("artgun", 80, at(11)).Unit("piston", at(10), at(9)).Unit("lift", at(16), at(11));
  main.Unit("liftbutton", at(14), at(11)).Unit("railfiretrap", at(27), at(2)).Unit("railgun", at(34), at(4));
  main.Unit("zombie", 520, 150).Unit("zomrouge", 580, 150).Unit("susolder", 640, 150);
  main.Unit("tourelle_ak", 760, at(11)).Unit("tourelle_qt", 800, at(11)).Unit("trainartgun", at(70), at(11) - 2);
  main.Unit("witchmushroom", 1330, at(11)).Unit("kadrom", 1480, 80).Unit("gorvatx1", 1680, 150);
  return m.Text();
}

constexpr int A = 65, D = 68, SPACE = 32, CTRL = 17, ENTER = 13;

std::vector<RoundEvent> Recorded(std::vector<std::string>& units) {
  auto hold = [](int key, int from, int to) {
    return std::vector<RoundEvent>{RoundEvent::Down(from, key), RoundEvent::Up(to, key)};
  };
  std::vector<RoundEvent> e;
  // Into the artillery gun, a turn of its barrel and one shot, out again; to the elevator button; on to
  // the enemies, jumping and firing.
  for (auto part : {hold(D, 20, 50), hold(ENTER, 58, 60), hold(D, 65, 95), hold(CTRL, 100, 102),
                    hold(ENTER, 140, 142), hold(D, 150, 272), hold(ENTER, 276, 278), hold(D, 285, 560),
                    hold(SPACE, 300, 305), hold(CTRL, 330, 420), hold(SPACE, 440, 444), hold(CTRL, 480, 600)})
    e.insert(e.end(), part.begin(), part.end());
  // Before every frame: every unit of the room with its brain code, cell-exact place and hit points.
  for (int f = 0; f < 600; ++f)
    e.push_back(RoundEvent::Call(f, [&units] {
      std::string line;
      if (Game::g && Game::g->map && Game::g->map->room)
        for (const UnitPtr& u : Game::g->map->room->units)
          line += u->name + ":" + std::to_string(u->iq) + ":" + std::to_string(int(std::floor(u->x))) + "," +
                  std::to_string(int(std::floor(u->y))) + ":" + std::to_string(int(std::ceil(u->hp))) + " ";
      units.push_back(line);
    }));
  return e;
}

struct Played {
  std::vector<RoundDigest> trace;
  std::vector<std::string> units;
};

Played Play() {
  Played p;
  RoundRun r;
  r.Start(Gallery());
  Game::user->settings.cold_keyboard = false;
  p.trace = r.Run(600, Recorded(p.units));
  return p;
}

uint64_t Fnv(const std::vector<std::string>& lines, uint64_t h) {
  for (const std::string& l : lines)
    for (unsigned char c : l + "\n") h = (h ^ c) * 1099511628211ull;
  return h;
}
}  // namespace

// Every brain on recorded input: two runs give the same round, frame for frame, and the same units in the
// same places with the same codes. A change to a brain, a mover, the bodies or the frame order changes the
// golden hash; print it to take the new one after checking the change is meant.
TEST(BrainsRound, RecordedInputGivesTheSameBrainsEveryTime) {
  Played a = Play(), b = Play();
  ASSERT_EQ(a.trace.size(), 600u);
  ASSERT_EQ(a.units.size(), 600u);
  for (size_t f = 0; f < a.trace.size(); ++f) {
    ASSERT_EQ(a.trace[f], b.trace[f]) << "frame " << f;
    ASSERT_EQ(a.units[f], b.units[f]) << "frame " << f;
  }
  // The brains did their work: every moving brain's code was seen, and the rail movers moved.
  std::set<int> codes;
  for (const std::string& line : a.units)
    for (size_t at = line.find(':'); at != std::string::npos; at = line.find(':', line.find(' ', at)))
      codes.insert(std::stoi(line.substr(at + 1)));
  for (int code : {Behaviour::PISTON_ONWAY, Behaviour::ELEVATOR_PAUSE, Behaviour::RAILMOVE, Behaviour::RAILMOVEGUN,
                   Behaviour::WALKER, Behaviour::WALKER_HUNT, Behaviour::SOLDER, Behaviour::WAITER,
                   Behaviour::ELEVATOR_ONWAY, Behaviour::TOURELLE, Behaviour::TOURELLE_QUITE,
                   Behaviour::WITCH, Behaviour::VORBEKGRIB, Behaviour::GORVAT, Behaviour::ARTGUN})
    EXPECT_TRUE(codes.count(code)) << code;
  EXPECT_NE(a.units[100], a.units[500]);
  const uint64_t hash = Fnv(a.units, TraceHash(a.trace));
  EXPECT_EQ(hash, 734605257228495053ull) << "trace hash " << hash;
}
