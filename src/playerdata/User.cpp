#include "playerdata/User.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "Game.h"
#include "parts/PartsServices.h"
#include "netco/NetQv.h"
#include "netco/PostMan.h"
#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/PlayerNotices.h"
#include "sys/Ratt.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"

namespace {
Ratt& Scrambler() {
  if (Sys::codedecode) return *Sys::codedecode;
  static Ratt spare;
  return spare;
}

// The profile's text ends with a check sum of the rest, a member that no field names (so readers of the
// format pass over it): one symbol of the scrambled file swapped for another changes a digit of the coins
// and still reads as JSON, and only the sum tells.
const std::string kSumHead = ",\"sum\":\"";
constexpr size_t kSumDigits = 8;

std::string SumOf(const std::string& text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08x", h);
  return buf;
}

std::string WithSum(const std::string& json) {
  if (json.size() < 2 || json.back() != '}') return json;
  return json.substr(0, json.size() - 1) + kSumHead + SumOf(json) + "\"}";
}

// The text without its sum; throws when the sum does not match. A text without one (written by an older
// build) is taken as it stands.
std::string CheckedText(const std::string& text) {
  const size_t tail = kSumHead.size() + kSumDigits + 2;
  if (text.size() < tail + 1) return text;
  const size_t at = text.size() - tail;
  if (text.compare(at, kSumHead.size(), kSumHead) != 0 || text.compare(text.size() - 2, 2, "\"}") != 0) return text;
  std::string sum = text.substr(at + kSumHead.size(), kSumDigits);
  if (sum.find_first_not_of("0123456789abcdef") != std::string::npos) return text;
  std::string body = text.substr(0, at) + "}";
  if (SumOf(body) != sum) throw std::runtime_error("the check sum does not match the record's text");
  return body;
}
}  // namespace

std::string User::RecordPath(const std::string& name) {
  return (Sys::disk ? Sys::disk->folder_user : std::string()) + "profile/" + name + ".dat";
}

User::User() {
  Sys::Out("Loading User profile", "Game.User", true);
  Game::user.Enter(this);
  ReadRecord("editor", editor, false);
  ReadRecord("settings", settings, false);
  ReadRecord("keyboard", keyboard, false);
  ReadRecord("profile", *profile, true);
  ReadRecord("pad", pad, false);
  SYNC = false;
  AskSyncro();
}

User::~User() {
  Game::user.Leave(this);
}

User::FileState User::RecordFileState(const std::string& name) const {
  auto it = files_.find(name);
  return it == files_.end() ? FileState::FINE : it->second;
}

void User::ReadFile(const std::string& path, PlayerRecord& record, bool scrambled, FileState& state) {
  std::string text;
  if (Sys::disk && FileSystem::Exists(path)) {
    std::optional<std::uint64_t> size = FileSystem::Size(path);
    std::optional<std::string> bytes;
    if (size && *size <= MAX_RECORD_BYTES) bytes = FileSystem::ReadBytes(path, MAX_RECORD_BYTES);
    state = size && *size > MAX_RECORD_BYTES ? FileState::DAMAGED : FileState::UNREADABLE;
    if (!bytes)
      throw std::runtime_error(state == FileState::DAMAGED ? "record file too large" : "record file unreadable");
    text = std::move(*bytes);
    Disk::DropBom(text);
  }
  state = FileState::DAMAGED;  // from here on, what fails is the file's content
  if (scrambled) text = CheckedText(Scrambler().DECODE(text));
  if (!text.empty()) {
    nlohmann::json parsed = nlohmann::json::parse(text);
    if (!record.ReadJson(parsed)) throw std::runtime_error("record text is no JSON object");
  }
  state = FileState::FINE;
}

void User::ReadRecord(const std::string& name, PlayerRecord& record, bool scrambled) {
  std::string path = RecordPath(name);
  FileState& state = files_[name];
  state = FileState::FINE;
  try {
    ReadFile(path, record, scrambled, state);
  } catch (const std::exception& e) {
    Sys::ErrorCatcher(SysError::Of(e), "Cant read user setting from file " + name, "G.User");
    // The progress of the last save that read back fine, rather than none at all. The file itself keeps
    // its state: a damaged one is still kept as ".bad" before it is first written over.
    if (scrambled && FileSystem::Exists(path + GOOD)) {
      FileState copy = FileState::FINE;
      try {
        ReadFile(path + GOOD, record, scrambled, copy);
        Sys::ErrorCatcher(SysError::Make("the record file could not be read", "IOError"),
                          "User setting " + name + " read from its last good copy " + name + ".dat" + GOOD, "G.User");
      } catch (const std::exception& copy_error) {
        Sys::ErrorCatcher(SysError::Of(copy_error), "Cant read the last good copy of user setting " + name, "G.User");
      }
    }
  }
  // Also over the defaults that a failed read leaves: the run still gets keys, a light quality and an id.
  try {
    record.ChekMe();
  } catch (const std::exception& e) {
    Sys::ErrorCatcher(SysError::Of(e), "Cant repair user setting " + name, "G.User");
  }
}

