#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Game.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PathTraker.h"
#include "game_core/PlayerLogic.h"
#include "playerdata/PlayerTrack.h"
#include "playerdata/TrackPoint.h"
#include "netco/UploadTrack.h"
#include "platform/files/FileSystem.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/Season.h"
#include "playerdata/User.h"
#include "platform/net/HttpClient.h"
#include "support/MapText.h"
#include "support/RoundRun.h"
#include "support/StandInService.h"

namespace {
std::string TrackFile() { return FileSystem::ReadBytes(UploadTrack::TrackPath()).value_or(""); }

// The records of a track file, read back as the editor's track view reads them: cut at "#".
std::vector<PlayerTrack> Records(const std::string& text) {
  std::vector<PlayerTrack> out;
  size_t at = 0;
  while ((at = text.find('#', at)) != std::string::npos) {
    size_t next = text.find('#', at + 1);
    out.emplace_back(text.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
    at = next;
  }
  return out;
}

// Two rooms with a floor each, so that the hero stands where a room switch puts him.
std::string TwoRooms(const std::string& first = "main", const std::string& second = "cave") {
  MapText m;
  for (const std::string& name : {first, second}) {
    auto& room = m.Room(name);
    for (int x = -4; x < 30; ++x) room.Tile(4, x, 8, "wls.steel");
  }
  return m.Text();
}

struct SeasonRound {
  Season season{"zomtober", true};
  RoundRun r;
  void Start(int type, const std::string& map = TwoRooms()) {
    r.Start(map, std::make_shared<RoundStarter>(type, &season, 3));
  }
  PathTraker& Tracker() { return *r.L().pathTracker; }
};
}  // namespace

TEST(PlayerTrack, ARecordReadsBackAsItWasWritten) {
  PlayerTrack t("zomtober:3:cave_2:");
  EXPECT_EQ(t.season, "zomtober");
  EXPECT_EQ(t.ep, 3);
  EXPECT_EQ(t.room, "cave_2");
  EXPECT_TRUE(t.points.empty());
  for (int i = 0; i < 16; ++i) {
    TrackPoint p;
    p.event = i % 9;
    p.hp = 100 - i;
    p.x = -40 + 7 * i;
    p.y = 3 * i - 20;
    t.points.push_back(p);
  }
  EXPECT_EQ(t.ToString(), "");  // 16 samples are not enough
  t.points.push_back(TrackPoint(PlayerTrack::EVENT_DEAD));
  std::string text = t.ToString();
  ASSERT_EQ(text.substr(0, 19), "#zomtober:3:cave_2:");
  EXPECT_NE(text.find(":0.100.-40.-20,1.99.-33.-17,"), std::string::npos);
  PlayerTrack back(text.substr(1));
  EXPECT_EQ(back.season, t.season);
  EXPECT_EQ(back.ep, t.ep);
  EXPECT_EQ(back.room, t.room);
  ASSERT_EQ(back.points.size(), 17u);
  for (size_t i = 0; i < 17; ++i) {
    EXPECT_TRUE(back.points[i].real);
    EXPECT_EQ(back.points[i].toString(), t.points[i].toString());
  }
  // The reading position walks the samples, gives nothing after the last, then starts again.
  for (int i = 0; i < 17; ++i) EXPECT_EQ(back.point()->hp, back.points[size_t(i)].hp);
  EXPECT_FALSE(back.point().has_value());
  EXPECT_EQ(back.point()->hp, 100);
  // Samples of any other number of parts are dropped; parts that are no number read as 0.
  PlayerTrack odd("s:x:r:1.2.3,1.2.3.4.5,a.b.c.d,,3.-4.5.6");
  EXPECT_EQ(odd.ep, 0);
  ASSERT_EQ(odd.points.size(), 2u);
  EXPECT_EQ(odd.points[0].toString(), "0.0.0.0");
  EXPECT_EQ(odd.points[1].toString(), "3.-4.5.6");
  EXPECT_EQ(PlayerTrack("only").season, "only");
}

// Names come from map texts, season folders and scripts: whatever they hold, a record stays one record
// and cannot forge another one or shift its own fields.
TEST(PlayerTrack, NamesCannotBreakOrForgeRecords) {
  PlayerTrack t("x:1:y:");
  t.season = "evil#zomtober:9:main:8.1.1.1";
  t.room = "cave:#,2";
  for (int i = 0; i < 17; ++i) t.points.emplace_back(false, 0);
  std::vector<PlayerTrack> back = Records(t.ToString() + t.ToString());
  ASSERT_EQ(back.size(), 2u);
  for (const PlayerTrack& b : back) {
    EXPECT_EQ(b.season, "evilzomtober9main8.1.1.1");
    EXPECT_EQ(b.ep, 1);
    EXPECT_EQ(b.room, "cave2");
    EXPECT_EQ(b.points.size(), 17u);
  }
  // Values that are no whole numbers of the range are cut the runtime's way, never into text.
  EXPECT_EQ(TrackPoint::Whole(1e300), 0);
  EXPECT_EQ(TrackPoint::Whole(-7.9), -7);
  EXPECT_EQ(TrackPoint::Whole(std::nan("")), 0);
}

TEST(PlayerTrack, OnlyBuiltInSeasonsRecordAndEachStayInARoomIsOneRecord) {
  for (int type : {20, 30, 31, 40}) {
    SeasonRound s;
    s.Start(type);
    EXPECT_FALSE(s.Tracker().On());
    s.r.Run(300);
    s.r.Round().SwitchRoom("cave", 0, 0);
    s.r.Round().RunRound();
    EXPECT_FALSE(FileSystem::Exists(UploadTrack::TrackPath())) << type;
  }
  SeasonRound s;
  s.Start(10);
  EXPECT_TRUE(s.Tracker().On());
  EXPECT_TRUE(s.r.Has("[LOGIC] Metrix is ON"));
  // 15 periodic samples and the closing one: 16, not written.
  s.r.Run(15 * 15);
  s.r.Round().SwitchRoom("cave", 0, 0);
  EXPECT_FALSE(FileSystem::Exists(UploadTrack::TrackPath()));
  // 16 and the closing one: written, with the hero's samples.
  s.r.Run(16 * 15);
  ASSERT_NE(s.Tracker().Open(), nullptr);
  s.r.L().player_logic->mainunit->x = 77;
  s.r.Round().SwitchRoom("main", 0, 0);
  std::string first = TrackFile();
  std::vector<PlayerTrack> recs = Records(first);
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_EQ(recs[0].season, "zomtober");
  EXPECT_EQ(recs[0].ep, 3);
  EXPECT_EQ(recs[0].room, "cave");
  ASSERT_EQ(recs[0].points.size(), 17u);
  EXPECT_EQ(recs[0].points.back().x, 77);
  EXPECT_TRUE(s.r.Has("[PlayerTrack] Saving track"));
  // A second room's record follows right after the last sample of the first; a restart closes it.
  s.r.Run(17 * 15);
  s.r.Round().RunRound();
  std::string both = TrackFile();
  ASSERT_EQ(both.substr(0, first.size()), first);
  EXPECT_EQ(both[first.size()], '#');
  recs = Records(both);
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(recs[1].room, "main");
  EXPECT_EQ(recs[1].points.size(), 18u);
}

TEST(PlayerTrack, ADeathClosesTheRecordAndTheNextOpensWithinFifteenFrames) {
  SeasonRound s;
  s.Start(10);
  s.r.Run(20 * 15 + 7);  // 20 samples, 7 frames into the next period
  PlayerLogic& p = *s.r.L().player_logic;
  s.Tracker().ForceEvent(PlayerTrack::EVENT_DEAD);
  UnitPtr hero = p.mainunit;
  p.mainunit.reset();
  s.r.Run(1);
  EXPECT_EQ(s.Tracker().Open(), nullptr);
  std::vector<PlayerTrack> recs = Records(TrackFile());
  ASSERT_EQ(recs.size(), 1u);
  ASSERT_EQ(recs[0].points.size(), 21u);  // no closing sample without a unit
  EXPECT_EQ(recs[0].points.back().event, PlayerTrack::EVENT_DEAD);
  s.Tracker().ForceEvent(PlayerTrack::EVENT_ACTION);  // no record open: nothing
  p.mainunit = hero;
  s.r.Run(7);
  EXPECT_EQ(s.Tracker().Open(), nullptr);
  s.r.Run(1);  // the count went on: the period ends 15 frames after the last sample
  ASSERT_NE(s.Tracker().Open(), nullptr);
  EXPECT_EQ(s.Tracker().Open()->points.size(), 1u);
  hero->fire = true;
  s.r.Run(15);
  EXPECT_EQ(s.Tracker().Open()->points.back().event, PlayerTrack::EVENT_FIRE);
}

// The append and the uploader's confirmed removal meet on one file: a record written while the file's
// text is out with the uploader stays when the answer confirms what was sent.
TEST(PlayerTrack, ARecordAppendedWhileTheUploadIsOutStays) {
  StandInService service;
  std::atomic<bool> answer{false};  // the service holds its answer to the track until the game wrote more
  service.Answer([&answer](const StandInService::Form& f) {
    if (!f.count("track2")) return std::string(R"({"api":"grubwick"})");
    for (int i = 0; i < 5000 && !answer; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return std::string(R"({"api":"grubwick","track2":true})");
  });
  SeasonRound s;
  s.Start(10);
  Game::user->settings.web_address = service.Url() + "/";
  Game::user->SYNC = true;
  s.r.Run(20 * 15);
  s.r.Round().SwitchRoom("cave", 0, 0);
  std::string sent = TrackFile();
  ASSERT_GT(sent.size(), 100u);
  Game::user->Save();
  ASSERT_TRUE(UploadTrack::InFlight());
  s.r.Run(20 * 15);
  s.r.Round().SwitchRoom("main", 0, 0);  // appended while the first text is out
  std::string later = TrackFile().substr(sent.size());
  ASSERT_EQ(Records(later).size(), 1u);
  EXPECT_TRUE(UploadTrack::InFlight());
  answer = true;
  ASSERT_TRUE(PumpUntil([] { return !UploadTrack::InFlight() && HttpClient::Get().InFlight() == 0; }));
  ASSERT_EQ(service.PostsOf("satr").size(), 1u);
  EXPECT_EQ(service.PostsOf("satr")[0].at("track2"), sent);
  EXPECT_EQ(TrackFile(), later);
}

TEST(PlayerTrack, WithoutAWebServiceTheFileKeepsOnlyItsNewestRecords) {
  // Whole records from the front go; the newest stays whole even when it alone is over the size.
  struct Case {
    std::string text;
    size_t cap;
    std::string kept;
  } cases[] = {
      {"#a:1:r:1.2.3.4#b:1:r:5.6.7.8", 100, "#a:1:r:1.2.3.4#b:1:r:5.6.7.8"},
      {"#a:1:r:1.2.3.4#b:1:r:5.6.7.8", 15, "#b:1:r:5.6.7.8"},
      {"#a:1:r:1.2.3.4#b:1:r:5.6.7.8", 20, "#b:1:r:5.6.7.8"},
      {"#a:1:r:1.2.3.4#b:1:r:5.6.7.8", 4, "#b:1:r:5.6.7.8"},
      {"no records at all", 4, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UploadTrack::Newest(c.text, c.cap), c.kept) << c.text << " in " << c.cap;

  // A file that grew over many runs with no service address: the next record written cuts it down.
  std::string old;
  for (int i = 0; old.size() < UploadTrack::MAX_UNSENT_BYTES + 50000; ++i) {
    old += "#zomtober:1:main:";
    for (int k = 0; k < 60; ++k) old += (k ? ",0.100." : "0.100.") + std::to_string(i) + "." + std::to_string(k);
  }
  for (bool service : {false, true}) {
    SCOPED_TRACE(service ? "a service address set" : "no service address");
    SeasonRound s;
    s.Start(10);
    ASSERT_TRUE(FileSystem::WriteAtomic(UploadTrack::TrackPath(), old));
    if (service) Game::user->settings.web_address = "https://127.0.0.1:9/";
    s.r.Run(20 * 15);
    s.r.Round().SwitchRoom("cave", 0, 0);
    const std::string now = TrackFile();
    std::vector<PlayerTrack> recs = Records(now);
    ASSERT_FALSE(recs.empty());
    EXPECT_EQ(recs.back().room, "main");  // the record just written
    EXPECT_EQ(recs.back().ep, 3);
    if (service) {
      EXPECT_EQ(now.substr(0, old.size()), old) << "the service takes it all";
    } else {
      EXPECT_LE(now.size(), UploadTrack::MAX_UNSENT_BYTES);
      EXPECT_GT(now.size(), UploadTrack::MAX_UNSENT_BYTES - 2000);
      EXPECT_EQ(now[0], '#');
      const std::string written = now.substr(now.rfind('#'));
      EXPECT_EQ(old.substr(old.size() - (now.size() - written.size())), now.substr(0, now.size() - written.size()))
          << "the newest of the old records, whole";
    }
  }
}
