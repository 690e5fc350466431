#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "amap/Edges.h"
#include "amap/OnS.h"
#include "platform/gfx/Picture.h"
#include "sys/Helpert.h"

class Bit;
using BitPtr = std::shared_ptr<Bit>;

// A tile kind of the bit catalogue, read from the bits XML of the application and user folders.
class Bit : public OnS {
 public:
  // Auto-tiling kinds of edge_type (the same as Edges).
  static constexpr int EDGES_NONE = Edges::NONE;
  static constexpr int EDGES_FULL = Edges::FULL;
  static constexpr int EDGES_V3 = Edges::V3;

  std::string basic_name;
  int id = 0;
  bool basic = true;
  std::string pack;
  std::string file;
  std::string group;
  int tops = 0;
  int top_off = -100;
  int bottoms = 0;
  int bottom_off = -100;
  bool fire = false;
  bool particles = false;
  int custom_material_id = 0;
  bool logic = false;
  int edge_type = 0;
  double off_x = 0;
  double off_y = 0;

  static std::map<std::string, BitPtr> Bits;
  static std::map<std::string, PicturePtr> BitsBitmaps;
  static int ID;

  Bit();

  // Gathers the group, built-in and user bit files and builds the catalogue.
  static void AllBitsLoader();
  // Builds the catalogue from bit texts and group texts keyed folder "*" file ("@" in front for the user's).
  static void BitReader(const FileTable& bits, const FileTable& groups);
  static void RemoveNonDrawebl();
  static void SetBitTags();
  static BitPtr Find(const std::string& key);

  // Sets the field named by the lower-cased name from a file's text; false when no such field or protected.
  bool SetField(const std::string& lower_name, const std::string& text);
  // Copies the named field from another bit; false when no such field.
  bool CopyField(const std::string& lower_name, const Bit& from);
  static bool TextIsTrue(const std::string& text);

 private:
  static void ReadOne(const std::string& key, const std::string& text, bool group_mode,
                      std::map<std::string, BitPtr>& groups, std::vector<std::string>& met);
};
