#pragma once
#include <functional>
#include <string>

#include "sys/Owned.h"
#include "sys/SysError.h"

class SysSettingsSaver;
class Connector;
class Display;
class HardInput;
class Disk;
class Ratt;
class NativeSetter;
class Stage;

// Platform names, compared by value everywhere.
struct Platforms {
  static constexpr const char* PC = "pc";
  static constexpr const char* ANDROID = "android";
  static constexpr const char* IOS = "ios";
  static constexpr const char* MACOS = "macos";
};

// The system registry: the system parts, logging, error reporting, cleaning and exit. Static only. The
// parts are `Owned` entries (see Game.h): `Init` adopts the connector, `Main` and `InitOnScreenDone` build
// the rest in the start-up order, `DropParts` frees them in reverse.
class Sys {
 public:
  static std::string name;
  static std::string name_tech;
  static std::string PLATFORM;
  static bool DEBUG;

  static Owned<SysSettingsSaver> settings;
  static Owned<Connector> connector;
  static Owned<Display> screen;
  static Owned<HardInput> hardInput;
  static Owned<Disk> disk;
  static Owned<Ratt> codedecode;

  // The start-up chain. The stage is the running app's stage unless one is given; the connector is made
  // with `new` and owned from here on.
  static void Init(Connector* connector, const std::string& platform, Stage* stage = nullptr);
  static void Main();
  static void InitOnScreenDone();

  static void Out(const std::string& line, const std::string& sender = "*", bool console = false);
  // A block of text to the debug log as it stands, without a sender.
  static void Print(const std::string& text);
  static void ErrorCatcher(const SysError& error, const std::string& line, const std::string& from);
  static void Clean();
  // Frees the system parts, last built first.
  static void DropParts();
  static void OnExit();
  static void Exit();

  static bool IsPhone() { return PLATFORM == Platforms::ANDROID || PLATFORM == Platforms::IOS; }
  // The developer marker folder: a setting (Device facts) whose default is the build's GW_DEV_MARKER.
  static std::string DevMarkerFolder();
  static constexpr const char* DEFAULT_DEV_MARKER = GW_DEV_MARKER;

  // Every line that Out prints also goes here when set (tests read the start-up order from it).
  static std::function<void(const std::string&)> log_sink;
  // Drops every registry entry (system and game); used between headless runs in one process.
  static void ResetForTests();

  static std::string TechName(const std::string& name);
  static Stage* GetStage() { return stage_; }

 private:
  static Stage* stage_;
  static OwnedOrder parts_;
  static Owned<NativeSetter> native_;
  static bool exited_;
};
