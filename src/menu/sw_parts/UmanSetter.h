#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "parts/uman/Uman.h"
#include "parts/uman/Wear.h"
#include "platform/display/DisplayObject.h"

// The hero set-up widget: the hero's stats, gun, wear tabs, skill, face and skin colour. Browsing wear
// dresses a preview copy only; every purchase and choice goes to both the preview and the saved hero and
// saves the user with upload.
class UmanSetter : public DisplayContainer {
 public:
  static constexpr uint32_t BOX = 0x3D0300;
  static constexpr double STATS_W = 42;
  static constexpr double RIGHT_X = 43;  // left edge of the gun button, the tab row and the panel
  static constexpr double PANEL_Y = 55;
  static constexpr double FACE_X = RIGHT_X + 104 + 1;

  explicit UmanSetter(UmanPtr hero);
  ~UmanSetter() override;
  // Made and built in one go: the regions' callbacks reach the widget through a weak handle.
  static std::shared_ptr<UmanSetter> Make(UmanPtr hero);
  void Build();

  UmanPtr real_u;  // the saved hero
  UmanPtr u;       // the preview
  std::vector<std::string> sections = {"head", "body", "legs"};
  std::string section = "head";
  SpritePtr stats, weapon, tabs, panel, faces;
  DisplayObjectPtr icon;

  void BuildIcons();
  void BuildWeapon();
  void BuildClickers();
  void BuildSection();
  void BuildFaceColumn();

  void WearSwitchClick(const WearPtr& wear, bool buy);
  void SwitchFace(const std::string& face);
  void ColorClick(uint32_t colour);
  void WeaponBuy();
  void SkillBuy();
  void SectionClick(const std::string& name);
  void OnClick(const std::string& name);
  void FaceClick();
  void SkinColorClick();

  // The hero's worn item of a slot's type (1 head, 2 body, 3 legs).
  static std::string Worn(const Uman& hero, int type);
  static std::string SkillPicture(int skill);
  static std::string RankPicture(int rank) { return "textures/stripe/lv" + std::to_string(rank) + ".png"; }
};
