/*
 * Plays real sounds through the mixer on SDL's dummy driver and checks what loading, playback and
 * end events report. Before each test the fixture opens the mixer and writes a 200 ms and a 3000
 * ms sine WAV. Sound::Load or Sound::Stream makes a SoundPtr from a file, and Play gives a
 * ChannelPtr, or null when it refuses. Playback runs in real time, so tests pump for some
 * milliseconds before they look, and position checks leave wide margins.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/audio/Audio.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/device/Device.h"
#include "support/AudioWait.h"
#include "support/TempFolder.h"

namespace {

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The facts are global to the process, so they are copied before headless is set and put back
    // in TearDown; otherwise later tests would inherit the flag.
    saved_ = Device::Facts();
    Device::Facts().headless = true;  // SDL's dummy audio driver
    ASSERT_TRUE(Audio::Open()) << "the dummy audio driver should always open";
    WriteSineWav(tmp.path + "short.wav", 200);
    WriteSineWav(tmp.path + "long.wav", 3000);
  }
  void TearDown() override {
    // Closes while the headless flag still stands, then restores the facts.
    Audio::Close();
    Device::Facts() = saved_;
  }
  DeviceFacts saved_;
  TempFolder tmp;
  const std::string data = GW_TEST_DATA_DIR;
};

TEST_F(AudioTest, LoadsMp3AndWavAndRefusesMissingOrBrokenFiles) {
  SoundPtr mp3 = Sound::Load(data + "sound/game/custom/explosion.mp3");
  ASSERT_TRUE(mp3);
  EXPECT_NEAR(mp3->Length(), 1000, 120);  // encoder padding adds a little
  SoundPtr wav = Sound::Load(tmp.path + "short.wav");
  ASSERT_TRUE(wav);
  EXPECT_NEAR(wav->Length(), 200, 2);
  SoundPtr music = Sound::Stream(data + "sound/music/03_iron_stairs.mp3");
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->Streamed());
  EXPECT_NEAR(music->Length(), 13060, 200);

  EXPECT_FALSE(Sound::Load(tmp.path + "none.mp3"));
  EXPECT_FALSE(Sound::Stream(tmp.path + "none.mp3"));
  { std::ofstream(tmp.path + "junk.mp3") << "not a sound at all"; }
  EXPECT_FALSE(Sound::Load(tmp.path + "junk.mp3"));
  EXPECT_FALSE(Sound::Load(tmp.path));  // a folder
}

TEST_F(AudioTest, HeadersThatClaimMoreThanTheFileHoldsAreRefused) {
  // A WAV whose data chunk claims 2.7 GB: the mixer would allocate that before reading.
  std::ifstream in(tmp.path + "short.wav", std::ios::binary);
  std::string wav((std::istreambuf_iterator<char>(in)), {});
  std::string big = wav;
  // In a 44-byte WAV header, bytes 40 to 43 hold the data size, low byte first: dc a7 8b a6 reads
  // as 0xA68BA7DC, or 2,794,170,332 bytes.
  big.replace(40, 4, std::string("\xdc\xa7\x8b\xa6", 4));
  // FORM, the tag that opens AIFF files, replaces RIFF, and the name says .mp3, so neither tag nor
  // extension matches the WAV data that follows.
  std::string aiff = "FORM" + wav.substr(4);
  std::string mute = wav;  // no channels: the mixer would divide by zero
  // The channel count is two bytes at offset 22, low byte first, so clearing this one turns a
  // count of 1 or 2 into 0.
  mute[22] = 0;
  for (const auto& [name, bytes] :
       {std::pair{"big.wav", big}, std::pair{"form.mp3", aiff}, std::pair{"mute.wav", mute}}) {
    { std::ofstream(tmp.path + name, std::ios::binary) << bytes; }
    EXPECT_FALSE(Sound::Load(tmp.path + name)) << name;
    EXPECT_FALSE(Sound::Stream(tmp.path + name)) << name;
  }
  ASSERT_TRUE(Sound::Stream(tmp.path + "short.wav"));  // the sound one still reads
}

TEST_F(AudioTest, EndEventComesOnlyThroughPumpOnTheMainThread) {
  SoundPtr s = Sound::Load(tmp.path + "short.wav");
  ASSERT_TRUE(s);
  ChannelPtr c = s->Play(0, 0.8, 0.25);
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->Playing());
  EXPECT_DOUBLE_EQ(c->Volume(), 0.8);
  EXPECT_DOUBLE_EQ(c->Pan(), 0.25);
  // A default-constructed id stands for no thread, so seen can equal main only after the handler
  // has run on this thread.
  std::thread::id main = std::this_thread::get_id(), seen;
  int ends = 0;
  c->OnEnd([&] {
    ++ends;
    seen = std::this_thread::get_id();
  });
  // Without Pump nothing is delivered, however long the sound has been over.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(ends, 0);
  ASSERT_TRUE(PumpAudioUntil([&] { return ends > 0; }));
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(seen, main);
  EXPECT_FALSE(c->Playing());
  EXPECT_NEAR(c->Position(), 200, 2);
  PumpAudioFor(50);
  EXPECT_EQ(ends, 1);  // once
}

TEST_F(AudioTest, StopKeepsThePositionAndSendsNoEndEvent) {
  SoundPtr s = Sound::Load(tmp.path + "long.wav");
  ChannelPtr c = s->Play();
  ASSERT_TRUE(c);
  bool ended = false;
  c->OnEnd([&] { ended = true; });
  PumpAudioFor(300);
  c->Stop();
  double at = c->Position();
  // Pumped for about 300 ms, the sound should stand near 300; the wide window allows for mixer
  // blocks and a busy machine.
  EXPECT_GT(at, 100);
  EXPECT_LT(at, 1500);
  PumpAudioFor(200);
  EXPECT_FALSE(ended);
  EXPECT_FALSE(c->Playing());
  EXPECT_DOUBLE_EQ(c->Position(), at);
  c->Stop();  // twice is harmless
}

TEST_F(AudioTest, PlaysFromAStartPositionAndNotPastTheEnd) {
  SoundPtr s = Sound::Load(tmp.path + "long.wav");
  ChannelPtr c = s->Play(2900);
  ASSERT_TRUE(c);
  EXPECT_GE(c->Position(), 2899);
  bool ended = false;
  c->OnEnd([&] { ended = true; });
  // The 2000 ms limit also proves the start position: from 0 the sound would need 3000 ms and miss
  // it.
  ASSERT_TRUE(PumpAudioUntil([&] { return ended; }, 2000));  // only the last 100 ms played
  // A start equal to the length is already past the end: the last valid start lies below 3000.
  EXPECT_FALSE(s->Play(3000));
  EXPECT_FALSE(s->Play(5000));
}

TEST_F(AudioTest, PanPutsTheSoundOnThatSideAndVolumeZeroIsSilent) {
  SoundPtr s = Sound::Load(tmp.path + "long.wav");
  struct Case {
    double pan, volume;
    bool left, right;
  } cases[] = {{-1, 1, true, false}, {1, 1, false, true}, {0, 1, true, true}, {0, 0, false, false}};
  for (const Case& k : cases) {
    ChannelPtr c = s->Play(0, k.volume, k.pan);
    ASSERT_TRUE(c);
    PumpAudioFor(60);
    // The first 60 ms are left out of the measurement, so the levels come from steady sound and
    // not from the start or from the case before.
    Audio::ResetMeter();
    PumpAudioFor(250);
    double l, r;
    long long frames;
    Audio::Meter(l, r, frames);
    c->Stop();
    // Without this check the silent case would pass even if nothing had been mixed.
    ASSERT_GT(frames, 1000) << "the mixer should run under the dummy driver";
    EXPECT_EQ(l > 0.05, k.left) << "pan " << k.pan << " volume " << k.volume << " left " << l;
    EXPECT_EQ(r > 0.05, k.right) << "pan " << k.pan << " volume " << k.volume << " right " << r;
    // The side that should sound is replaced by 0, so only the silent side is tested. With pan -1,
    // left must exceed 0.05 and right must stay below 0.005.
    EXPECT_LT(k.left ? 0 : l, 0.005);
    EXPECT_LT(k.right ? 0 : r, 0.005);
  }
}

TEST_F(AudioTest, VolumeChangeReachesTheMixer) {
  SoundPtr s = Sound::Load(tmp.path + "long.wav");
  ChannelPtr c = s->Play(0, 1);
  PumpAudioFor(60);
  Audio::ResetMeter();
  PumpAudioFor(200);
  double loud, r;
  long long f;
  Audio::Meter(loud, r, f);
  c->SetVolume(0.25);
  EXPECT_DOUBLE_EQ(c->Volume(), 0.25);
  PumpAudioFor(60);
  Audio::ResetMeter();
  PumpAudioFor(200);
  double soft;
  Audio::Meter(soft, r, f);
  // Comparing two readings cancels the sine's own level: if loud were 0.6, soft should be near
  // 0.15. The tolerance accepts ratios from 0.2 to 0.3.
  EXPECT_NEAR(soft / loud, 0.25, 0.05);
}

TEST_F(AudioTest, ManySoundsAtOnceAndHandlesDroppedWhilePlaying) {
  SoundPtr s = Sound::Load(tmp.path + "short.wav");
  int started = 0;
  for (int i = 0; i < 40; ++i)
    if (s->Play(0, 0.1)) ++started;  // handles dropped at once: they play on
  EXPECT_GE(started, 8);
  EXPECT_LT(started, 40);  // channels run out; the rest is refused, not queued
  // 400 ms outlasts the 200 ms sound, so every channel started above has finished by now.
  PumpAudioFor(400);
  EXPECT_TRUE(s->Play());  // channels free again
}

TEST_F(AudioTest, StreamPlaysFromAPositionAndOneStreamAtATime) {
  SoundPtr a = Sound::Stream(data + "sound/music/01_lantern_run.mp3");
  SoundPtr b = Sound::Stream(data + "sound/music/02_moss_tunnels.mp3");
  ASSERT_TRUE(a && b);
  ChannelPtr ca = a->Play(4000, 0.5);
  ASSERT_TRUE(ca);
  PumpAudioFor(200);
  EXPECT_GE(ca->Position(), 4000);
  EXPECT_LT(ca->Position(), 5500);
  bool a_ended = false;
  ca->OnEnd([&] { a_ended = true; });
  ChannelPtr cb = b->Play(0, 0.5);
  ASSERT_TRUE(cb);
  // Starting b takes the stream over from a at once, before any pumping, and the handler on ca
  // must stay silent as it does after Stop.
  EXPECT_FALSE(ca->Playing());  // stopped, not ended
  PumpAudioFor(100);
  EXPECT_FALSE(a_ended);
  EXPECT_TRUE(cb->Playing());
  // Volume 0 only mutes: the stream keeps running and its channel still counts as playing.
  cb->SetVolume(0);
  EXPECT_TRUE(cb->Playing());

  // A stream that runs out by itself does send its end event, unlike the one replaced above.
  SoundPtr tail = Sound::Stream(data + "sound/game/custom/chekpoint.mp3");
  ChannelPtr ct = tail->Play(0, 1);
  bool t_ended = false;
  ct->OnEnd([&] { t_ended = true; });
  EXPECT_TRUE(PumpAudioUntil([&] { return t_ended; }));
}

TEST_F(AudioTest, CloseDropsWhatPlaysAndReopens) {
  SoundPtr s = Sound::Load(tmp.path + "long.wav");
  ChannelPtr c = s->Play();
  bool ended = false;
  c->OnEnd([&] { ended = true; });
  // The sound and channel handles outlive the mixer: the channel must report that it stopped, and
  // the sound must work again after Open.
  Audio::Close();
  EXPECT_FALSE(Audio::Ready());
  EXPECT_FALSE(c->Playing());
  EXPECT_EQ(Audio::Pump(), 0);
  EXPECT_FALSE(ended);
  ASSERT_TRUE(Audio::Open());
  EXPECT_TRUE(s->Play());  // a sound loaded before still plays
}

}  // namespace
