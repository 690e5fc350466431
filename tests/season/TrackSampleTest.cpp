// The developer folder's sample track file (devfolder/tracks/mytrack.dat): the season played headless as
// a player plays it, its records as the rounds append them to "mytrack.dat". Disabled in the suite:
// tools/record_track_sample.sh runs it.
#include <gtest/gtest.h>

#include <memory>

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/gui/swf_pops/IngamePopMenu.h"
#include "netco/UploadTrack.h"
#include "platform/files/FileSystem.h"
#include "season/SeasonRun.h"
#include "sys/Display.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"

namespace {
std::string Track() { return FileSystem::ReadBytes(UploadTrack::TrackPath()).value_or(""); }

// The pause pop-up's button of that name, as the player clicks it.
RoundEvent Press(int frame, const std::string& button) {
  return RoundEvent::Call(frame, [button] {
    if (!Sys::screen || !Sys::screen->swf) return;
    for (const auto& c : Sys::screen->swf->content->Children())
      if (auto pop = std::dynamic_pointer_cast<IngamePopMenu>(c)) return pop->OnClick(button);
  });
}

// The recorded inputs of an episode up to a frame.
std::vector<RoundEvent> Until(RoundRun& r, const season::Recording& rec, int last) {
  std::vector<RoundEvent> out;
  for (RoundEvent& e : season::Events(r, rec))
    if (e.frame < last) out.push_back(std::move(e));
  return out;
}
}  // namespace

// The sample: every episode won as its recording wins it; episode 1 given up once by a restart and once
// by leaving for the menu; episode 3 run into its enemies until the hero dies, then left.
TEST(TrackSample, DISABLED_Record) {
  std::string sample;
  auto keep = [&](const char* what) {
    const std::string t = Track();
    EXPECT_NE(t.find('#'), std::string::npos) << what << " left no record";
    sample += t;
  };
  for (int ep = 1; ep <= season::EPISODES; ++ep) {
    SCOPED_TRACE("zomtober episode " + std::to_string(ep));
    season::Recording rec;
    std::string why;
    ASSERT_TRUE(season::Read(ep, &rec, &why)) << why;
    RoundRun r(season::RunOptions());
    season::Start(r, ep);
    r.Run(rec.frames, season::Events(r, rec));
    ASSERT_TRUE(season::Won(r)) << season::Where(r);
    keep("a won episode");
  }
  {
    season::Recording rec;
    std::string why;
    ASSERT_TRUE(season::Read(1, &rec, &why)) << why;
    RoundRun r(season::RunOptions());
    season::Start(r, 1);
    r.Run(400, Until(r, rec, 400));
    r.Run(20, {RoundEvent::Down(0, season::BACK), RoundEvent::Up(1, season::BACK), Press(10, "restart")});
    r.Run(300, Until(r, rec, 300));
    r.Run(20, {RoundEvent::Down(0, season::BACK), RoundEvent::Up(1, season::BACK), Press(10, "to_menu")});
    r.Run(60);
    keep("episode 1 given up");
  }
  {
    RoundRun r(season::RunOptions());
    season::Start(r, 3);
    r.Run(1500, {RoundEvent::Down(0, season::RIGHT), RoundEvent::Down(0, season::FIRE), RoundEvent::Down(600, season::JUMP),
                 RoundEvent::Up(620, season::JUMP), RoundEvent::Up(1200, season::RIGHT), RoundEvent::Down(1200, season::LEFT),
                 RoundEvent::Up(1499, season::LEFT), RoundEvent::Up(1499, season::FIRE)});
    r.Run(20, {RoundEvent::Down(0, season::BACK), RoundEvent::Up(1, season::BACK), Press(10, "to_menu")});
    r.Run(60);
    keep("episode 3 run into its enemies");
  }
  // (No birth: a room's record opens with its first periodic sample, after the hero is placed.)
  for (const char* event : {",0.", ",1.", ",2.", ",3.", ",4.", ",5."})
    EXPECT_NE(sample.find(event), std::string::npos) << "no sample of event " << event;
  ASSERT_TRUE(FileSystem::WriteAtomic(std::string(GW_SOURCE_DATA_DIR) + "../devfolder/tracks/mytrack.dat", sample));
}
