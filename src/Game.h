#pragma once
#include <memory>
#include <string>

class ScreenGame;
class User;
class Floppy;
class Coiner;
class WeArePons;
class Garderob;
class Skills;
class Umanity;
class SounDuck;
class Multiplayer;
class SmallMenu;
class MapEditor;
class GrubwickTheGame;
class MicroGame;

// The game registry: the managers for the whole run and the current screen objects. Static only.
class Game {
 public:
  static constexpr const char* BUILD_NAME = "Marrowkin";
  static constexpr int DATA_VERSION = 913;

  static ScreenGame* screen;
  static User* user;
  static Floppy* disk;
  static Coiner* coiner;
  static WeArePons* wp;
  static Garderob* garderob;
  static Skills* skill;
  static Umanity* uman;
  static SounDuck* sound;
  static Multiplayer* mp;

  static SmallMenu* mainMenu;
  static MapEditor* editor;
  static GrubwickTheGame* g;
  static std::shared_ptr<MicroGame> microgame;  // owns the running micro-game

  static void InitGame();
  static void WireServices();
  static void Clean(bool total = false);
  // Frees every manager; used between headless runs in one process.
  static void ResetForTests();
};
