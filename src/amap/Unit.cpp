/*
 * Reads the unit catalogue from XML and builds units from it. InitUnits reads the prototypes and
 * then the units on top of them, both through ReadSet, which sets fields by name from the table in
 * Fields and adds their names to Params. GetUnitCopy copies the fields listed in Params, from
 * prototype to definition and from definition to instance. The catalogue therefore has to be
 * loaded before instances are constructed, because a name without a definition copies nothing.
 */
#include "amap/Unit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>
#include <unordered_map>

#include "amap/MapServices.h"
#include "platform/text/Blanks.h"
#include "amap/OnSFields.h"
#include "amap/Teams.h"
#include "amap/UnitVisualType.h"
#include "platform/text/NumText.h"
#include "sys/Disk.h"
#include "sys/FileTypeDisk.h"
#include "sys/Sys.h"
#include "sys/GuiRandom.h"
#include "platform/text/Pieces.h"

std::map<std::string, UnitPtr> Unit::Units;
std::map<std::string, PicturePtr> Unit::Bitmaps;
std::map<std::string, std::string> Unit::Skeletons;
const std::vector<std::string> Unit::looters = {"lootbox", "magicchest"};
const std::vector<std::string> Unit::BASIC_PARAMS = {
    "total_body_parts", "body_parts", "shared_data", "fx_ondeath", "count_barrels", "team_id", "tag_id",
    "folder",           "real_barrels", "barrels",   "pivot_x",    "pivot_y",       "skins",   "iq",
    "speed",            "light",      "rage",        "light_on",   "material_id",   "material", "jet",
    "motion",           "behaviour",  "iq",          "motion_id"};
std::vector<std::string> Unit::Params = BASIC_PARAMS;  // defined after it in this file, so made after it
const std::vector<std::string> Unit::Protected_params = {"id"};

