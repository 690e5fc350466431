/*
 * Plays frame animations from one shared clock. Clips enter a process-wide register on
 * construction and leave it on destruction. AdvanceAll scales the elapsed milliseconds by the
 * shared rate and passes them to the clips on the stage; Advance turns them into frame steps, and
 * Show copies the current frame's texture and region into the fields inherited from the image.
 */
#include "platform/display/Clip.h"

#include <algorithm>
#include <unordered_map>

namespace {
struct ClipReg {
  std::vector<Clip*> order;
  // Tells a clip from a later one built at the same address, which a bare pointer in the snapshot
  // of AdvanceAll could not.
  std::unordered_map<const Clip*, size_t> serial;
  size_t next = 0;
  bool paused = false;
  double rate = 1;
};
ClipReg& R() {
  static ClipReg& r = *new ClipReg;  // never destroyed, as the frame registry
  return r;
}
}  // namespace

Clip::Clip() {
  R().serial[this] = ++R().next;
  R().order.push_back(this);
}

Clip::Clip(std::vector<Frame> frames, double rate) : Clip() {
  fps = rate;
  SetFrames(std::move(frames));
}

Clip::~Clip() {
  ClipReg& r = R();
  r.serial.erase(this);
  r.order.erase(std::remove(r.order.begin(), r.order.end(), this), r.order.end());
}

void Clip::SetFrames(std::vector<Frame> frames) {
  frames_ = std::move(frames);
  current_ = std::clamp(current_, 0, std::max(0, NumFrames() - 1));
  acc_ = 0;
  Show();
}

void Clip::Show() {
  if (frames_.empty()) {
    texture = nullptr;
    return;
  }
  texture = frames_[size_t(current_)].texture;
  region = frames_[size_t(current_)].region;
}

void Clip::Play() {
  // A one-shot clip resting on its last frame starts over; one stopped midway goes on from where
  // it stands.
  if (IsComplete()) current_ = 0;
  playing_ = true;
  Show();
}

void Clip::Stop() { playing_ = false; }

void Clip::GotoAndStop(int frame) {
  current_ = std::clamp(frame, 0, std::max(0, NumFrames() - 1));
  acc_ = 0;
  playing_ = false;
  Show();
}

void Clip::GotoAndPlay(int frame) {
  GotoAndStop(frame);
  playing_ = true;
}

bool Clip::GotoLabel(const std::string& label, bool play) {
  for (int i = 0; i < NumFrames(); ++i)
    if (frames_[size_t(i)].label == label) {
      play ? GotoAndPlay(i) : GotoAndStop(i);
      return true;
    }
  return false;
}

bool Clip::IsComplete() const { return !loop && !playing_ && NumFrames() > 0 && current_ == NumFrames() - 1; }

void Clip::Advance(double ms) {
  if (!playing_ || frames_.size() < 2 || fps <= 0 || ms <= 0) return;
  // Time short of a full step is carried over: at 12 fps a step is 83.3 ms, so 200 ms moves two
  // frames on and leaves 33.3 ms for the next call.
  acc_ += ms;
  double step = 1000.0 / fps;
  // A long pause (a load) never replays more than one round of frames.
  acc_ = std::min(acc_, step * double(frames_.size()));
  while (acc_ >= step && playing_) {
    acc_ -= step;
    if (current_ + 1 < NumFrames()) {
      ++current_;
      if (current_ == NumFrames() - 1) {
        if (!loop) playing_ = false;
        Show();
        if (on_complete) {
          // Called through a copy, as the callback may replace on_complete while it runs. It may
          // also stop the clip, which the loop condition then sees.
          auto fn = on_complete;
          fn();
        }
        continue;
      }
    } else if (loop) {
      current_ = 0;
    }
    Show();
  }
}

void Clip::AdvanceAll(double ms) {
  ClipReg& r = R();
  if (r.paused) return;
  ms *= r.rate;
  std::vector<std::pair<Clip*, size_t>> snap;
  for (Clip* c : r.order) snap.push_back({c, r.serial[c]});
  for (auto& [c, s] : snap) {
    auto it = r.serial.find(c);
    if (it == r.serial.end() || it->second != s) continue;
    if (!c->OnStage()) continue;
    // A callback may drop the last other owner of this clip, so a reference is held until Advance
    // returns.
    std::shared_ptr<DisplayObject> keep = c->weak_from_this().lock();
    c->Advance(ms);
  }
}

void Clip::SetClockPaused(bool p) { R().paused = p; }
bool Clip::ClockPaused() { return R().paused; }
void Clip::SetClockRate(double rate) { R().rate = std::max(0.0, rate); }
double Clip::ClockRate() { return R().rate; }
