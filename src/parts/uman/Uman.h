#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Picture.h"

class Unit;

// One of the player's three heroes: look, gun, skill and score; in a round alive or not, with a player
// unit and an air supply. Stored as a line of eight values joined by ",".
class Uman : public std::enable_shared_from_this<Uman> {
 public:
  static constexpr double BASIC_AIR = 30;
  static constexpr int RANK_STEP = 5000;
  static constexpr int MAX_RANK = 13;
  static constexpr uint32_t DEFAULT_SKIN = 0xFFC08C;
  static constexpr int MOTION_PLAYER = 1;  // the hero mover's motion code
  // The face names of "textures/uman/faces", read once when the first hero is made.
  static std::vector<std::string> faces;
  static bool faces_read;

  int id = 0;
  bool live = false;
  std::shared_ptr<Unit> unit;
  uint32_t skin = DEFAULT_SKIN;
  std::string head, body, legs;
  std::string weapon;
  int skill = -1;
  std::string face;
  int score = 0;
  double air = 0;
  // The menu icon and the look name it was drawn for.
  PicturePtr icon;
  std::string icon_look;

  Uman(int id, const std::string& line);

  // Reads a non-empty line into the fields; returns the current line (the save form for "").
  std::string LineOperator(const std::string& read_from);
  // The current line (what LineOperator("") returns).
  std::string Line() const;
  int GetRank() const;
  void GetFace();
  void UnitKilled();
  std::shared_ptr<Unit> GetUnit();
  void MakeUnit();
  // Lets go of the unit: its data slot holds the hero, so a hero and its unit keep each other alive
  // until one of them lets go. The roster does this for every hero it drops.
  void Drop();
  std::shared_ptr<Uman> Clone() const;
  // The 21 x 21 icon, drawn anew when there is none or the look changed since.
  PicturePtr MenuIcon();
  // "pl" + face + skin + body + legs + head: the unit name the hero's pictures are registered under.
  std::string LookName() const;

  static void ReadFaces();
  static void ForgetFaces();
  // Base-10 whole number: optional sign and the leading digits; 0 without digits.
  static long long ReadWhole(const std::string& item);
};
using UmanPtr = std::shared_ptr<Uman>;
