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
#include "support/TempFolder.h"
#include "sys/QvConnector.h"
#include "sys/Sys.h"
#include "sys/WriteInErrorLog.h"

// One headless run of the real start-up chain in temporary folders, with the log lines kept.
struct SysRun {
  TempFolder tmp;
  std::vector<std::string> log;
  DeviceFacts saved = Device::Facts();

  explicit SysRun(int screen_w = 1920, int screen_h = 1080, const std::string& language = "en") {
    DeviceFacts& f = Device::Facts();
    f.folder_app = tmp.path + "app/";
    f.folder_documents = tmp.path + "docs/";
    f.folder_storage = tmp.path + "store/";
    f.screen_width = screen_w;
    f.screen_height = screen_h;
    f.language = language;
    f.debugger_runtime = false;
    f.dev_marker_folder = tmp.path + "marker/";
    f.headless = true;
    QvConnector::dev_folder = tmp.path + "dev/";
  }
  ~SysRun() {
    Sys::ResetForTests();
    App::Get().Shutdown();
    WriteInErrorLog::clock_for_tests = nullptr;
    FileSystem::fail_writes_for_tests = false;
    QvConnector::dev_folder = QvConnector::DEFAULT_DEV_FOLDER;
    Device::Facts() = saved;
  }
  // The user folder on a desktop platform.
  std::string User() const { return tmp.path + "docs/morvane/grubwick/"; }
  std::string Phone() const { return tmp.path + "store/"; }

  void Start(const std::string& platform = "pc") {
    AppOptions o;
    o.headless = true;
    ASSERT_TRUE(App::Get().Start(o));
    Sys::log_sink = [this](const std::string& l) { log.push_back(l); };
    Main::Start(platform);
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