namespace {

using UnitFields = FieldTable<Unit, -2147483649LL>;
using Field = UnitFields::Field;
template <typename V>
Field Make(V Unit::*m) {
  return UnitFields::Make(m);
}
double Real(const std::string& text) { return UnitFields::Real(text); }

// Every field of Unit and OnS by its exact name.
const std::unordered_map<std::string, Field>& Fields() {
  // Built on first use and not changed afterwards, which lets GetUnitCopy keep pointers to its
  // entries.
  static const std::unordered_map<std::string, Field> table = [] {
    std::unordered_map<std::string, Field> t;
    // OnS and its position record.
    UnitFields::AddOnSFields(t, false);
    // Assigned after the shared fields, so this entry is the one that stands for "name".
    t["name"] = Make<std::string>(&Unit::name);
    // Unit.
    t["pack"] = Make<std::string>(&Unit::pack);
    t["id"] = Make<int>(&Unit::id);
    t["iq"] = Make<int>(&Unit::iq);
    t["iq_timer"] = Make<double>(&Unit::iq_timer);
    t["behaviour"] = Make<std::string>(&Unit::behaviour);
    t["f_scaler"] = Make<bool>(&Unit::f_scaler);
    t["f_compaund"] = Make<std::shared_ptr<Compound>>(&Unit::f_compaund);
    t["compaunder"] = Make<bool>(&Unit::compaunder);
    t["spiner"] = Make<bool>(&Unit::spiner);
    t["spin_x"] = Make<double>(&Unit::spin_x);
    t["spin_y"] = Make<double>(&Unit::spin_y);
    t["team_id"] = Make<int>(&Unit::team_id);
    t["team"] = Make<std::string>(&Unit::team);
    t["type"] = Make<std::string>(&Unit::type);
    t["life_time"] = Make<double>(&Unit::life_time);
    t["fireproof"] = Make<bool>(&Unit::fireproof);
    t["infire"] = Make<double>(&Unit::infire);
    t["pattern"] = Make<std::string>(&Unit::pattern);
    t["body_parts"] = Make<std::shared_ptr<std::vector<UnitPart>>>(&Unit::body_parts);
    t["total_body_parts"] = Make<int>(&Unit::total_body_parts);
    t["barrels"] = Make<std::string>(&Unit::barrels);
    t["count_barrels"] = Make<int>(&Unit::count_barrels);
    t["real_barrels"] = Make<std::shared_ptr<std::vector<Barrel>>>(&Unit::real_barrels);
    t["v_move"] = Make<int>(&Unit::v_move);
    t["h_move"] = Make<int>(&Unit::h_move);
    t["motion"] = Make<std::string>(&Unit::motion);
    t["motion_id"] = Make<int>(&Unit::motion_id);
    t["folder"] = Make<std::string>(&Unit::folder);
    t["fire"] = Make<bool>(&Unit::fire);
    t["fire_pressed"] = Make<int>(&Unit::fire_pressed);
    t["jump"] = Make<bool>(&Unit::jump);
    t["jump_time"] = Make<int>(&Unit::jump_time);
    t["hang"] = Make<bool>(&Unit::hang);
    t["solid_ground"] = Make<bool>(&Unit::solid_ground);
    t["reload"] = Make<bool>(&Unit::reload);
    t["speed"] = Make<double>(&Unit::speed);
    t["antigravity"] = Make<double>(&Unit::antigravity);
    t["jet"] = Make<double>(&Unit::jet);
    t["jet_current"] = Make<double>(&Unit::jet_current);
    t["jet_on"] = Make<bool>(&Unit::jet_on);
    t["head"] = Make<bool>(&Unit::head);
    t["head_x"] = Make<double>(&Unit::head_x);
    t["head_y"] = Make<double>(&Unit::head_y);
    t["weapon"] = Make<std::string>(&Unit::weapon);
    t["w"] = Make<std::shared_ptr<FieldWeapon>>(&Unit::w);
    t["rage"] = Make<bool>(&Unit::rage);
    t["light"] = Make<std::string>(&Unit::light);
    t["real_light"] = Make<LightPtr>(&Unit::real_light);
    t["force_texture"] = Make<bool>(&Unit::force_texture);
    t["texture"] = Make<std::string>(&Unit::texture);
    t["view_dir"] = Make<double>(&Unit::view_dir);
    t["shared_data"] = Make<std::shared_ptr<SharedData>>(&Unit::shared_data);
    return t;
  }();
  return table;
}

// Refusing "id" in SetField also keeps ReadSet from adding it to Params, so a copy does not
// overwrite the number a unit drew from IDs.
bool IsProtected(const std::string& n) {
  return std::find(Unit::Protected_params.begin(), Unit::Protected_params.end(), n) != Unit::Protected_params.end();
}

}  // namespace

// Blanks around the word are dropped but case counts, so "True" is false.
bool Unit::TextIsTrue(const std::string& text) {
  std::string t = Blanks::Trim(text);
  return t == "true" || t == "1" || t == "TRUE" || t == "tru";
}

bool Unit::SetField(const std::string& n, const std::string& text) {
  if (IsProtected(n)) return false;
  auto it = Fields().find(n);
  // An entry without a setter can still be copied by GetUnitCopy; it just cannot be given as text.
  if (it == Fields().end() || !it->second.set) return false;
  it->second.set(*this, Blanks::Trim(text));
  return true;
}

UnitPtr Unit::Find(const std::string& n) {
  auto it = Units.find(n);
  return it == Units.end() ? nullptr : it->second;
}

void Unit::GetUnitCopy(Unit& unit, const Unit* from) {
  // Keeps a definition found by name alive during the copy, as from is only a bare pointer.
  UnitPtr keep;
  if (!from) {
    keep = Find(unit.name);
    from = keep.get();
  }
  // An unknown name leaves the unit as it was.
  if (!from || from == &unit) return;
  // The copiers of the copy list, looked up again only when the list changed: every placed unit of a
  // map comes through here.
  static std::vector<std::string> names;
  static std::vector<const Field*> copiers;
  // Comparing the whole list notices names that ReadSet has added since the last copy. Names
  // missing from the table are left out, and a name listed twice, as "iq" is, is merely copied
  // twice.
  if (names != Params) {
    names = Params;
    copiers.clear();
    for (const std::string& n : names) {
      auto it = Fields().find(n);
      if (it != Fields().end()) copiers.push_back(&it->second);
    }
  }
  for (const Field* f : copiers) f->copy(unit, *from);
}

