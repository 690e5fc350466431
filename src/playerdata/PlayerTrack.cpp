#include "playerdata/PlayerTrack.h"

#include "netco/UploadTrack.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "platform/text/Pieces.h"

std::string PlayerTrack::Clean(const std::string& name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name)
    if (c != '#' && c != ':' && c != ',') out += c;
  return out;
}

PlayerTrack::PlayerTrack(const std::string& reader) {
  if (reader.empty()) return;
  std::vector<std::string> parts = Pieces::All(reader, ':');
  season = parts[0];
  if (parts.size() > 1) ep = TrackPoint::WholeOf(parts[1]);
  if (parts.size() > 2) room = parts[2];
  if (parts.size() < 4) return;
  for (const std::string& s : Pieces::All(parts[3], ',')) {
    TrackPoint p;
    p.FromString(s);
    if (p.real) points.push_back(p);
  }
}

std::string PlayerTrack::ToString() const {
  if (points.size() <= MIN_SAMPLES) return "";
  std::string text = "#" + Clean(season) + ":" + std::to_string(ep) + ":" + Clean(room) + ":";
  for (size_t i = 0; i < points.size(); ++i) {
    if (i) text += ",";
    text += points[i].toString();
  }
  return text;
}

void PlayerTrack::SaveTrack() {
  std::string text = ToString();
  if (text.empty() || !Sys::disk) return;
  Sys::Out("Saving track", "PlayerTrack");
  // The append rewrites the whole file atomically and refuses to replace a file it cannot read, so what
  // the track uploader has sent but not yet seen confirmed stays in it.
  Sys::disk->SaveStringFile(text, UploadTrack::TrackPath(), true);
  // With no web service nothing ever empties the file: it keeps only its newest records.
  UploadTrack::CapUnsent();
}

std::optional<TrackPoint> PlayerTrack::point() {
  ++last_point;
  if (last_point >= int(points.size())) {
    last_point = -1;
    return std::nullopt;
  }
  return points[size_t(last_point)];
}
