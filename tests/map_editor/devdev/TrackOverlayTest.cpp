// The developer editor's track overlay: players' recorded paths drawn over the open room, read from
// track files chosen in the editor's file chooser, checked on the pixels the screen shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "DevEditorWorld.h"
#include "map_editor/devdev/OpenAnalytics.h"

namespace {
using TrackOverlay = DevEditorWorld;

int MaxDiff(uint32_t a, uint32_t b) {
  int d = 0;
  for (int s = 0; s < 24; s += 8) d = std::max(d, std::abs(int((a >> s) & 255) - int((b >> s) & 255)));
  return d;
}

struct Pt {
  int x, y;
};
std::string Sample(int event, int hp, Pt p) {
  return std::to_string(event) + "." + std::to_string(hp) + "." + std::to_string(p.x) + "." + std::to_string(p.y);
}
}  // namespace

TEST_F(TrackOverlay, DrawsTheSamplesOfTheOpenRoomOnlyAtTheirPoints) {
  Rec().triggers = false;  // trigger outlines take a new colour at every redraw
  const double zoom = 3;
  auto view = [&] {
    Gui().Scale(zoom);
    Gui().GoTo(30, 20);
  };
  view();
  ASSERT_DOUBLE_EQ(R().scale, zoom);
  const Rect2 rp = Ed().rec_pixels;
  // Room points given from the view's top-left; on the screen each is (point - top-left) x zoom.
  auto at = [&](int dx, int dy) { return Pt{int(rp.x) + dx, int(rp.y) + dy}; };
  auto screen = [&](Pt p) { return Pt{int((p.x - rp.x) * zoom), int((p.y - rp.y) * zoom)}; };
  // (Off the tile grid's lines, which the GUI lays over the field.)
  const Pt l0 = at(20, 120), l1 = at(120, 120), dead = at(60, 100), born = at(60, 170), h0 = at(120, 200),
           h1 = at(220, 200), f = at(220, 230), g = at(220, 250), cellar = at(200, 100), other_ep = at(300, 100);
  // Main: a path of full health (1 room pixel wide), a death and a birth off the path (they do not move
  // the pen), a stretch under 50 hit points (hairlines, the last one fired), then 0 hit points and an
  // event 6 that go on with the path.
  const std::string main_record = "#zomtober:1:main:" + Sample(0, 100, l0) + "," + Sample(0, 100, l1) + "," +
                                  Sample(2, 100, dead) + "," + Sample(8, 100, born) + "," + Sample(0, 30, h0) + "," +
                                  Sample(1, 30, h1) + "," + Sample(0, 0, f) + "," + Sample(6, 100, g);
  Put(desk + "one.dat", main_record + "#zomtober:1:cellar:" + Sample(2, 100, cellar) + "#zomtober:2:main:" +
                            Sample(2, 100, other_ep));
  Put(desk + "two.dat", "#zomtober:1:cellar:" + Sample(5, 100, cellar));
  Steps();
  const Picture before = run->h.Snapshot();
  Tool("analytics");
  ASSERT_NE(Chooser(), nullptr);
  EXPECT_EQ(Chooser()->headline, "ChoseSome");
  Answer(desk + "one.dat; " + desk + "two.dat");
  ASSERT_EQ(Ed().analytics->rooms.size(), 4u);
  Steps();
  const Picture after = run->h.Snapshot();
  auto px = [](const Picture& p, Pt s) { return p.GetPixel32(s.x, s.y); };
  auto over = [&](Pt s, uint32_t argb) { return MaxDiff(px(after, s), Picture::Blend(px(before, s), argb)); };

  // Per track its circles, then its path above them.
  EXPECT_EQ(View().trig->NumChildren(), 3);
  EXPECT_LE(over(screen(dead), 0x80FF0000u), 2);   // the death: red at half opacity
  EXPECT_EQ(px(after, screen(born)), 0xFFFFFF00u);  // the birth: opaque yellow
  EXPECT_EQ(px(after, screen(cellar)), px(before, screen(cellar)));      // another room
  EXPECT_EQ(px(after, screen(other_ep)), px(before, screen(other_ep)));  // another episode
  // Down one column through the path: the full-health line covers one room pixel (zoom rows), the
  // hairline one screen pixel; both at 0.3 opacity, cyan and (fired) red.
  auto changed = [&](int x, int y0, int y1, std::vector<int>* rows) {
    for (int y = y0; y <= y1; ++y)
      if (after.GetPixel32(x, y) != before.GetPixel32(x, y)) rows->push_back(y);
  };
  const int column = screen(at(70, 0)).x, hair_column = screen(at(170, 0)).x;
  std::vector<int> wide, hair;
  changed(column, screen(l0).y - 10, screen(l0).y + 10, &wide);
  changed(hair_column, screen(h0).y - 10, screen(h0).y + 10, &hair);
  ASSERT_EQ(wide.size(), size_t(zoom));
  EXPECT_EQ(wide.front(), screen(l0).y);
  ASSERT_EQ(hair.size(), 1u);
  EXPECT_EQ(hair.front(), screen(h0).y + 1);  // the middle of its room pixel's rows
  EXPECT_LE(over({column, wide.front()}, 0x4D00FFFFu), 2);
  EXPECT_LE(over({hair_column, hair.front()}, 0x4DFF0000u), 2);
  // The path goes on through 0 hit points (wide again) and the event 6 sample: down the column of f.
  std::vector<int> tail;
  changed(screen(f).x + 1, screen(f).y + 3, screen(g).y - 3, &tail);
  EXPECT_FALSE(tail.empty());

  // The other room shows its own tracks, of both files.
  Ed().OpenRoom("cellar");
  view();
  Steps();
  const Picture cellar_view = run->h.Snapshot();
  EXPECT_NE(px(cellar_view, screen(cellar)), px(before, screen(cellar)));
  // A second load replaces the first: back in main nothing of it is left.
  Ed().OpenRoom("main");
  view();
  Tool("analytics");
  Answer(desk + "two.dat");
  ASSERT_EQ(Ed().analytics->rooms.size(), 1u);
  Steps();
  const Picture reloaded = run->h.Snapshot();
  EXPECT_EQ(px(reloaded, screen(dead)), px(before, screen(dead)));
  EXPECT_EQ(px(reloaded, screen(born)), px(before, screen(born)));
}