void Unit::ReadBarrels(Unit& u) {
  // Makes a new list instead of clearing the old one, which may be shared with the definition the
  // unit was copied from.
  u.real_barrels = std::make_shared<std::vector<Barrel>>();
  if (!u.barrels.empty()) {
    for (const std::string& item : Pieces::All(u.barrels, ',')) {
      std::vector<std::string> p = Pieces::All(item, ' ');
      // The count of numbers decides their meaning: "90" gives (0, 0, 90), "3 4" gives (3, 4, 0)
      // and "3 4 90" gives all three. An item with more than three pieces adds no barrel.
      double a = p.size() > 0 ? Real(p[0]) : 0, b = p.size() > 1 ? Real(p[1]) : 0, c = p.size() > 2 ? Real(p[2]) : 0;
      if (p.size() == 1)
        u.real_barrels->emplace_back(0, 0, a);
      else if (p.size() == 2)
        u.real_barrels->emplace_back(a, b, 0);
      else if (p.size() == 3)
        u.real_barrels->emplace_back(a, b, c);
    }
  }
  u.count_barrels = int(u.real_barrels->size());
}

// Follows the current skin, so a key taken before SetSkin may differ from one taken after it; name
// "tank" with skin 2 gives "tank_2".
std::string Unit::PictureKey(const Unit& u) { return u.name + "_" + std::to_string(u.skin); }

void Unit::SetSkin(Unit& u) {
  // A negative skins leaves no range to draw from, so it gets skin 0 as the lrs2 kind does.
  if (u.visual_type == UnitVisualType::LRS2 || u.skins < 0) {
    u.skin = 0;
    return;
  }
  u.skin = GuiRandom::Int(0, u.skins);  // chosen when its picture is built: a look
}

Unit::Unit(const std::string& n, double ux, double uy, double r, double s, bool load_from_preset,
           const std::string& own_script) {
  solid = true;
  data.Clear();
  on_type = UNIT;
  f_type = "dynamic";
  name = n;
  x = ux;
  y = uy;
  rotation = r;
  scale = s;
  // Listed fields overwrite what was assigned above. The steps below have to follow, since they
  // read copied values such as jet, weapon and team.
  if (load_from_preset) GetUnitCopy(*this);
  jet_current = jet;
  jet_on = false;
  hp_basic = hp;
  // Definitions pass through here too and use up numbers, so the ids of placed units need not
  // start at 0.
  id = IDs++;
  // A script given by the caller replaces the copied one; the text "null" counts as none.
  if (!own_script.empty() && own_script != "null") script = own_script;
  if (!weapon.empty()) {
    w = MapServices::services.MakeWeapon(weapon, *this);
    // A list already present is kept; otherwise ReadBarrels parses the text and sets count_barrels
    // to match.
    if (!real_barrels) ReadBarrels(*this);
  }
  ChekOns();
  if (!team.empty()) Teams::SetTeam(*this);
  MapServices::services.SetUnitBehaviour(*this);
  MapServices::services.SetMotionId(*this);
  fx_ondeath_id = MapServices::services.FxIdOf(fx_ondeath);
  if (name == "lootbox" || name == "magicchest") data.Set(23, 23);
}

