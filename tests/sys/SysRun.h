#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Main.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/files/FileSystem.h"
#include "support/Headless.h"
#include "support/TempFolder.h"
#include "sys/QvConnector.h"
#include "sys/Sys.h"
#include "sys/WriteInErrorLog.h"

// One headless run of the real start-up chain (through the platform's harness) in temporary folders,
// with the log lines kept.
struct SysRun {
  TempFolder tmp;
  Headless h;
  std::vector<std::string> log;

  explicit SysRun(int screen_w = 1920, int screen_h = 1080, const std::string& language = "en") {
    HeadlessOptions& o = h.Options();
    o.folder_app = tmp.path + "app/";
    o.folder_documents = tmp.path + "docs/";
    o.folder_storage = tmp.path + "store/";
    o.screen_width = screen_w;
    o.screen_height = screen_h;
    o.language = language;
    o.dev_marker_folder = tmp.path + "marker/";
    QvConnector::dev_folder = tmp.path + "dev/";
  }
  ~SysRun() {
    Sys::ResetForTests();
    h.Stop();
    WriteInErrorLog::clock_for_tests = nullptr;
    FileSystem::fail_writes_for_tests = false;
    QvConnector::dev_folder = QvConnector::DEFAULT_DEV_FOLDER;
  }
  // The user folder on a desktop platform, and on a phone.
  std::string User() const { return tmp.path + "docs/morvane/grubwick/"; }
  std::string Phone() const { return tmp.path + "store/"; }

  // Starts the app headless and the game through its own entry point.
  void Start(const std::string& platform = "pc") {
    StartApp(platform);
    Main::Start(platform);
  }
  void StartApp(const std::string& platform = "pc") {
    h.Options().platform = platform;
    ASSERT_TRUE(h.Start());
    Sys::log_sink = [this](const std::string& l) { log.push_back(l); };
  }
  Stage* GetStage() { return App::Get().GetStage(); }
  int Count(const std::string& needle) const {
    return int(std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.find(needle) != std::string::npos; }));
  }
  bool Has(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
  nlohmann::json Settings(const std::string& folder) const {
    auto text = FileSystem::ReadBytes(folder + "settings.dat");
    if (!text) return nullptr;
    return nlohmann::json::parse(*text, nullptr, false);
  }
};
