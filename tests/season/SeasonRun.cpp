/*
 * Carries an episode's winning input between its text file, the Recording in memory and the timed
 * events of a live round. Text and Parse are the two halves of one line format, so a change to a
 * word or to the field order must be made in both. For a replay, Start sets the round up on the
 * episode's map, Events wraps each input in a call to Apply, and Won and Where then report how the
 * round ended.
 */
#include "season/SeasonRun.h"

#include <sstream>

#include "Game.h"
#include "amap/Map.h"
#include "amap/Room.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/Season.h"
#include "playerdata/User.h"
#include "platform/files/FileSystem.h"
#include "platform/text/NumText.h"
#include "sys/floppy/Floppy.h"

namespace season {

// The macro must end in a slash: "data/" gives "data/../tests/season/", while "data" would give
// "data../tests/season/".
std::string SourcePath(const std::string& under) {
  // GW_SOURCE_DATA_DIR is the source tree's data/ folder; the season's files sit beside it in tests/.
  return std::string(GW_SOURCE_DATA_DIR) + "../tests/season/" + under;
}
std::string PlanPath(int ep) { return SourcePath("plans/" + std::to_string(ep) + ".txt"); }
std::string RecordingPath(int ep) { return SourcePath("recordings/" + std::to_string(ep) + ".txt"); }

namespace {
bool Slurp(const std::string& path, std::string* out) {
  auto bytes = FileSystem::ReadBytes(path);
  if (!bytes) return false;
  *out = *bytes;
  return true;
}

const char* KindWord(Input::Kind k) {
  switch (k) {
    case Input::KEY_DOWN: return "down";
    case Input::KEY_UP: return "up";
    case Input::POINTER_DOWN: return "press";
    case Input::POINTER_UP: return "release";
  }
  return "?";
}
}  // namespace

bool ReadPlan(int ep, std::vector<std::string>* steps) {
  std::string text;
  if (!Slurp(PlanPath(ep), &text)) return false;
  std::istringstream in(text);
  std::string line;
  // Cleared only once the file has been read, so a missing plan leaves the caller's list as it
  // was.
  steps->clear();
  while (std::getline(in, line)) {
    // getline cuts at the newline only; with CRLF endings a blank line would otherwise arrive as
    // "\r" and count as a step.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    steps->push_back(line);
  }
  return true;
}

std::string Text(const Recording& rec, const std::string& header) {
  std::string s;
  std::istringstream h(header);
  std::string line;
  while (std::getline(h, line)) s += "# " + line + "\n";
  s += "frames " + std::to_string(rec.frames) + "\n";
  for (const Input& in : rec.inputs) {
    s += std::to_string(in.frame) + " " + KindWord(in.kind) + " " + std::to_string(in.a);
    // Keys are written without b, and Parse leaves it at 0 for them.
    if (in.kind == Input::POINTER_DOWN || in.kind == Input::POINTER_UP) s += " " + std::to_string(in.b);
    s += "\n";
  }
  if (!rec.end.empty()) s += "end " + rec.end + "\n";
  return s;
}

// On failure rec may hold the lines read so far, so use it only after a true result.
bool Parse(const std::string& text, Recording* rec, std::string* why) {
  *rec = Recording{};
  std::istringstream in(text);
  std::string line;
  int n = 0, last = -1;
  bool have_frames = false;
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream w(line);
    std::string first, kind;
    w >> first;
    if (first == "frames") {
      if (!(w >> rec->frames) || rec->frames < 0) {
        *why = "line " + std::to_string(n) + ": a frame count is expected after \"frames\"";
        return false;
      }
      have_frames = true;
      continue;
    }
    if (first == "end") {
      // The digest contains spaces, so the rest of the line is taken whole; a plain >> would stop
      // at the first one.
      std::getline(w >> std::ws, rec->end);
      continue;
    }
    Input i;
    // stoi throws on a word that is no number and on one too big for an int; both become an error
    // with the line number.
    try {
      i.frame = std::stoi(first);
    } catch (...) {
      *why = "line " + std::to_string(n) + ": \"" + line + "\" is no input";
      return false;
    }
    w >> kind;
    if (kind == "down") i.kind = Input::KEY_DOWN;
    else if (kind == "up") i.kind = Input::KEY_UP;
    else if (kind == "press") i.kind = Input::POINTER_DOWN;
    else if (kind == "release") i.kind = Input::POINTER_UP;
    else {
      *why = "line " + std::to_string(n) + ": unknown input \"" + kind + "\"";
      return false;
    }
    const bool pointer = i.kind == Input::POINTER_DOWN || i.kind == Input::POINTER_UP;
    // Several inputs may share a frame: 5 after 5 passes, 4 after 5 is refused.
    if (!(w >> i.a) || (pointer && !(w >> i.b)) || i.frame < last) {
      *why = "line " + std::to_string(n) + ": \"" + line + "\" is malformed or out of order";
      return false;
    }
    last = i.frame;
    rec->inputs.push_back(i);
  }
  // Frames count from 0, so an input at frame 120 needs a count of at least 121.
  if (!have_frames || (!rec->inputs.empty() && rec->inputs.back().frame >= rec->frames)) {
    *why = "the frame count is missing or ends before the last input";
    return false;
  }
  return true;
}