void User::WriteRecord(const std::string& name, PlayerRecord& record, bool scrambled) {
  std::string path = RecordPath(name);
  FileState& state = files_[name];
  if (state == FileState::UNREADABLE) {
    Sys::Out("Unreadable user setting not overwritten: " + name, "G.User");
    return;
  }
  try {
    if (state == FileState::DAMAGED) {
      if (FileSystem::Exists(path)) {
        std::string error;
        if (!FileSystem::KeepCopy(path, path + ".bad", &error)) {
          state = FileState::UNREADABLE;  // no copy, so the file stays as it is for this run
          throw std::runtime_error("cannot keep the damaged file: " + error);
        }
        Sys::ErrorCatcher(SysError::Make("the record file was damaged", "IOError"),
                          "Damaged user setting kept as " + name + ".dat.bad", "G.User");
      }
      state = FileState::FINE;
    }
    record.BeforSave();
    std::string text = record.ToJson();
    if (scrambled) text = Scrambler().CODE(WithSum(text));
    std::string error;
    if (!FileSystem::WriteAtomic(path, text, &error)) throw std::runtime_error(error);
    // What reads back as written is the last good copy, kept beside the record for a damaged day.
    if (scrambled && FileSystem::ReadBytes(path, MAX_RECORD_BYTES) == text &&
        !FileSystem::WriteAtomic(path + GOOD, text, &error))
      throw std::runtime_error("cannot keep the last good copy: " + error);
  } catch (const std::exception& e) {
    Sys::ErrorCatcher(SysError::Of(e), "Cant save user setting from file " + name, "G.User");
    // Progress that cannot be kept is worth a word to the player, once a run.
    PlayerNotices::PostOnce("notice_save_failed");
  }
}

void User::Save(bool save_to_server) {
  Sys::Out("Saving User profile", "Game.User", true);
  WriteRecord("editor", editor, false);
  WriteRecord("settings", settings, false);
  WriteRecord("keyboard", keyboard, false);
  WriteRecord("pad", pad, false);
  WriteRecord("profile", *profile, true);
  if (SYNC && save_to_server) {
    NetQv().SaveProgressToServer();
    NetQv().SaveTrack();
  }
}

void User::AskSyncro() { SyncRequest()->Send(); }

std::shared_ptr<PostMan> User::SyncRequest() {
  auto pm = PostMan::Make("synkask");
  pm->SetVar("load_user", profile->myid);
  std::weak_ptr<int> alive = alive_;
  pm->Listener([this, alive](const nlohmann::json* answer) {
    if (!alive.expired()) OnSyncAnswer(answer);
  });
  return pm;
}

bool User::ServerProfileMayApply() {
  // Never under a round, the editor, a micro-game, the play page or the hero set-up page with its shops.
  if (Game::g || Game::editor || Game::microgame) return false;
  int page = PartsServices::services.menu_page();
  if (page == 9 || page == 11) return false;
  return true;
}

void User::OnSyncAnswer(const nlohmann::json* answer) {
  if (answer && answer->is_object() && answer->contains("last_screen")) {
    std::string text;
    if (RecordFields::ToText((*answer)["last_screen"], &text) && !text.empty()) {
      nlohmann::json lv = nlohmann::json::parse(text, nullptr, false);
      if (lv.is_discarded() || !lv.is_object()) {
        Sys::ErrorCatcher(SysError::Make("server save is no JSON object", "SyntaxError"), "Cant read server save",
                          "User");
      } else if (!ServerProfileMayApply()) {
        // Applied at the next return to the main menu; until then saves stay local, so that the older
        // copy on this device cannot replace the newer one on the service.
        pending_ = std::make_unique<nlohmann::json>(std::move(lv));
        return;
      } else {
        ReadFromServerVersion(lv);
      }
    }
  }
  EndSync();
}

void User::OnMainMenu() {
  if (!pending_ || !ServerProfileMayApply()) return;
  nlohmann::json lv = std::move(*pending_);
  pending_.reset();
  ReadFromServerVersion(lv);
  EndSync();
}

void User::EndSync() {
  Save(false);
  SYNC = true;
}

void User::ReadFromServerVersion(const nlohmann::json& lv) {
  double t = lv.is_object() && lv.contains("time_qv") ? RecordFields::ToNumber(lv["time_qv"]) : NAN;
  double v = lv.is_object() && lv.contains("data_version") ? RecordFields::ToNumber(lv["data_version"]) : NAN;
  int server_time = RecordFields::ToInt32(t);
  // Only a strictly newer copy replaces this one: progress saved while offline keeps the same time as the
  // last upload and must not be lost to it.
  if (!std::isnan(t) && !std::isnan(v) && server_time > profile->time_qv &&
      RecordFields::ToInt32(v) >= profile->data_version) {
    std::string id = profile->myid;
    profile->ReadJson(lv);
    if (!SesnProfile::IsIdForm(profile->myid) && profile->myid != id) {
      // The service's copy keeps this device's id when its own is no player id.
      Sys::Out(SesnProfile::RefusedIdLine("the server profile's player id", profile->myid), "User");
      profile->myid = id;
    }
    profile->ChekMe();
    Sys::Out("Save succsesfully synced!", "User");
  } else {
    Sys::Out("Save is olded: " + (std::isnan(t) ? std::string("undefined") : std::to_string(server_time)) +
                 " now: " + std::to_string(profile->time_qv),
             "User");
  }
}