TEST_F(TrackOverlay, RecordsOfTenCharactersOrFewerAreSkippedAndEveryReadStartsAgain) {
  const std::vector<PlayerTrack> r = OpenAnalytics::Records("junk#zz:1:b:c:dd#e:12:rm:0.1.2.3,4.5.6#abcdefghij#");
  ASSERT_EQ(r.size(), 2u);  // "junk" before the first "#" and the ten characters are no records
  EXPECT_EQ(r[1].room, "rm");
  EXPECT_EQ(r[1].points.size(), 1u);  // the sample without four parts is dropped
  // Drawing reads every sample and leaves the track ready to be read again from the first.
  Put(desk + "t.dat", "#zomtober:1:main:0.100.1.1,3.100.5,5,0.100.9.9");
  Tool("analytics");
  Answer(desk + "t.dat");
  ASSERT_EQ(Ed().analytics->rooms.size(), 1u);
  PlayerTrack& t = Ed().analytics->rooms[0];
  ASSERT_TRUE(t.point().has_value());
  EXPECT_EQ(t.point()->x, 9);
  EXPECT_FALSE(t.point().has_value());
  EXPECT_EQ(t.point()->x, 1);
}

// The player's editor has no overlay: nothing is made and nothing is drawn.
TEST_F(EditorWorld, ThePlayersEditorHasNoTrackOverlay) {
  EXPECT_FALSE(Ed().DEBUG);
  EXPECT_EQ(Ed().analytics, nullptr);
  EXPECT_FALSE(Ed().joints.draw_tracks);
}

// The developer folder's sample track file over episode 1: every record is read, the three stays in
// "main" are drawn, and the restart's blue circle stands where the player gave up.
TEST_F(TrackOverlay, TheSampleTrackFileShowsWherePlayersGaveUpInEpisodeOne) {
  ASSERT_EQ(Ed().season, "zomtober");
  ASSERT_EQ(Ed().episode, 1);
  Rec().triggers = false;
  const std::string sample = Read(dev + "tracks/mytrack.dat");
  size_t records = 0;
  for (size_t at = sample.find("#zomtober:"); at != std::string::npos; at = sample.find("#zomtober:", at + 1)) ++records;
  ASSERT_GT(records, 16u);
  // The restart sample of the first stay in "main".
  const size_t restart = sample.find(",5.100.");
  ASSERT_NE(restart, std::string::npos);
  int rx = 0, ry = 0;
  ASSERT_EQ(std::sscanf(sample.c_str() + restart, ",5.100.%d.%d", &rx, &ry), 2);
  const double zoom = 2;
  auto view = [&] {
    Ed().OpenRoom("main");
    Gui().Scale(zoom);
    Gui().GoTo(rx / 16, ry / 16);
  };
  view();
  Steps();
  const Picture before = run->h.Snapshot();
  Tool("analytics");
  Answer(dev + "tracks/mytrack.dat");
  EXPECT_EQ(Ed().analytics->rooms.size(), records);
  Steps();
  const Picture after = run->h.Snapshot();
  EXPECT_GE(View().trig->NumChildren(), 3);  // a path per stay, and their circles in the view
  // Above the floor's path line, inside the circle of radius 10: blue at 0.7 over the room.
  const Rect2 rp = Ed().rec_pixels;
  const int sx = int((rx - rp.x) * zoom), sy = int((ry - 6 - rp.y) * zoom);
  const uint32_t was = before.GetPixel32(sx, sy), now = after.GetPixel32(sx, sy);
  EXPECT_NE(now, was);
  EXPECT_GE(int(now & 255), 170);
  EXPECT_LE(int((now >> 16) & 255), int(((was >> 16) & 255) * 0.3 + 0.3 * 255 + 2));
}
