#pragma once
// The episodes of the built-in season "zomtober" played headless: their maps, the walker's plans and the
// recorded inputs that win them.
//
//   RoundRun r;
//   season::Start(r, 3);                        // episode 3 as the play page starts it (type 10)
//   season::Recording rec;
//   season::Read(3, &rec, &why);                // tests/season/recordings/3.txt
//   r.Run(rec.frames, season::Events(r, rec));  // replays the inputs, frame for frame
//
// A recording is a list of inputs by frame ("120 down 68", "300 press 512 288"): key downs and ups in the
// keyboard record's codes and pointer presses and releases in stage pixels (the PIN pad's keys), then the
// round's digest after the last frame ("end room=main hero=..."). The
// walker (SeasonWalker.h) writes them from an episode's plan; tools/record_zomtober.sh runs it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/RoundRun.h"

class Season;

namespace season {

constexpr int EPISODES = 16;
constexpr const char* NAME = "zomtober";

// Key codes of the default keyboard record.
constexpr int UP = 87, DOWN = 83, LEFT = 65, RIGHT = 68, FIRE = 17, JUMP = 32, ACTION = 13, SWITCH = 16,
              RELOAD = 82, BACK = 27;

struct Input {
  enum Kind { KEY_DOWN, KEY_UP, POINTER_DOWN, POINTER_UP };
  int frame = 0;
  Kind kind = KEY_DOWN;
  int a = 0, b = 0;  // the key code; or the stage point
  bool operator==(const Input& o) const {
    return frame == o.frame && kind == o.kind && a == o.a && b == o.b;
  }
};

struct Recording {
  std::vector<Input> inputs;
  int frames = 0;  // frames played, the last input's included
  std::string end;  // the round's digest after the last frame, as recorded: the golden end state
};

std::string SourcePath(const std::string& under_tests_season);  // tests/season/<path> in the source tree
std::string PlanPath(int ep);
std::string RecordingPath(int ep);

// The plan's steps, comments and blank lines left out; false when the file is missing.
bool ReadPlan(int ep, std::vector<std::string>* steps);
bool Read(int ep, Recording* rec, std::string* why);
std::string Text(const Recording& rec, const std::string& header);
bool Parse(const std::string& text, Recording* rec, std::string* why);
bool Write(int ep, const Recording& rec, const std::string& header);

// How the season's rounds run: headless without a view, on a small screen (drawing the flat layer, where
// pop-ups and micro-games show, costs by the pixel), with the harness's seed. Recordings hold only for it.
RoundRun::Options RunOptions();

// The built-in season of the running game (the player's season table holds it once the game stands).
Season* Zomtober();
// The episode's map as the play page reads it, and the round started on it with a type 10 descriptor,
// run up to its first room.
std::string MapText(int ep);
// `prepare` runs first, once the game stands (a completion text to apply, say).
void Start(RoundRun& r, int ep, const std::function<void()>& prepare = nullptr);
// The recorded inputs as round events for RoundRun::Run.
std::vector<RoundEvent> Events(RoundRun& r, const Recording& rec);
void Apply(RoundRun& r, const Input& in);

// What a finished run shows.
bool Won(const RoundRun& r);  // the win bookkeeping ran in this round
std::string Where(const RoundRun& r);  // room, hero and condition, for messages

}  // namespace season
