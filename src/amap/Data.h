/*
 * Constants only, with no state or behaviour. In a DataSlots the numbers and the texts are looked
 * up in separate tables, so a number can never clash with a text key. The numbers fall in two
 * ranges, 1 to 26 and 10001 to 10005; two names with the same number would share one slot and
 * overwrite each other.
 */
#pragma once

// Names of the numbered data slots of map objects and of the shared-data keys of unit definitions.
// Code reads and writes the bare numbers; these are the vocabulary.
class Data {
 public:
  static constexpr int HEAD = 1;
  static constexpr int ROOM = 2;
  static constexpr int BACK_IQ = 3;
  static constexpr int SLUG_ID = 4;
  static constexpr int WAYPOINTS = 5;
  static constexpr int WAYPOINT = 6;
  static constexpr int FAKE_SCALE = 7;
  static constexpr int UMAN_ID = 8;
  static constexpr int BACK_VEL = 9;
  static constexpr int SAVE_VEL = 10;
  static constexpr int CONDITION = 11;
  static constexpr int ROTATION = 12;
  static constexpr int BONUS = 13;
  static constexpr int LADDERX = 14;
  static constexpr int FG = 15;
  static constexpr int TRAP_TYPE = 16;
  static constexpr int TRAP_TIMER = 17;
  static constexpr int TRAP_PAUSE = 18;
  static constexpr int COUNT = 19;
  static constexpr int RAGE = 20;
  static constexpr int FORCE_BACK = 21;
  static constexpr int SAD = 22;
  static constexpr int LOOTBOX = 23;
  static constexpr int BOSS = 24;
  static constexpr int BARRELSIZE = 25;
  static constexpr int UMAN = 26;

  // LightMapCreator::DrawLight uses two of these for a ray light: SLOT_2 is its length, and SLOT_1
  // its thickness in units of 64, which grows with each drawing.
  static constexpr int SLOT_1 = 10001;
  static constexpr int SLOT_2 = 10002;
  static constexpr int SLOT_3 = 10003;
  static constexpr int SLOT_4 = 10004;
  static constexpr int SLOT_5 = 10005;

  // Plain character pointers: compare them by content, for instance through std::string, not with
  // ==.
  static constexpr const char* SD_SPINX = "spinx";
  static constexpr const char* SD_SPINY = "spiny";
  static constexpr const char* SD_PIVX = "pivx";
  static constexpr const char* SD_PIVY = "pivy";
  static constexpr const char* SD_FIXPIV = "pivfix";
  static constexpr const char* SD_TOP_LAYER = "toplayer";
  static constexpr const char* SD_SPINDEHAVIUR = "spinbeh";
  static constexpr const char* SD_ROLL_SPEED = "roll_speed";
  static constexpr const char* SD_TOPSPIN_PIVOTS = "tsp";
  static constexpr const char* SD_TOPSPIN_X = "tsx";
  static constexpr const char* SD_TOPSPIN_Y = "tsy";
  static constexpr const char* SD_TOPSPIN_PX = "tspx";
  static constexpr const char* SD_TOPSPIN_PY = "tspy";
};
