// What the player sees of the heaviest shipped room, through SDL's software renderer headless: the
// renderer's own copies and its cuts at the window's edge give SDL's pixels for the whole frame, every
// copy lies within the window, and the mouse controls' hit area draws nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/gui/DaddyGui.h"
#include "game_core/gui/star/CCField.h"
#include "game_core/gui/star/TouchInputs.h"
#include "platform/app/App.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "support/Headless.h"
#include "support/RoundRun.h"

namespace {
std::string Episode(int n) {
  std::ifstream f(std::string(GW_SOURCE_DATA_DIR) + "maps/zomtober/" + std::to_string(n) + ".xml", std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

bool DrawsSomething(DisplayObject& o) {
  DrawItem item;
  if (o.GetDrawItem(item) || o.HasManyItems()) return true;
  if (o.IsContainer())
    for (const auto& c : static_cast<DisplayContainer&>(o).Children())
      if (DrawsSomething(*c)) return true;
  return false;
}
}  // namespace

TEST(FieldPixels, TheHeaviestRoomShowsSdlsPixelsWithCopiesCutToTheWindow) {
  RoundRun::Options o;
  o.with_view = true;
  RoundRun r(o);
  r.Start(Episode(4));
  r.Run(40);
  Stage& st = *App::Get().GetStage();
  Renderer& rd = *App::Get().GetRenderer();
  ASSERT_EQ(st.StageWidth(), 1344);
  ASSERT_EQ(st.StageHeight(), 756);

  std::vector<Renderer::CopyRecord> log;
  rd.LogCopies(&log);
  rd.DrawFrame(st);
  rd.LogCopies(nullptr);
  const Picture own = App::Get().ReadFrame();
  rd.SetEdgeCuts(false);
  rd.DrawFrame(st);
  rd.SetEdgeCuts(true);
  const Picture sdl = App::Get().ReadFrame();

  int differing = 0, first_x = -1, first_y = -1;
  for (int y = 0; y < own.height; ++y)
    for (int x = 0; x < own.width; ++x)
      if (own.GetPixel32(x, y) != sdl.GetPixel32(x, y) && differing++ == 0) first_x = x, first_y = y;
  EXPECT_EQ(differing, 0) << "first at " << first_x << ", " << first_y;

  int cut = 0;
  double area = 0;
  for (const Renderer::CopyRecord& c : log) {
    cut += c.edge;
    area += double(c.dst_w) * c.dst_h;
    if (c.flipped) continue;  // SDL flips through a surface of the source's size
    EXPECT_TRUE(c.dst_x >= 0 && c.dst_y >= 0 && c.dst_x + c.dst_w <= 1344 && c.dst_y + c.dst_h <= 756)
        << c.dst_x << ", " << c.dst_y << " " << c.dst_w << " x " << c.dst_h;
  }
  EXPECT_GT(cut, 10) << "the sky, the background, the rain and the bake cross the window's edge";
  // The window's million pixels are covered a few times over (sky, parallax, two rain sheets, bake),
  // not by a screen-sized picture at the GUI's scale.
  EXPECT_LT(area, 8 * 1344.0 * 756.0);

  const std::shared_ptr<CCField>& mouse = r.Round().gui->Controls()->mouse;
  ASSERT_TRUE(mouse) << "a desktop without touch input has the mouse controls";
  EXPECT_FALSE(DrawsSomething(*mouse));
  // Its hit area still covers the window: a press anywhere but on a control reaches it.
  EXPECT_EQ(st.HitTest({700, 400}), mouse->GetChildAt(0).get());
}
