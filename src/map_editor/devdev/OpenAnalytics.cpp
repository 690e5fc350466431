/*
 * Loads recorded player tracks and draws those that belong to the open room. LoadFiles asks for
 * paths, Load turns each file's text into tracks through Records and has the view redrawn, and
 * Draw then walks the samples of each matching track. MarkOf decides whether a sample becomes a
 * circle or a point of the path. The tracks stay in rooms until the next load, so changing the
 * room needs no reading.
 */
#include "map_editor/devdev/OpenAnalytics.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Game.h"
#include "amap/Map.h"
#include "map_editor/MapEditor.h"
#include "map_editor/gui/EditorGUI.h"
#include "map_editor/gui/assets/PathPopUp.h"
#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

namespace {
constexpr const char* kSender = "OpenAnalytics";

// The opacity is limited to 0 to 1 and rounded: 0.5 gives 128, so red becomes 0x80FF0000.
uint32_t Argb(uint32_t rgb, double alpha) {
  return uint32_t(std::floor(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5)) << 24 | (rgb & 0xFFFFFF);
}

// Whether a rectangle around a point or a segment meets the view (a margin of a circle's radius).
bool Meets(const Rect2& view, double x0, double y0, double x1, double y1, double margin) {
  // Compares bounding boxes only, so a slanting segment that just passes a corner of the view may
  // be let through; that costs a needless line but loses none.
  return std::max(x0, x1) + margin >= view.x && std::min(x0, x1) - margin <= view.x + view.width &&
         std::max(y0, y1) + margin >= view.y && std::min(y0, y1) - margin <= view.y + view.height;
}
}  // namespace

// An event not listed, firing among them, gets radius 0 and so counts as a point of the path.
OpenAnalytics::Mark OpenAnalytics::MarkOf(int event) {
  switch (event) {
    case PlayerTrack::EVENT_DEAD: return {10, 0xFF0000, 0.5};
    case PlayerTrack::EVENT_ACTION: return {5, 0x008000, 0.7};
    case PlayerTrack::EVENT_LEFT_GAME: return {10, 0xFF00FF, 0.7};
    case PlayerTrack::EVENT_RESTART_GAME: return {10, 0x0000FF, 0.7};
    case PlayerTrack::EVENT_PLAYER_BORN: return {5, 0xFFFF00, 1};
    default: return {};
  }
}

// The callback looks the editor and its overlay up again instead of keeping this, so it does
// nothing if either is gone when the files are chosen.
void OpenAnalytics::LoadFiles() {
  PathPopUp::Open("ChoseSome", PathPopUp::MANY, [](const std::vector<std::string>& files) {
    if (Game::editor && Game::editor->analytics) Game::editor->analytics->Load(files);
  });
}

// Records are separated by "#", and the last one needs no mark after it. Pieces of 10 characters
// or fewer are dropped, which also removes the empty ones between two marks.
std::vector<PlayerTrack> OpenAnalytics::Records(const std::string& text) {
  std::vector<PlayerTrack> out;
  size_t at = 0;
  while (at <= text.size()) {
    const size_t next = text.find('#', at);
    const size_t len = (next == std::string::npos ? text.size() : next) - at;
    if (len > MIN_RECORD) out.emplace_back(text.substr(at, len));
    if (next == std::string::npos) break;
    at = next + 1;
  }
  return out;
}

void OpenAnalytics::Load(const std::vector<std::string>& files) {
  // Cleared before any file is read, so a load in which every file is left out still empties the
  // overlay.
  rooms.clear();
  for (const std::string& f : files) {
    if (FileSystem::IsDir(f) || !Sys::disk) continue;
    const auto size = FileSystem::Size(f);
    // A file whose size cannot be told is not held back here and goes on to be read.
    if (size && *size > MAX_FILE_BYTES) {
      Sys::Out("Track file too large, left out: " + f, kSender);
      continue;
    }
    for (PlayerTrack& t : Records(Sys::disk->OpenStringFile(f))) rooms.push_back(std::move(t));
  }
  Sys::Out("Tracks loaded: " + std::to_string(rooms.size()), kSender);
  if (Game::editor && Game::editor->gui) Game::editor->gui->GoTo(0, 0, true);
}

void OpenAnalytics::Draw(Sprite& trig) {
  MapEditor* ed = Game::editor;
  if (!ed || !ed->map) return;
  const std::string season = PlayerTrack::Clean(ed->season), room = PlayerTrack::Clean(ed->map->last_room);
  const Rect2 view = ed->rec_pixels;
  for (PlayerTrack& t : rooms) {
    // All three must match, since rooms of different episodes or seasons may share a name.
    if (t.season != season || t.ep != ed->episode || t.room != room) continue;
    auto path = std::make_shared<Shape>();
    path->touchable = false;
    std::optional<TrackPoint> pen;
    while (std::optional<TrackPoint> p = t.point()) {
      if (!pen) pen = *p;  // the pen starts at the first sample
      const Mark m = MarkOf(p->event);
      // A circle does not move the pen: for a path sample A, a death and a path sample B, the line
      // runs straight from A to B. Only a track's very first sample sets the pen whatever its
      // event.
      if (m.radius > 0) {
        if (!Meets(view, p->x, p->y, p->x, p->y, m.radius)) continue;
        auto circle = std::make_shared<Shape>();
        circle->DrawCircle(p->x, p->y, m.radius, Argb(m.colour, m.alpha));
        circle->touchable = false;
        trig.AddChild(circle);
        continue;
      }
      if (Meets(view, pen->x, pen->y, p->x, p->y, 1)) {
        const uint32_t colour = Argb(p->event == PlayerTrack::EVENT_FIRE ? FIRE : PATH, LINE_ALPHA);
        // Through the samples' pixel centres, so that a line of one room pixel covers one row of pixels.
        const double x0 = pen->x + 0.5, y0 = pen->y + 0.5, x1 = p->x + 0.5, y1 = p->y + 0.5;
        // At exactly 50 hit points the line is still a hairline; 51 makes it wide.
        if (p->hp == 0 || p->hp > WIDE_ABOVE_HP) path->DrawLine(x0, y0, x1, y1, colour, 1);
        else path->DrawHairline(x0, y0, x1, y1, colour);
      }
      // Moved even when the segment was out of view, so the next one starts at the right sample
      // instead of cutting across.
      pen = *p;
    }
    trig.AddChild(path);
  }
}