bool Read(int ep, Recording* rec, std::string* why) {
  std::string text;
  if (!Slurp(RecordingPath(ep), &text)) {
    *why = RecordingPath(ep) + " does not exist";
    return false;
  }
  return Parse(text, rec, why);
}

bool Write(int ep, const Recording& rec, const std::string& header) {
  FileSystem::MakeDirs(FileSystem::Parent(RecordingPath(ep)));
  return FileSystem::WriteAtomic(RecordingPath(ep), Text(rec, header));
}

RoundRun::Options RunOptions() {
  RoundRun::Options o;
  o.screen_w = 960;
  o.screen_h = 540;
  // Any value turns the view on, even "0" or an empty one.
  o.with_view = std::getenv("GW_VIEW") != nullptr;
  return o;
}

Season* Zomtober() {
  if (!Game::user) return nullptr;
  auto it = Game::user->seasons.seasons.find(NAME);
  return it == Game::user->seasons.seasons.end() ? nullptr : it->second.get();
}

std::string MapText(int ep) { return Game::disk ? Game::disk->OpenMap(NAME, ep, true) : std::string(); }

void Start(RoundRun& r, int ep, const std::function<void()>& prepare) {
  // The play page's episode button: the map from the built-in season's folder, a type 10 descriptor.
  r.StartWith([ep, prepare](std::string* map, std::shared_ptr<RoundStarter>* starter) {
    // Must come before the map and descriptor are made, so that Zomtober() hands over a season
    // already changed by it.
    if (prepare) prepare();
    *map = MapText(ep);
    *starter = std::make_shared<RoundStarter>(10, Zomtober(), ep);
  });
}

void Apply(RoundRun& r, const Input& in) {
  switch (in.kind) {
    case Input::KEY_DOWN: r.H().KeyDown(in.a); break;
    case Input::KEY_UP: r.H().KeyUp(in.a); break;
    case Input::POINTER_DOWN:
      // Moving first puts the pointer on the spot, so recordings need no move inputs.
      r.H().PointerMove(in.a, in.b);
      r.H().PointerDown(in.a, in.b);
      break;
    case Input::POINTER_UP: r.H().PointerUp(in.a, in.b); break;
  }
}

std::vector<RoundEvent> Events(RoundRun& r, const Recording& rec) {
  std::vector<RoundEvent> out;
  RoundRun* run = &r;
  // Each event copies its input but keeps only a pointer to the round: rec may go away before the
  // run, r may not.
  for (const Input& in : rec.inputs) out.push_back(RoundEvent::Call(in.frame, [run, in] { Apply(*run, in); }));
  return out;
}

// Matches the logged message letter for letter, odd spelling included; rewording it in the game
// would make every win look like a loss.
bool Won(const RoundRun& r) { return r.Count("Episode complete! Cheking other sht") > 0; }

// Recordings store this text and the tests compare it exactly, so a change to the digest's format
// outdates every recorded end.
std::string Where(const RoundRun& r) { return r.Digest().Text(); }

}  // namespace season
