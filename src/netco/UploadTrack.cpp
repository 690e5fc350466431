#include "netco/UploadTrack.h"

#include <nlohmann/json.hpp>

#include "netco/PostMan.h"
#include "platform/files/FileSystem.h"
#include "playerdata/RecordFields.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

bool UploadTrack::in_flight_ = false;

std::string UploadTrack::TrackPath() { return (Sys::disk ? Sys::disk->folder_user : std::string()) + "mytrack.dat"; }

size_t UploadTrack::Utf16Length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) {
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    n += c >= 0xF0 ? 2 : 1;            // four-byte forms are surrogate pairs
  }
  return n;
}

std::string UploadTrack::Newest(const std::string& text, size_t cap) {
  if (text.size() <= cap) return text;
  // Records begin with "#", which no name, number or separator inside a record holds.
  size_t from = text.find('#', text.size() - cap);
  if (from == std::string::npos) from = text.rfind('#');
  return from == std::string::npos ? std::string() : text.substr(from);
}

void UploadTrack::CapUnsent() {
  if (!Sys::disk || PostMan::Sends()) return;
  auto text = FileSystem::ReadBytes(TrackPath());  // the append just read it whole too
  if (!text || text->size() <= MAX_UNSENT_BYTES) return;
  std::string error;
  if (!FileSystem::WriteAtomic(TrackPath(), Newest(*text, MAX_UNSENT_BYTES), &error))
    Sys::ErrorCatcher(SysError::Make(error, "IOError"), "Cant cap track file", "UploadTrack");
}

void UploadTrack::SetVars(PostMan& postman) {
  if (!Sys::disk) return;
  auto text = FileSystem::ReadBytes(TrackPath(), MAX_TRACK_BYTES);
  if (!text || Utf16Length(*text) <= MIN_LENGTH) return;
  sent_ = *text;
  in_flight_ = true;
  postman.SetVar("track2", sent_);
}

void UploadTrack::ReadAnswer(const nlohmann::json& result) {
  if (sent_.empty() || !result.is_object() || !result.contains("track2") ||
      !RecordFields::ToBoolean(result["track2"]))
    return;
  Sys::Out("Track saved", "UploadTrack");
  auto now = FileSystem::ReadBytes(TrackPath(), MAX_TRACK_BYTES);
  // Records appended while the request was out stay; a file that no longer starts with the sent text was
  // replaced meanwhile and is left alone.
  if (!now || now->compare(0, sent_.size(), sent_) != 0) return;
  std::string error;
  if (!FileSystem::WriteAtomic(TrackPath(), now->substr(sent_.size()), &error))
    Sys::ErrorCatcher(SysError::Make(error, "IOError"), "Cant clean track file", "UploadTrack");
}

void UploadTrack::Finished() {
  if (!sent_.empty()) in_flight_ = false;
}
