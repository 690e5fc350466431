/*
 * Checks the sound system through SDL's dummy audio driver. The fixture points the device folders
 * at a temporary tree and hooks the volume and listener services to its own fields. A fixture test
 * usually lays out files and settings first and then calls Make, because constructing SounDuck
 * reads the sound sets, takes in the volume settings and may start the music. Later changes to
 * sound or music reach the multipliers through SetMults. The two start-up tests bring up the whole
 * game through SysRun instead, so that stored settings and the app's own frame loop take part.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "Game.h"
#include "amap/Materials.h"
#include "platform/app/App.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "playerdata/User.h"
#include "snd/SounDuck.h"
#include "snd/WeaponSound.h"
#include "support/AudioWait.h"
#include "support/TempFolder.h"
#include "sys/SysRun.h"
#include "sys/Sys.h"
#include "parts/PartsServices.h"

namespace fs = std::filesystem;

namespace {

const std::string kData = GW_TEST_DATA_DIR;

// A SounDuck over an application folder of the test's own making (or the shipped data folder), with the
// player's volume settings held here.
class SounDuckTest : public ::testing::Test {
 protected:
  // The device facts are saved before any of them is overwritten, so that TearDown can put back
  // exactly what was there.
  void SetUp() override {
    Sys::ResetForTests();
    Sys::log_sink = [this](const std::string& l) { log.push_back(l); };
    saved_ = Device::Facts();
    Device::Facts().headless = true;  // SDL's dummy audio driver
    Device::Facts().folder_app = tmp.path + "app/";
    Device::Facts().folder_documents = tmp.path + "docs/";
    Device::Facts().folder_storage = tmp.path + "store/";
    // The hook hands out pointers, not values, since SetMults writes the clamped percents back
    // through them; that is how a test sees its own sound and music change.
    PartsServices::services.volume = [this](bool m) { return m ? &music : &sound; };
    PartsServices::services.listener = [this] { return std::pair<double, double>{mic_x, mic_y}; };
  }
  // The duck is destroyed while the audio device is still open, and only then is the device
  // closed.
  void TearDown() override {
    duck.reset();
    Audio::Close();
    Sys::ResetForTests();
    Device::Facts() = saved_;
    ResetMaterials();
  }
  // Material numbers are process-wide and building a SounDuck reassigns them: steel goes from 1 to
  // 0 and stone from 5 to 3, for example. Without this reset a later test would start from the
  // numbers the previous one left.
  static void ResetMaterials() {
    Materials::STEEL = 1;
    Materials::WOOD = 2;
    Materials::MEAT = 3;
    Materials::DIRT = 4;
    Materials::STONE = 5;
  }
  // Has to come before Make, since the sets are read during construction.
  void UseShippedData() { Device::Facts().folder_app = kData; }
  // Copies a shipped sound to a path under the test's application folder.
  void Put(const std::string& from, const std::string& to) {
    fs::path dst = tmp.path + "app/sound/" + to;
    // copy_file does not create missing folders, so the whole parent path is made first.
    fs::create_directories(dst.parent_path());
    fs::copy_file(kData + "sound/" + from, dst, fs::copy_options::overwrite_existing);
  }
  void Make() { duck = std::make_unique<SounDuck>(); }
  // Compares whole lines, so the expected text must include the bracketed prefix.
  bool Logged(const std::string& line) const {
    for (const std::string& l : log)
      if (l == line) return true;
    return false;
  }

  TempFolder tmp;
  DeviceFacts saved_;
  std::vector<std::string> log;
  // Percents, with the same values that apply when no settings record is hooked up.
  int sound = 100, music = 70;
  // The listening point; distances and pans in the tests are measured from here.
  double mic_x = 100, mic_y = 50;
  std::unique_ptr<SounDuck> duck;
};

// One short clip serves under many names, because the tests that copy it look at file names,
// counts and volumes, not at what is heard.
const char* kShort = "game/materials/steel/hit/steel_hit_1.mp3";

// The expected volume is (1 - distance / 192) x factor x multiplier, rounded to hundredths, and
// the pan is the horizontal offset / 192. At (196, 50) with factor 0.5 and a setting of 40 that is
// 0.5 x 0.5 x 0.4 = 0.1, with pan 96 / 192 = 0.5. A volume that rounds to 0 yields no channel at
// all.
TEST_F(SounDuckTest, FieldSoundFadesWithDistanceAndPansToItsSide) {
  music = 0;
  Put(kShort, "game/materials/steel/hit/a.mp3");
  Make();
  SoundPtr s = duck->material[size_t(Materials::STEEL)].hits.at(0);
  struct Case {
    double x, y, factor;
    int sound_setting;
    double volume, pan;  // volume < 0: nothing plays
  } cases[] = {
      {100, 50, 1, 100, 1, 0},         // at the listening point
      {196, 50, 1, 100, 0.5, 0.5},     // 96 to the right: right side
      {4, 50, 1, 100, 0.5, -0.5},      // 96 to the left: left side
      {100, 146, 1, 100, 0.5, 0},      // below
      {100, 218, 1, 100, 0.13, 0},     // 168 away: 0.125 rounds half up
      {290, 50, 1, 100, 0.01, 190.0 / 192},
      {291.5, 50, 1, 100, -1, 0},      // 0.0026 rounds to 0
      {292, 50, 1, 100, -1, 0},        // at the hearing radius
      {-400, 50, 1, 100, -1, 0},       // far beyond
      {196, 50, 0.5, 100, 0.25, 0.5},  // factor
      {196, 50, 0.5, 40, 0.1, 0.5},    // factor x multiplier
      {100, 50, 1, 0, -1, 0},          // silenced
  };
  for (const Case& k : cases) {
    sound = k.sound_setting;
    // The multiplier is a stored value, so a changed setting has no effect on playback until this
    // call.
    duck->SetMults();
    ChannelPtr c = duck->FieldSound(s, k.x, k.y, k.factor);
    SCOPED_TRACE(testing::Message() << "at " << k.x << ", " << k.y);
    if (k.volume < 0) {
      EXPECT_FALSE(c);
      continue;
    }
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->Volume(), k.volume, 1e-12);
    EXPECT_NEAR(c->Pan(), k.pan, 1e-12);
    // Ends the sound so that channels from earlier cases do not go on playing beside the next one.
    c->Stop();
  }
  EXPECT_FALSE(duck->FieldSound(nullptr, 100, 50));
}

// Percents are limited to 0..100 and divided by 100, and the limited percent goes back into the
// setting. A music setting of 250 thus gives a multiplier of 1 and reads 100 afterwards, while 55
// gives 0.55 and stays 55.
TEST_F(SounDuckTest, SetMultsClampsAndWritesRoundedPercentsBack) {
  music = 0;
  Make();
  struct Case {
    int sound, music;
    double sound_mult, music_mult;
    int sound_after, music_after;
  } cases[] = {{100, 70, 1, 0.7, 100, 70}, {150, 250, 1, 1, 100, 100}, {-20, -1, 0, 0, 0, 0}, {55, 5, 0.55, 0.05, 55, 5}};
  for (const Case& k : cases) {
    sound = k.sound;
    music = k.music;
    duck->SetMults();
    EXPECT_DOUBLE_EQ(duck->sound_mult, k.sound_mult);
    EXPECT_DOUBLE_EQ(duck->music_mult, k.music_mult);
    EXPECT_EQ(sound, k.sound_after);
    EXPECT_EQ(music, k.music_after);
  }
}

TEST_F(SounDuckTest, UnhookedSettingsUseTheDefaults) {
  // Replaces the hook from SetUp before Make, because construction already asks for the settings.
  // With null there is nothing to read or to write back.
  PartsServices::services.volume = [](bool) -> int* { return nullptr; };  // no settings record yet
  Make();
  EXPECT_DOUBLE_EQ(duck->sound_mult, 1);
  EXPECT_DOUBLE_EQ(duck->music_mult, 0.7);
}

// The real start-up: the multipliers come from the player's stored settings record.
TEST(SounDuckStartup, MultipliersComeFromThePlayersSettings) {
  SysRun run;
  // The record must be on disk before Start, which loads it. The 150 is out of range on purpose,
  // to show that clamping also happens on this path.
  ASSERT_TRUE(FileSystem::WriteAtomic(run.User() + "profile/settings.dat", R"({"sound":150,"music":35})"));
  run.Start("pc");
  ASSERT_TRUE(Game::sound && Game::user);
  EXPECT_DOUBLE_EQ(Game::sound->sound_mult, 1);
  EXPECT_DOUBLE_EQ(Game::sound->music_mult, 0.35);
  EXPECT_EQ(Game::user->settings.sound, 100);  // stored back as the clamped percent
  // Changing the record alone does nothing to the multiplier; SetMults picks the new value up, and
  // after that a menu sound returns no channel.
  Game::user->settings.sound = 0;
  Game::sound->SetMults();
  EXPECT_DOUBLE_EQ(Game::sound->sound_mult, 0);
  EXPECT_FALSE(Game::sound->MenuSound("latch_click"));
}

TEST_F(SounDuckTest, ShippedSetsNumberTheMaterialsByTheirOrder) {
  UseShippedData();
  // Muted before Make so that the shipped playlist does not start during this test.
  music = 0;
  Make();
  // Construction also registers the object as the game's global sound system.
  EXPECT_EQ(Game::sound, duck.get());
  EXPECT_EQ(Materials::STEEL, 0);
  EXPECT_EQ(Materials::MEAT, 1);
  EXPECT_EQ(Materials::WOOD, 2);
  EXPECT_EQ(Materials::STONE, 3);
  EXPECT_EQ(Materials::DIRT, 4);
  EXPECT_EQ(Materials::Find("stone"), 3);
  EXPECT_EQ(Materials::Find("glass"), -1);
  // A material's number is its index in this list, so the list must hold all five or the lookups
  // by number would go astray.
  ASSERT_EQ(duck->material.size(), 5u);
  // These counts mirror the shipped folders: every material has three hit and two step files, so
  // adding or removing one there must be matched here.
  for (const MaterialDuck& m : duck->material) {
    EXPECT_EQ(m.hit_vars, 3);
    EXPECT_EQ(m.step_vars, 2);
  }
  // Every sound set that the gun tables name exists and can be heard.
  for (const char* model : {WeaponSound::LITE, WeaponSound::MIDDLE, WeaponSound::LASER, WeaponSound::HEAVY}) {
    int id = duck->SoundSetIndex(model);
    // Stops the test on a negative index, which the casts to size_t below would turn into a huge
    // one.
    ASSERT_GE(id, 0) << model;
    EXPECT_GT(duck->wepons[size_t(id)].shot_vars, 0) << model;
    EXPECT_GT(duck->wepons[size_t(id)].reload_vars, 0) << model;
    // The last argument chooses the list: true plays a shot, false a reload.
    EXPECT_TRUE(duck->WeaponSound(id, mic_x, mic_y, true));
    EXPECT_TRUE(duck->WeaponSound(id, mic_x, mic_y, false));
  }
  for (const char* name : {"explosion", "gun", "hp", "gold", "chekpoint", "chop"})
    EXPECT_TRUE(duck->GameSound(name, mic_x + 10, mic_y)) << name;
  for (const char* name : {"latch_click", "latch_lock"}) EXPECT_TRUE(duck->MenuSound(name, 0.2)) << name;
  EXPECT_GE(duck->music->playlist.size(), 2u);
  std::vector<std::string> want = {"[SounDuck] Initing all sounds", "[DucksReaders] Reading all ducks",
                                   "[DucksReaders] Reading all weapons"};
  // The length is capped by the log's own size, so a log of fewer than three lines fails the
  // comparison instead of being read past its end.
  std::vector<std::string> got(log.begin(), log.begin() + std::min(log.size(), size_t(3)));
  EXPECT_EQ(got, want);
}

// Materials and weapons treat missing files differently. A material keeps its place with zero
// variants, because its number is an index, while a weapon set with neither shot nor reload sounds
// is left out and the rest are numbered without it. Folder names and the mp3 extension are matched
// without regard to case.
TEST_F(SounDuckTest, SetsReadOneLevelOfMp3FilesAndKeepTheirNumbersWhenEmpty) {
  Put(kShort, "game/materials/steel/hit/a.mp3");
  Put(kShort, "game/materials/steel/hit/B.MP3");
  Put(kShort, "game/materials/steel/hit/deeper/c.mp3");  // subfolders are not read
  Put(kShort, "game/materials/wood/hit/a.mp3");          // wood: no step folder
  Put(kShort, "game/materials/dirt/step/a.mp3");
  Put(kShort, "game/weapons/Heavy/Shot/a.mp3");
  Put(kShort, "game/weapons/Heavy/RELOAD/a.mp3");
  Put(kShort, "game/weapons/lite/reload/a.mp3");
  Put(kShort, "game/weapons/middle/other/a.mp3");  // neither shot nor reload: dropped
  // An empty shot folder does not make a set, so laser is missing from the list below.
  fs::create_directories(tmp.path + "app/sound/game/weapons/laser/shot");
  { std::ofstream(tmp.path + "app/sound/game/materials/steel/hit/notes.txt") << "x"; }
  music = 0;
  Make();
  ASSERT_EQ(duck->material.size(), 5u);
  EXPECT_EQ(Materials::WOOD, 2);
  EXPECT_EQ(Materials::DIRT, 4);
  const MaterialDuck& steel = duck->material[size_t(Materials::STEEL)];
  // Only a.mp3 and B.MP3 count; the file in the subfolder and the text file do not.
  EXPECT_EQ(steel.hit_vars, 2);
  EXPECT_EQ(steel.step_vars, 0);
  EXPECT_EQ(duck->material[size_t(Materials::WOOD)].hit_vars, 1);
  EXPECT_EQ(duck->material[size_t(Materials::WOOD)].step_vars, 0);
  EXPECT_EQ(duck->material[size_t(Materials::MEAT)].hit_vars, 0);
  EXPECT_EQ(duck->material[size_t(Materials::DIRT)].step_vars, 1);

  // Heavy and lite remain, under lowercase names; middle and laser are gone.
  ASSERT_EQ(duck->wepons.size(), 2u);
  EXPECT_EQ(duck->wepons[0].name, "heavy");
  EXPECT_EQ(duck->wepons[0].shot_vars, 1);
  EXPECT_EQ(duck->wepons[0].reload_vars, 1);
  EXPECT_EQ(duck->wepons[1].name, "lite");
  EXPECT_EQ(duck->wepons[1].shot_vars, 0);

  // SetWeaponShootId takes this local type, so a gun needs no more than these two members for it:
  // the set's name and the id to fill in.
  struct Gun {
    std::string sound_model;
    int sound_id = -1;
  };
  // The lite gun gets index 1, middle has no set and stays at -1, and the gun that comes with id 7
  // keeps it.
  Gun lite{"lite"}, middle{"middle"}, kept{"laser", 7};
  duck->SetWeaponShootId(lite);
  duck->SetWeaponShootId(middle);
  duck->SetWeaponShootId(kept);
  EXPECT_EQ(lite.sound_id, 1);
  EXPECT_EQ(middle.sound_id, -1);
  EXPECT_EQ(kept.sound_id, 7);

  // Picks and plays: an empty list, an unknown material or set plays nothing.
  EXPECT_TRUE(duck->MaterialSound(Materials::STEEL, mic_x, mic_y, "hit"));
  EXPECT_FALSE(duck->MaterialSound(Materials::STEEL, mic_x, mic_y, "step"));
  EXPECT_FALSE(duck->MaterialSound(Materials::MEAT, mic_x, mic_y, "hit"));
  // Numbers outside the list are refused at both ends, -1 as well as 99.
  EXPECT_FALSE(duck->MaterialSound(-1, mic_x, mic_y, "hit"));
  EXPECT_FALSE(duck->MaterialSound(99, mic_x, mic_y, "hit"));
  EXPECT_TRUE(duck->WeaponSound(0, mic_x, mic_y, true));
  // Lite exists but has only a reload sound, so its shot plays nothing while the reload on the
  // next line does.
  EXPECT_FALSE(duck->WeaponSound(1, mic_x, mic_y, true));
  EXPECT_TRUE(duck->WeaponSound(1, mic_x, mic_y, false));
  EXPECT_FALSE(duck->WeaponSound(-1, mic_x, mic_y, true));
}

TEST_F(SounDuckTest, VariantsArePickedByTheWholePartOfCountTimesRandom) {
  MaterialDuck m;
  WeaponDuck w;
  EXPECT_FALSE(m.hit(0.5));
  EXPECT_FALSE(w.shot(0.5));
  // No SounDuck is built in this test, so it opens the device itself before loading sounds.
  Audio::Open();
  WriteSineWav(tmp.path + "a.wav", 50);
  for (int i = 0; i < 3; ++i) m.hits.push_back(Sound::Load(tmp.path + "a.wav"));
  // Called once the list is filled and before the first pick from it.
  m.CompleteIniting();
  EXPECT_EQ(m.hit(0.0), m.hits[0]);
  EXPECT_EQ(m.hit(0.34), m.hits[1]);
  EXPECT_EQ(m.hit(0.999), m.hits[2]);
  EXPECT_EQ(m.hit(1.0), m.hits[2]);  // never past the end
  EXPECT_FALSE(m.step(0.5));
}

TEST_F(SounDuckTest, MissingSoundsLogAndTheGameGoesOn) {
  Make();  // no sound folder at all
  ASSERT_EQ(duck->material.size(), 5u);
  EXPECT_EQ(Materials::STONE, 3);
  EXPECT_TRUE(duck->wepons.empty());
  EXPECT_TRUE(duck->music->playlist.empty());
  EXPECT_FALSE(duck->music->stream);
  duck->music->Play();  // an empty playlist does nothing
  EXPECT_FALSE(duck->music->stream);

  // Menu sounds are looked up by name when they are played, not during construction. That is why
  // latch_lock, copied in after Make, can still play further down.
  EXPECT_FALSE(duck->MenuSound("latch_click", 0.2));
  EXPECT_TRUE(Logged("[SoundDuck.SoundNow] Sound DNE: latch_click"));
  EXPECT_FALSE(duck->GameSound("explosion", mic_x, mic_y));

  // A file that is there plays at volume x multiplier with the pan given.
  Put("ui/latch_lock.mp3", "ui/latch_lock.mp3");
  sound = 50;
  duck->SetMults();
  ChannelPtr c = duck->MenuSound("latch_lock", 0.5, -0.25);
  ASSERT_TRUE(c);
  // The 0.5 asked for times the 0.5 from the 50 percent setting; the pan is passed on unscaled.
  EXPECT_DOUBLE_EQ(c->Volume(), 0.25);
  EXPECT_DOUBLE_EQ(c->Pan(), -0.25);

  // Silenced: nothing is loaded, nothing is logged.
  sound = 0;
  duck->SetMults();
  log.clear();
  EXPECT_FALSE(duck->MenuSound("latch_lock"));
  // This name has no file and would be logged if it were looked up, so the empty log shows that
  // the mute check comes first.
  EXPECT_FALSE(duck->MenuSound("nothing_here"));
  EXPECT_TRUE(log.empty());
}

// In the running game nobody pumps by hand: the app's own frame loop delivers the end of a track, so the
// playlist moves on.
TEST(SounDuckStartup, TheFrameLoopDeliversTheEndOfATrack) {
  {
    // The inner block ends the run's life before the last check, which looks at the state after
    // shutdown.
    SysRun run;
    // The target names decide the order of play: gold becomes a.mp3 and comes first, gun becomes
    // b.mp3 and follows.
    for (auto [from, to] : {std::pair{"gold", "a"}, std::pair{"gun", "b"}}) {
      fs::create_directories(run.tmp.path + "app/sound/music");
      fs::copy_file(kData + "sound/game/custom/" + from + ".mp3", run.tmp.path + "app/sound/music/" + to + ".mp3");
    }
    run.Start("pc");
    ASSERT_TRUE(Game::sound && Game::sound->music->stream);
    // Looks the stream up afresh on each call, since it changes from track to track, and gives an
    // empty name when nothing is streaming.
    auto track = [] {
      const MouseBox& m = *Game::sound->music;
      return m.stream ? fs::path(m.stream->Path()).filename().string() : "";
    };
    EXPECT_EQ(track(), "a.mp3");
    // A wall-clock limit, so that a track end that never arrives fails the check after 4 seconds
    // instead of hanging the test.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    while (track() != "b.mp3" && std::chrono::steady_clock::now() < until) {
      App::Get().Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(track(), "b.mp3");
  }
  EXPECT_FALSE(Audio::Ready());  // the app's shutdown closed the device together with SDL
}

// Music: three short tracks so that the whole playlist runs in a second.
class MusicTest : public SounDuckTest {
 protected:
  // Only lays out the files and leaves Make to the test, which may first add a track or change the
  // music setting.
  void SetUp() override {
    SounDuckTest::SetUp();
    Put("game/custom/gold.mp3", "music/a.mp3");
    Put("game/custom/gun.mp3", "music/b.mp3");
    Put("game/custom/hp.mp3", "music/c.mp3");
  }
  std::string Track() const {
    return duck->music->stream ? fs::path(duck->music->stream->Path()).filename().string() : "";
  }
};

TEST_F(MusicTest, PlaylistLoopsInListingOrder) {
  Make();
  ASSERT_EQ(duck->music->playlist.size(), 3u);
  std::vector<std::string> order = {Track()};
  ASSERT_EQ(order[0], "a.mp3");
  // Notes a name only when it changes and skips moments without a stream. Five entries are enough
  // to show the wrap from c back to a and one step beyond.
  ASSERT_TRUE(PumpAudioUntil([&] {
    std::string t = Track();
    if (!t.empty() && t != order.back()) order.push_back(t);
    return order.size() >= 5;
  }));
  EXPECT_EQ(order, (std::vector<std::string>{"a.mp3", "b.mp3", "c.mp3", "a.mp3", "b.mp3"}));
  // Several tracks have started by now, so this shows that the music multiplier reaches later
  // tracks, not just the first.
  EXPECT_DOUBLE_EQ(duck->music->channel->Volume(), 0.7);
}

TEST_F(MusicTest, StopRemembersThePlaceAndPlayResumesThere) {
  Put("music/02_moss_tunnels.mp3", "music/0_long.mp3");  // sorts first
  Make();
  ASSERT_EQ(Track(), "0_long.mp3");
  // Lets the track run for about 400 ms of real time; the bounds on the position below are wide
  // because playback and the sleeps do not keep exact step.
  PumpAudioFor(400);
  duck->music->Stop();  // the editor opens
  EXPECT_FALSE(duck->music->stream);
  double at = duck->music->position;
  EXPECT_GT(at, 200);
  EXPECT_LT(at, 3000);
  PumpAudioFor(200);
  // With no stream to ask, a second Stop must not replace the saved position with zero.
  duck->music->Stop();  // stopping twice keeps the place
  EXPECT_DOUBLE_EQ(duck->music->position, at);
  duck->music->Play();  // the menu again
  ASSERT_EQ(Track(), "0_long.mp3");
  // Positions are in milliseconds. One is allowed below the saved place for rounding, and up to a
  // second above it for what has played since.
  EXPECT_GE(duck->music->channel->Position(), at - 1);
  EXPECT_LT(duck->music->channel->Position(), at + 1000);
  // Play uses the saved place up, so it does not carry over to a later start.
  EXPECT_EQ(duck->music->position, 0);
  duck->music->Play();  // already streaming: nothing changes
  EXPECT_EQ(Track(), "0_long.mp3");
}

TEST_F(MusicTest, MusicSettingGatesPlayButNotAPlayingTrack) {
  // Set before Make, because construction would otherwise start the first track.
  music = 0;
  Make();
  EXPECT_FALSE(duck->music->stream);  // silent at start-up
  music = 40;
  duck->SetMults();
  EXPECT_FALSE(duck->music->stream);  // raising it starts nothing...
  duck->music->Play();                // ...until the next Play
  ASSERT_TRUE(duck->music->stream);
  EXPECT_DOUBLE_EQ(duck->music->channel->Volume(), 0.4);
  music = 0;
  duck->SetMults();
  ASSERT_TRUE(duck->music->stream);  // lowering to 0 keeps it playing, at volume 0
  EXPECT_TRUE(duck->music->channel->Playing());
  EXPECT_DOUBLE_EQ(duck->music->channel->Volume(), 0);
}

}  // namespace
