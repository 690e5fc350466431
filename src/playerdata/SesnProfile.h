#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "playerdata/PlayerRecord.h"

// The player's progress record (record "profile", stored scrambled; the same JSON goes to the web service).
class SesnProfile : public PlayerRecord {
 public:
  int data_version = 0;
  int cnr_1 = 0, cnr_2 = 0, cnr_3 = 0;
  std::string um0, um1, um2;
  std::string skills;
  int appruns = 0;
  std::string myid;
  int ingametime = 0;
  int mapplayed = 0;
  int killed_emn = 0;
  int deathes = 0;
  std::string maps;
  int time_qv = 0;
  std::string steam_id;

  void Describe(RecordFields& t) override;
  // A profile of a newer format keeps the members this build does not know, so that saving it again
  // loses nothing of it.
  bool ReadJson(const nlohmann::json& object) override;
  std::string ToJson() override;
  void ChekMe() override;
  void BeforSave() override;
  void ReadUmans();
  void SaveUmans();
  void Reset();

  // True while the profile asks for the first-run reset: fewer than two runs or an older format. A newer
  // format is kept as it is.
  bool NeedsFirstRun() const;
  // The id rule: an empty id, "000", "mrv000" or one that is not in the id's form becomes a new one;
  // "000" in developer mode.
  void FixId();
  // A new 12-digit id from the UTC time t.
  static std::string NewId(std::chrono::system_clock::time_point t);
  static std::string NewId() { return NewId(std::chrono::system_clock::now()); }
  // An id the web service may hand out: one of ours (12 digits) or a final one of the maker ("mrv" and up
  // to 20 digits). Anything else is no player id: it must not reach maps, forms and the profile.
  static bool IsIdForm(const std::string& id);
  // The log line for an id that was refused: where it came from and its length, never its text.
  static std::string RefusedIdLine(const std::string& source, const std::string& id);

 private:
  std::shared_ptr<const nlohmann::json> unknown_;  // members of a newer format (an object); null: none
};