void Unit::ReadSet(const FileTable& texts, std::map<std::string, UnitPtr>* protos,
                   std::map<std::string, UnitPtr>& into) {
  for (const auto& [key, content] : texts) {
    pugi::xml_document doc;
    pugi::xml_parse_result res =
        doc.load_buffer(content.text.data(), content.text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!res) {
      // One broken file is reported and left out; the rest of the catalogue still loads.
      Sys::ErrorCatcher(SysError::Of(std::runtime_error(std::string(res.description()) + " in " + key), "XmlError"),
                        "Units error reading " + key, "AllUnitIniter");
      continue;
    }
    for (pugi::xml_node entry : doc.document_element().children()) {
      if (entry.type() != pugi::node_element) continue;
      std::string uname = entry.attribute("name").value();
      if (uname.empty()) continue;
      // Built without a preset, as its fields come from the prototypes and the XML below. Values
      // derived in the constructor, such as jet_current, are worked out again when an instance is
      // made from this definition.
      auto u = std::make_shared<Unit>(uname, 0, 0, 0, 0, false);
      std::string types = entry.attribute("type").value();
      if (protos && !types.empty()) {
        std::vector<std::string> names = Pieces::All(types, ',');
        // The first name decides: if it is no known prototype, the whole list is ignored and the
        // type becomes "basic". Later unknown names are just skipped.
        if (protos->count(names[0])) {
          // Copied from last to first, so that the values of the first prototype stand.
          for (auto it = names.rbegin(); it != names.rend(); ++it) {
            auto p = protos->find(*it);
            if (p != protos->end()) GetUnitCopy(*u, p->second.get());
          }
          u->type = names[0];
        } else {
          u->type = "basic";
        }
      } else {
        u->type = "basic";
      }
      for (pugi::xml_node f : entry.children()) {
        if (f.type() != pugi::node_element) continue;
        std::string fname = f.name();
        if (fname == "sd") {
          if (!protos) continue;  // a prototype's shared data is not read
          // A new table, because the unit may share its present one with a prototype, and writing
          // into that would change the prototype as well.
          auto sd = std::make_shared<SharedData>();
          for (pugi::xml_node k : f.children()) {
            if (k.type() != pugi::node_element) continue;
            std::string t = Blanks::Trim(k.text().get());
            // Only "tru" and "true", in any case, become a boolean here; "1" stays text, unlike in
            // TextIsTrue.
            std::string lt = Disk::Lower(t);
            (*sd)[Disk::Lower(k.name())] = (lt == "tru" || lt == "true") ? DataValue(true) : DataValue(t);
          }
          u->shared_data = sd;
          continue;
        }
        if (!u->SetField(fname, f.text().get())) continue;
        // Without this, a field outside the basic list, such as weapon, would be set in the
        // definition but not reach its instances.
        if (std::find(Params.begin(), Params.end(), fname) == Params.end()) Params.push_back(fname);
      }
      // A later entry of the same name replaces the earlier one.
      into[uname] = u;
    }
  }
}

void Unit::InitUnits(const FileTable& protos, const FileTable& units) {
  Sys::Out("Initing all Units and protos", "AllUnitIniter");
  std::map<std::string, UnitPtr> proto_table;
  // Read completely before the units, so that Params already lists the prototypes' fields when
  // ReadSet copies from them.
  ReadSet(protos, nullptr, proto_table);
  Units.clear();
  ReadSet(units, &proto_table, Units);
}

void Unit::AllUnitsLoader() {
  const std::string sender = "AllUnitsLoader";
  Sys::Out("Loading ALL UNITS", sender);
  FileTable protos, units;
  // Without a disk both tables stay empty, and InitUnits then leaves Units empty.
  if (Sys::disk) {
    Disk& d = *Sys::disk;
    auto gather = [&](const std::vector<std::string>& files, FileTable& into) {
      // Files are read one at a time so that an exception costs only the file that raised it.
      for (const std::string& path : files) {
        try {
          for (auto& [k, v] : d.helper.FilesToObject(std::vector<std::string>{path}, FileTypeDisk::XML_FILE_TYPE, false))
            into[k] = v;
        } catch (const std::exception& e) {
          Sys::ErrorCatcher(SysError::Of(e), "Unit XML files loading error " + path, sender);
        }
      }
    };
    gather(d.GetAllFilesInDirAndSubDir(d.folder_app + "units/protos/", "xml"), protos);
    gather(d.GetAllFilesInDirAndSubDir(d.folder_app + "units/", "xml", "parts,protos,skeletons,skins"), units);
  }
  InitUnits(protos, units);
}
