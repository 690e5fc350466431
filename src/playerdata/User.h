#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "playerdata/EditorSettings.h"
#include "playerdata/KCControls.h"
#include "playerdata/PadControls.h"
#include "playerdata/SeasonReader.h"
#include "playerdata/SesnProfile.h"
#include "playerdata/Settings.h"

// The player-data hub: the five records and the season list, loaded once, saved on request, and the
// start-up exchange with the web service after which saves also upload.
class PostMan;

class User {
 public:
  std::unique_ptr<SesnProfile> profile = std::make_unique<SesnProfile>();
  Settings settings;
  EditorSettings editor;
  KCControls keyboard;
  SeasonReader seasons;
  PadControls pad;
  bool SYNC = false;

  // Record files are read up to this size; a larger one counts as damaged.
  static constexpr std::uintmax_t MAX_RECORD_BYTES = 4u << 20;
  // The scrambled record (the profile) keeps the last save that read back fine as "<name>.dat" + GOOD,
  // and falls back to it when its own file cannot be read.
  static constexpr const char* GOOD = ".good";

  // How a record's file was found at load. An UNREADABLE one (there, but it could not be read) may still
  // hold the player's progress: the run plays on defaults and never writes over it. A DAMAGED one (cut,
  // no JSON, too large) is kept as "<name>.dat.bad" before it is first written over.
  enum class FileState { FINE, UNREADABLE, DAMAGED };
  FileState RecordFileState(const std::string& name) const;

  User();
  virtual ~User();

  void Save(bool save_to_server = true);
  void AskSyncro();
  // The start-up question with its answer step attached, not sent yet (AskSyncro sends it).
  std::shared_ptr<PostMan> SyncRequest();
  void ReadFromServerVersion(const nlohmann::json& lv);
  // The main menu calls it whenever it shows a page: a server profile that came in while a round, the
  // editor or a shop was up is applied now, and the exchange ends.
  void OnMainMenu();
  bool HasPendingServerProfile() const { return pending_ != nullptr; }

  // Path of a record file in the user folder.
  static std::string RecordPath(const std::string& name);

 private:
  void ReadRecord(const std::string& name, PlayerRecord& record, bool scrambled);
  // One file into the record; throws what failed, with *state saying whether the file or its text did.
  static void ReadFile(const std::string& path, PlayerRecord& record, bool scrambled, FileState& state);
  void WriteRecord(const std::string& name, PlayerRecord& record, bool scrambled);
  void OnSyncAnswer(const nlohmann::json* answer);
  void EndSync();
  static bool ServerProfileMayApply();

  std::map<std::string, FileState> files_;
  std::unique_ptr<nlohmann::json> pending_;  // a server profile waiting for the menu
  // Expires with this User, so that an answer arriving after it was dropped finds nobody to call.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
