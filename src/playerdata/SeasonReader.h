#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "playerdata/Season.h"

// Every season found in the folders, the lists the play page shows and the completion text of the
// built-in seasons that the profile stores.
class SeasonReader {
 public:
  std::map<std::string, std::shared_ptr<Season>> seasons;
  std::vector<std::shared_ptr<Season>> basic_seasons;
  std::vector<std::shared_ptr<Season>> user_seasons;
  std::vector<std::shared_ptr<Season>> all_seasons;

  SeasonReader();
  void ReadAllSeasons();
  void ShakeUserSeasons();
  void FullReset();
  void ReadFromSave(const std::string& save = "");
  std::string SaveString() const;
  // The new season's name; "" when the name was forced or no folder could be made.
  std::string AddSeason(bool dev, const std::string& force_name = "");
  // nullptr when the table has no season of that name even after adding one.
  Season* GetSeason(const std::string& name, bool dev);
  std::vector<std::shared_ptr<Season>> AllSeasons() const;
  // Episode number of a file name ("7.xml" gives 7), 0 when it is no episode file.
  static int EpisodeOf(const std::string& file_name);

 private:
  void ReadFolder(const std::string& base, bool native);
  void FilterSeasons();
  std::string NewFolderName(bool dev, const std::string& force_name, std::string* folder);
};
