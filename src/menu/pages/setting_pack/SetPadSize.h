#pragma once
#include <memory>
#include <string>
#include <vector>

#include "menu/DefaultPage.h"

// The touch-pad layout page (page 10401): the six movable controls of the round's touch pad dragged to
// new places, stored as fractions of the free space, and the in-game interface's size. Leaving stores
// every place and saves the user with upload.
class SetPadSize : public DefaultPage {
 public:
  static constexpr uint32_t STEEL = 0x6C7980;
  struct Cut {
    const char* name;
    int x, y, w, h;
  };
  // The six movable controls in the order they are placed, then the corner button.
  static constexpr Cut CUTS[7] = {{"wasd", 0, 0, 62, 62},  {"e", 94, 46, 16, 16},   {"r", 94, 30, 16, 16},
                                  {"q", 94, 14, 16, 16},   {"jump", 63, 0, 30, 30}, {"fire", 63, 32, 30, 30},
                                  {"corner", 94, 0, 16, 13}};
  static constexpr int LARGEST = 62;  // the direction pad, the largest control

  SetPadSize() : DefaultPage(STEEL) { back_type = 0; }
  void Build() override;
  void AfterBuild() override;
  void Clean() override;

  SpritePtr board;
  std::vector<std::shared_ptr<Bitmap>> pads;  // in CUTS order

  void BuildPads();
  void PlaceElement(Bitmap& pad);
  void AddLes(const std::string& name);
  // Ends a running drag; its place is stored.
  void Drop();
  Bitmap* Dragged() const { return drag_; }

  double Scale() const;
  // The largest scale at which the direction pad still leaves free room on a stage of that size.
  static double MaxScale(int stage_w, int stage_h);
  // Free room across or down for a control of that drawn size: never below 1.
  static int Free(int stage_size, double scale, double drawn);
  static double StoredFraction(double place, double scale, int free);

 private:
  void OnPress(Bitmap* pad, double stage_x, double stage_y);
  void OnMove(double stage_x, double stage_y);
  void SaveCords(Bitmap& pad);
  int StageW() const;
  int StageH() const;

  std::string loaded_skin_;
  PicturePtr sheet_;
  Bitmap* drag_ = nullptr;
  double press_x_ = 0, press_y_ = 0, max_x_ = 0, max_y_ = 0;
  int move_id_ = 0, up_id_ = 0;
};
