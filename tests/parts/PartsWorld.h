#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game.h"
#include "amap/Unit.h"
#include "parts/coins/Coiner.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Garderob.h"
#include "parts/uman/Uman.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/WeArePons.h"
#include "platform/device/Device.h"
#include "platform/files/FileSystem.h"
#include "support/PngFile.h"
#include "support/TempFolder.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

// The game parts over an application folder: the shipped data/ (Shipped) or a temporary one of the
// test's own making (Own). The managers are made by Start, in the start-up order, and freed by the reset.
struct PartsWorld : ::testing::Test {
  TempFolder tmp;
  std::vector<std::string> log;
  bool shipped = true;

  void SetUp() override {
    Sys::ResetForTests();
    Uman::ForgetFaces();
    Unit::Units.clear();
    Unit::Bitmaps.clear();
  }
  void Start(bool shipped_data, bool managers = true) {
    shipped = shipped_data;
    Sys::name_tech = "grubwick";
    Device::Facts().folder_app = shipped ? std::string(GW_TEST_DATA_DIR) : tmp.path + "app/";
    Device::Facts().folder_documents = tmp.path + "docs/";
    Device::Facts().folder_storage = tmp.path + "store/";
    Sys::disk.Make();
    Sys::log_sink = [this](const std::string& l) { log.push_back(l); };
    if (!managers) return;
    Game::coiner.Make();
    Game::wp.Make();
    Game::garderob.Make();
    Game::skill.Make();
    Game::uman.Make();
  }
  void TearDown() override {
    Sys::ResetForTests();
    Uman::ForgetFaces();
    Unit::Units.clear();
    Unit::Bitmaps.clear();
  }
  // A file of the own application folder.
  void App(const std::string& rel, const std::string& text) {
    ASSERT_TRUE(FileSystem::WriteAtomic(tmp.path + "app/" + rel, text));
  }
  void AppPng(const std::string& rel, const Picture& p) {
    ASSERT_TRUE(WritePngFile(tmp.path + "app/" + rel, p.width, p.height, p.pixels));
    ASSERT_TRUE(FileSystem::IsFile(tmp.path + "app/" + rel)) << rel;
  }
  int Count(const std::string& part) const {
    int n = 0;
    for (const auto& l : log)
      if (l.find(part) != std::string::npos) ++n;
    return n;
  }
  std::string ErrorLog() {
    auto b = FileSystem::ReadBytes(Sys::disk->folder_user + "errorlog.txt");
    return b ? *b : "";
  }
};
