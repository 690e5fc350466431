#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "amap/Barrel.h"
#include "amap/DataValue.h"
#include "amap/Light.h"
#include "amap/OnS.h"
#include "amap/UnitPart.h"
#include "platform/gfx/Picture.h"
#include "sys/Helpert.h"

class Unit;
class Compound;     // a compound physics body (platform physics)
class FieldWeapon;  // the gun a unit holds in a round
using UnitPtr = std::shared_ptr<Unit>;
// Shared data of a unit definition: lower-case key -> text, or the boolean true.
using SharedData = std::map<std::string, DataValue>;

// A unit: a catalogue definition (read from "units/" XML on top of its prototypes) or a placed instance
// made from the definition of its name.
class Unit : public OnS {
 public:
  static inline int IDs = 0;
  static std::map<std::string, UnitPtr> Units;
  static std::map<std::string, PicturePtr> Bitmaps;
  static std::map<std::string, std::string> Skeletons;  // reserved
  static const std::vector<std::string> looters;
  static std::vector<std::string> Params;
  static const std::vector<std::string> BASIC_PARAMS;  // what Params holds before any file is read
  static const std::vector<std::string> Protected_params;

  // The behaviour and motion codes, the effect number and the field weapon come through MapServices.

  std::string pack = "basic";
  int id = 0;
  int iq = 0;
  double iq_timer = 0;
  std::string behaviour;
  bool f_scaler = false;
  std::shared_ptr<Compound> f_compaund;
  bool compaunder = false;
  bool spiner = false;
  double spin_x = 0;
  double spin_y = 0;
  int team_id = 0;
  std::string team;
  std::string type;
  double life_time = 0;
  bool fireproof = false;
  double infire = 0;
  std::string pattern;
  std::shared_ptr<std::vector<UnitPart>> body_parts;
  int total_body_parts = 0;
  std::string barrels;
  int count_barrels = 1;
  std::shared_ptr<std::vector<Barrel>> real_barrels;
  int v_move = 0;
  int h_move = 0;
  std::string motion;
  int motion_id = 0;
  std::string folder;
  bool fire = false;
  int fire_pressed = 0;
  bool jump = false;
  int jump_time = 0;
  bool hang = false;
  bool solid_ground = false;
  bool reload = false;
  double speed = 3;
  double antigravity = 0;
  double jet = 0;
  double jet_current = 0;
  bool jet_on = false;
  bool head = false;
  double head_x = 0;
  double head_y = 0;
  std::string weapon;
  std::shared_ptr<FieldWeapon> w;
  bool rage = false;
  std::string light;
  LightPtr real_light;
  bool force_texture = false;
  std::string texture;
  double view_dir = 0;
  std::shared_ptr<SharedData> shared_data = std::make_shared<SharedData>();
  // Set by the round when the unit's death begins: a unit dies once.
  bool dying = false;

  Unit(const std::string& name, double x, double y, double rotation, double scale, bool load_from_preset = true,
       const std::string& script = "");
  static UnitPtr Find(const std::string& name);

  // Copies every field named in Params from `from` (default: the definition of unit's name) to unit.
  // Tables, lists and bodies are shared, not cloned.
  static void GetUnitCopy(Unit& unit, const Unit* from = nullptr);
  static void ReadBarrels(Unit& u);
  static void SetSkin(Unit& u);
  // The key of the unit's picture in Bitmaps, its name and skin joined by "_" (every view names it so;
  // the round's atlas name is "u" and the key).
  static std::string PictureKey(const Unit& u);
  static void AllUnitsLoader();
  static void InitUnits(const FileTable& protos, const FileTable& units);

  // Sets the field of that exact name from a file's text; false when there is none, it is protected, or
  // it holds no text-borne value.
  bool SetField(const std::string& name, const std::string& text);
  // The unit rule for booleans: exactly "true", "1", "TRUE" or "tru".
  static bool TextIsTrue(const std::string& text);

 private:
  static void ReadSet(const FileTable& texts, std::map<std::string, UnitPtr>* protos,
                      std::map<std::string, UnitPtr>& into);
};
