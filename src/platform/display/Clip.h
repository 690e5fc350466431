#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

// An animated image: frames (texture regions, such as a folder of numbered PNG frames or atlas regions)
// played at the clip's own rate on the clip clock, which the main loop advances once a frame. The clock
// can be paused and re-rated for all clips at once; clips advance only while on the stage.
class Clip : public Image {
 public:
  struct Frame {
    TexturePtr texture;
    IntRect region{0, 0, -1, -1};
    std::string label;
  };

  Clip();
  explicit Clip(std::vector<Frame> frames, double fps = 12);
  ~Clip() override;

  void SetFrames(std::vector<Frame> frames);
  const std::vector<Frame>& Frames() const { return frames_; }
  double fps = 12;
  bool loop = true;
  std::function<void()> on_complete;  // the last frame was reached (each time round when looping)

  void Play();
  void Stop();
  void GotoAndStop(int frame);  // frames count from 0
  void GotoAndPlay(int frame);
  bool GotoLabel(const std::string& label, bool play);
  bool Playing() const { return playing_; }
  int CurrentFrame() const { return current_; }
  int NumFrames() const { return int(frames_.size()); }
  bool IsComplete() const;  // on the last frame and not playing on

  void Advance(double ms);

  // The clip clock.
  static void AdvanceAll(double ms);
  static void SetClockPaused(bool paused);
  static bool ClockPaused();
  static void SetClockRate(double rate);  // 1 = real time
  static double ClockRate();

 private:
  void Show();
  std::vector<Frame> frames_;
  int current_ = 0;
  bool playing_ = true;
  double acc_ = 0;
};
