// The field in a real round on the shipped data folder: the start-up builds it on the GPU layer, the
// room switch sets it up, the player's settings and the connector reach it, and every shipped unit
// finds its pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "Game.h"
#include "amap/Data.h"
#include "amap/IFieldChild.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/screen/Field.h"
#include "game_core/screen/ViewWorld.h"
#include "game_core/screen/backs/BckBSSGpu.h"
#include "game_core/screen/fieldunits/SkeletonUI.h"
#include "game_core/screen/fxsfield/IFxMc.h"
#include "sys/Pixmage.h"
#include "platform/files/FileSystem.h"
#include "playerdata/User.h"
#include "support/Headless.h"
#include "support/MapText.h"
#include "support/RoundRun.h"
#include "sys/Display.h"
#include "sys/GpuStage.h"
#include "sys/ScreenGame.h"
#include "sys/SysServices.h"

namespace {
RoundRun::Options WithView() {
  RoundRun::Options o;
  o.with_view = true;
  return o;
}

std::string Read(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The names of every shipped unit (the unit files of "units/", prototypes apart).
std::vector<std::string> ShippedUnits() {
  std::vector<std::string> out;
  const std::regex unit("<unit name=\"([^\"]+)\"");
  const std::string folder = std::string(GW_SOURCE_DATA_DIR) + "units/";
  for (const std::string& file : FileSystem::List(folder)) {
    if (file.size() < 4 || file.substr(file.size() - 4) != ".xml") continue;
    std::string text = Read(folder + file);
    for (std::sregex_iterator it(text.begin(), text.end(), unit), end; it != end; ++it) out.push_back((*it)[1]);
  }
  return out;
}
}  // namespace

TEST(FieldRound, TheShippedEpisodeShowsItsBackgroundsBakeAndHero) {
  RoundRun r(WithView());
  r.Start(Read(std::string(GW_SOURCE_DATA_DIR) + "maps/zomtober/1.xml"));
  GrubwickTheGame& g = r.Round();
  ASSERT_TRUE(g.field);
  EXPECT_EQ(g.field->Parent(), Sys::screen->str.get());
  auto back = std::dynamic_pointer_cast<BckBSSGpu>(g.field->bck);
  ASSERT_TRUE(back) << "the outdoor room has its parallax background";
  // The room's camera told the background how low it goes.
  EXPECT_DOUBLE_EQ(back->ylevel, Game::screen->game_hight + Game::screen->game_off_y / Game::screen->game_scale + 1);
  EXPECT_TRUE(Field::BIG_BACK_TEXTURE) << "the ladders and buildings are baked";
  EXPECT_EQ(g.map->room->big_back, Room::IT_POSSIBLE);
  const Unit* hero = g.logic->player_logic->mainunit.get();
  ASSERT_TRUE(hero && hero->visual);
  EXPECT_EQ(dynamic_cast<DisplayObject*>(hero->visual.get())->Parent(), g.field->Layer(Map::LAYER_U_MAIN).get());
  r.Run(30);
  EXPECT_EQ(r.Count("PIXMAGE no texture such as"), 0);
  // The cellar: a plain background, a light map and fog.
  g.SwitchRoom("cellar", 64, 144);
  EXPECT_TRUE(g.field->bck);
  EXPECT_FALSE(std::dynamic_pointer_cast<BckBSSGpu>(g.field->bck));
  EXPECT_TRUE(g.field->light_map);
  EXPECT_EQ(g.field->weather_type, 2);
  EXPECT_TRUE(Gh::LIGHT);
  r.Run(10);
  EXPECT_EQ(r.Count("PIXMAGE no texture such as"), 0);
}

TEST(FieldRound, ThePlayersLightQualitySizesTheLightPicture) {
  RoundRun r(WithView());
  MapText m;
  m.Room("main").Setting("light", "2105376");
  r.Start(m.Text());
  const int view = Game::screen->game_width;
  for (int q : {1, 4, 16}) {
    Game::user->settings.light_quality = q;
    r.Round().RunRound();
    r.Run(1);
    const Field& f = *r.Round().field;
    ASSERT_TRUE(f.light_map && f.light_map->texture) << q;
    EXPECT_EQ(f.light_map->texture->width, view / q) << q;
    EXPECT_NEAR(f.light_map->Width(), view, 1e-9) << q;
  }
}

TEST(FieldRound, ANewDeviceContextBakesAgainAndTheDeveloperAtlasViewToggles) {
  RoundRun r(WithView());
  MapText m;
  m.Room("main").Tile(0, 1, 1, "grf.ladder").Tile(0, 1, 2, "grf.ladder");
  r.Start(m.Text());
  int baked = r.Count("BigMap created!");
  EXPECT_EQ(baked, 1);
  SysServices::services.context_created();
  EXPECT_EQ(r.Count("BigMap created!"), 2);
  GpuStage& str = *Sys::screen->str;
  r.Round().field->ShowAllTextures();
  ASSERT_TRUE(str.GetChildByName("texturarer"));
  EXPECT_EQ(str.GetChildAt(str.NumChildren() - 1)->name, "texturarer");
  r.Round().field->ShowAllTextures();
  EXPECT_FALSE(str.GetChildByName("texturarer"));
}

TEST(FieldRound, EveryShippedUnitFindsThePicturesOfItsVisual) {
  std::vector<std::string> names = ShippedUnits();
  ASSERT_GE(names.size(), 19u);
  MapText m;
  auto& room = m.Room("main");
  for (size_t i = 0; i < names.size(); ++i) room.Unit(names[i], 40.0 + 40 * double(i), 100);
  RoundRun r(WithView());
  r.Start(m.Text());
  GrubwickTheGame& g = r.Round();
  const Unit* hero = g.logic->player_logic->mainunit.get();
  ASSERT_TRUE(hero);
  std::set<std::string> seen;
  for (const UnitPtr& u : g.map->room->units) {
    seen.insert(u->name);
    // Riders, reached checkpoints and a boss's rage show every part.
    u->data.Set(Data::HEAD, hero->name + "_" + std::to_string(hero->skin) + "_head");
    u->data.Set(Data::CONDITION, 0.1);
    u->data.Set(Data::SLOT_2, 20.0);
    g.field->UnitField(*u, true);
    ASSERT_TRUE(u->visual) << u->name;
  }
  for (const std::string& n : names) EXPECT_TRUE(seen.count(n)) << n << " was not placed";
  for (int f = 0; f < 40; ++f) {
    for (const UnitPtr& u : g.map->room->units)
      if (u->visual) u->visual->Frame();
    r.Run(1);
  }
  for (const std::string& line : r.System().log)
    EXPECT_EQ(line.find("PIXMAGE no texture such as"), std::string::npos) << line;
}

// Placed units get their pictures from the view sensor alone: a walker and a box in the view are on
// screen (pixels of the drawing pass), a walker far outside it has none.
TEST(FieldRound, UnitsInTheViewAreDrawnThroughTheViewSensor) {
  MapText m;
  auto& room = m.Room("main");
  for (int x = -10; x < 120; ++x) room.Tile(4, x, 8, "wls.steel");
  room.Unit("zombie", 60, 100).Unit("lootbox", 110, 100).Unit("zombie", 1500, 100);
  RoundRun r(WithView());
  r.Start(m.Text());
  GrubwickTheGame& g = r.Round();
  for (const UnitPtr& u : g.map->room->units) u->iq = u->motion_id = 0;  // they stand where they fell
  r.Run(40);
  const SpritePtr layer = g.field->Layer(Map::LAYER_U_MAIN);
  auto pixel = [&](double x, double y) {
    Point2 p = layer->LocalToGlobal({x, y});
    return r.H().ReadPixel(int(std::floor(p.x)), int(std::floor(p.y)));
  };
  for (const UnitPtr& u : g.map->room->units) {
    if (u->x > 1000) {
      EXPECT_FALSE(u->visual) << "out of the view";
      continue;
    }
    ASSERT_TRUE(u->visual) << u->name;
    const uint32_t sky = pixel(u->x, u->y - 40);
    int drawn = 0, all = 0;
    for (int dx = -u->width / 2; dx < u->width / 2; ++dx)
      for (int dy = -u->height / 2; dy < u->height / 2; ++dy, ++all) drawn += pixel(u->x + dx, u->y + dy) != sky;
    EXPECT_GT(drawn, all / 4) << u->name << " is not on screen";
  }
}

// The robot "bigbot" is drawn from its skeleton: it walks and flies in the poses of its skeleton file and,
// while its jet fires, puffs smoke at its feet from the pack on its back (9 pixels behind its middle) and
// its front foot (4 in front).
TEST(FieldRound, TheJetRobotIsASkeletonThatPuffsSmokeFromItsJets) {
  MapText m;
  auto& room = m.Room("main");
  for (int x = -10; x < 60; ++x) room.Tile(4, x, 8, "wls.steel");
  room.Unit("bigbot", 100, 100);
  RoundRun r(WithView());
  r.Start(m.Text());
  GrubwickTheGame& g = r.Round();
  UnitPtr bot;
  for (const UnitPtr& u : g.map->room->units)
    if (u->name == "bigbot") bot = u;
  ASSERT_TRUE(bot);
  EXPECT_EQ(bot->type, "bigbot");
  r.Run(30);  // it lands
  ASSERT_TRUE(bot->visual);
  auto* visual = dynamic_cast<SkeletonUI*>(bot->visual.get());
  ASSERT_NE(visual, nullptr);
  EXPECT_EQ(ViewWorld::Shown(*visual->pm), "ubigbot_0_stand_00");
  EXPECT_EQ(visual->frames_move, 6);
  // Off the ground facing right: the jet fires and the visual shows it.
  const SpritePtr smoke_layer = g.field->Layer(3);
  std::set<const DisplayObject*> seen;
  for (const DisplayObjectPtr& c : smoke_layer->Children()) seen.insert(c.get());
  std::vector<std::pair<double, double>> puffs;
  for (int f = 0; f < 20; ++f) {
    auto input = [&] {
      bot->jump = f == 0;  // a press lights the jet
      bot->h_move = 1;
    };
    r.Run(1, {RoundEvent::Call(0, input)});
    for (const DisplayObjectPtr& c : smoke_layer->Children())
      if (dynamic_cast<IFxMc*>(c.get()) && seen.insert(c.get()).second)
        puffs.push_back({c->x - visual->x, c->y - visual->y});
  }
  EXPECT_TRUE(bot->jet_on);
  EXPECT_EQ(ViewWorld::Shown(*visual->pm), "ubigbot_0_up_00");
  ASSERT_FALSE(puffs.empty());
  std::set<double> sides;
  for (auto [dx, dy] : puffs) {
    sides.insert(dx);
    EXPECT_DOUBLE_EQ(dy, bot->pivot_y);  // at its feet
  }
  EXPECT_EQ(sides, (std::set<double>{-9, 4}));
  for (const std::string& line : r.System().log)
    EXPECT_EQ(line.find("PIXMAGE no texture such as"), std::string::npos) << line;
}
