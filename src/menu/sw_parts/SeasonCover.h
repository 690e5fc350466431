#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

class Season;
class ButtonBD;

// One season on the play page's carousel, 91 x 64 menu pixels: its picture and caption, closed; opened,
// sixteen episode buttons coloured by each episode's state, which start the episode.
class SeasonCover : public DisplayContainer {
 public:
  static constexpr int W = 91, H = 64;
  enum Episode { NO_MAP, WON, OPEN, LOCKED, PLAYER_OPEN };
  static constexpr uint32_t NO_MAP_COLOUR = 0x333333, WON_COLOUR = 0x738F2B, OPEN_COLOUR = 0xFFFFFF,
                            LOCKED_COLOUR = 0xF15738;

  explicit SeasonCover(std::shared_ptr<Season> season);

  std::shared_ptr<Season> season;
  PicturePtr Icon() const { return picture_; }
  void Build();
  void Open();
  bool IsOpen() const { return open_; }  // the episode grid shows
  void StartEpisode(const std::string& name);

  // What the cover shows under the picture; "" for a ready built-in season.
  static std::string Caption(const Season& s);
  static Episode StateOf(const Season& s, int n);
  static uint32_t Colour(Episode e);
  static bool Playable(Episode e) { return e == WON || e == OPEN || e == PLAYER_OPEN; }
  static std::string PicturePath(const Season& s);

 private:
  PicturePtr picture_;
  std::shared_ptr<Bitmap> shown_;
  std::shared_ptr<ButtonBD> opener_;
  DisplayObjectPtr caption_;
  bool open_ = false;
};
