#pragma once
#include <memory>
#include <string>

#include "map_editor/gui/sections/UniSection.h"

class Season;

// The open-map panel (section "open"): a season button that opens the list of seasons (the player's own,
// at most 16, or in the developer editor the built-in ones, with "Create") and the 4 x 4 episode grid of
// the chosen season. Choosing an episode saves the map being edited, then opens that episode. Showing the
// panel makes no folder: a season that does not exist yet is shown empty until it gets its first map.
class SeasonAndEpisodeChoise : public UniSection {
 public:
  static constexpr int MAX_LISTED = 16;  // seasons the player's editor lists
  SeasonAndEpisodeChoise() : UniSection("ed_open") {}

  std::string ses_name;  // the season chosen in the panel; "" is the edited season
  // Shared: a save reads the player's seasons again and replaces their objects.
  std::shared_ptr<Season> season;
  int pop_y = 0;
  std::shared_ptr<Sprite> list;  // the season list while it is open

  void ShowSeasons();
  void OnSeason(const std::string& name);
  void OnCreate();
  void OnEpisode(const std::string& button);
  // Opens episode n of the panel's season (the edited map is saved first).
  void OpenEpisode(int n);

 protected:
  void Build() override;
};
