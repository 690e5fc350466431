/*
 * Moves the player's progress between the stored record and the live objects in Game. After
 * ReadJson has filled the fields, ChekMe repairs the id and hands coins, um lines, season
 * completion and skills to those objects; BeforSave collects them again and must run before
 * ToJson, or old values are written. Where one of the objects is absent, these two steps leave its
 * fields as they are.
 */
#include "playerdata/SesnProfile.h"

#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "Game.h"
#include "parts/coins/Coiner.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Umanity.h"
#include "playerdata/SeasonReader.h"
#include "playerdata/User.h"
#include "sys/Sys.h"

void SesnProfile::Describe(RecordFields& t) {
  t.Int("data_version", &data_version);
  t.Int("cnr_1", &cnr_1);
  t.Int("cnr_2", &cnr_2);
  t.Int("cnr_3", &cnr_3);
  t.Text("um0", &um0);
  t.Text("um1", &um1);
  t.Text("um2", &um2);
  t.Text("skills", &skills);
  t.Int("appruns", &appruns);
  t.Text("myid", &myid);
  t.Int("ingametime", &ingametime);
  t.Int("mapplayed", &mapplayed);
  t.Int("killed_emn", &killed_emn);
  t.Int("deathes", &deathes);
  t.Text("maps", &maps);
  t.Int("time_qv", &time_qv);
  t.Text("steam_id", &steam_id);
}

bool SesnProfile::ReadJson(const nlohmann::json& object) {
  nlohmann::json unknown = nlohmann::json::object();
  if (!Table().Read(object, &unknown)) return false;
  // Read has already stored data_version, so the test uses the version of the object just read.
  unknown_ = data_version > Game::DATA_VERSION ? std::make_shared<const nlohmann::json>(std::move(unknown)) : nullptr;
  return true;
}

std::string SesnProfile::ToJson() {
  // Once data_version no longer exceeds this build's, the kept members are dropped and do not come
  // back in later writes.
  if (data_version <= Game::DATA_VERSION) unknown_.reset();
  return Table().Write(unknown_.get());
}

std::string SesnProfile::NewId(std::chrono::system_clock::time_point t) {
  using namespace std::chrono;
  std::time_t secs = system_clock::to_time_t(t);
  std::tm u{};
  gmtime_r(&secs, &u);
  long long ms = duration_cast<milliseconds>(t.time_since_epoch()).count() % 1000;
  // A time before 1970 gives a negative remainder, whose minus sign would break the all-digit
  // form.
  if (ms < 0) ms += 1000;
  char buf[32];
  // Last digit of the year, month counted from 0, day, hour, minute and milliseconds make 12
  // digits: 5 March 2024, 14:07 and 89 ms gives "402051407089". Seconds are left out.
  std::snprintf(buf, sizeof buf, "%d%02d%02d%02d%02d%03lld", (u.tm_year + 1900) % 10, u.tm_mon, u.tm_mday, u.tm_hour,
                u.tm_min, ms);
  return buf;
}

bool SesnProfile::IsIdForm(const std::string& id) {
  auto digits = [](const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; };
  if (id.size() == 12 && digits(id)) return true;
  // 23 is the prefix of 3 plus up to 20 digits; at least one digit is required.
  return id.size() > 3 && id.size() <= 23 && id.compare(0, 3, "mrv") == 0 && digits(id.substr(3));
}

void SesnProfile::FixId() {
  if (myid.empty()) myid = NewId();
  // Developer mode overrides whatever was stored, and the next branch replaces "000" again once
  // the profile is loaded outside that mode.
  if (Sys::DEBUG) {
    myid = "000";
  } else if (myid == "000" || myid == "mrv000") {
    myid = NewId();
  } else if (!IsIdForm(myid)) {
    // The id goes into every request and every saved map, so a damaged or foreign one is not kept; its
    // text is not logged either.
    Sys::Out(RefusedIdLine("the stored player id", myid), "Sens");
    myid = NewId();
  }
}

std::string SesnProfile::RefusedIdLine(const std::string& source, const std::string& id) {
  return "Refused " + source + ": no player id (" + std::to_string(id.size()) + " characters)";
}

bool SesnProfile::NeedsFirstRun() const {
  // Has to come first, since the inequality below would also be true for a newer format.
  if (data_version > Game::DATA_VERSION) return false;
  return appruns < 2 || data_version != Game::DATA_VERSION;
}

void SesnProfile::ChekMe() {
  FixId();
  Sys::Out("Loading player ID: " + myid + ". Game runs: " + std::to_string(appruns), "Sens");
  // Only an older format asks for a fresh start; a newer one is kept as it is.
  if (data_version < Game::DATA_VERSION) appruns = 0;
  // Added as long long because the sum of three ints can overflow an int; only the total matters
  // here, not how it was split.
  long long total = static_cast<long long>(cnr_1) + cnr_2 + cnr_3;
  if (Game::coiner) Game::coiner->Reset(Coiner::Clamp(total));
  ReadUmans();
  if (Game::user) Game::user->seasons.ReadFromSave(maps);
  if (Game::skill) Game::skill->ReadPlayerSkills(skills);
}

void SesnProfile::BeforSave() {
  if (Game::user) maps = Game::user->seasons.SaveString();
  if (Game::skill) skills = Game::skill->GetPlayerSkillsX();
  SaveUmans();
  if (Game::coiner) {
    Game::coiner->ShakePoints();
    Game::coiner->Parts(&cnr_1, &cnr_2, &cnr_3);
  }
}

void SesnProfile::ReadUmans() {
  if (Game::uman) Game::uman->ReadLines(um0, um1, um2);
}

void SesnProfile::SaveUmans() {
  if (!Game::uman) return;
  um0 = Game::uman->SaveLine(0);
  um1 = Game::uman->SaveLine(1);
  um2 = Game::uman->SaveLine(2);
}

void SesnProfile::Reset() {
  Sys::Out("Full sens profile reset", "SesnProfile");
  maps.clear();
  skills.clear();
  um0.clear();
  um1.clear();
  um2.clear();
  // Reading the emptied lines resets the live object, and saving then fills the fields from it. In
  // the other order the old state would be written back into the fields.
  ReadUmans();
  SaveUmans();
  if (Game::coiner) Game::coiner->Reset(0);
  cnr_1 = cnr_2 = cnr_3 = ingametime = mapplayed = appruns = killed_emn = deathes = 0;
  if (Game::user) Game::user->seasons.FullReset();
  // With one run counted, NeedsFirstRun stays true until the count reaches 2.
  appruns = 1;
  if (Game::skill) Game::skill->ReadPlayerSkills("");
}
