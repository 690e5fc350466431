#pragma once
#include <functional>
#include <string>

#include "sys/SysError.h"

class SysSettingsSaver;
class Connector;
class Display;
class HardInput;
class Disk;
class Ratt;

// The system registry: the system parts, logging, error reporting, cleaning and exit. Static only.
class Sys {
 public:
  static std::string name;
  static std::string name_tech;
  static std::string PLATFORM;
  static bool DEBUG;

  static SysSettingsSaver* settings;
  static Connector* connector;
  static Display* screen;
  static HardInput* hardInput;
  static Disk* disk;
  static Ratt* codedecode;

  static void Init(Connector* connector, const std::string& platform);
  static void Main();
  static void InitOnScreenDone();

  static void Out(const std::string& line, const std::string& sender = "*", bool console = false);
  static void ErrorCatcher(const SysError& error, const std::string& line, const std::string& from);
  static void Clean();
  static void OnExit();
  static void Exit();

  // Every line that Out prints also goes here when set (tests read the start-up order from it).
  static std::function<void(const std::string&)> log_sink;
  // Drops every registry entry; used between headless runs in one process.
  static void ResetForTests();

  static std::string TechName(const std::string& name);
};
