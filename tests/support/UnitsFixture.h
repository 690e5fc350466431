#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "amap/Bit.h"
#include "amap/Unit.h"
#include "platform/device/Device.h"
#include "platform/files/FileSystem.h"
#include "support/TempFolder.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

// A fresh application folder in a temporary folder, the file layer on it, and the log collected.
struct UnitsFixture : ::testing::Test {
  TempFolder tmp;
  std::vector<std::string> log;
  std::vector<std::string> params;  // the copy list only grows in a run; each test gets it back as it found it
  void SetUp() override {
    params = Unit::Params;
    Sys::ResetForTests();
    Sys::name_tech = "grubwick";
    Device::Facts().folder_app = AppFolder();
    Device::Facts().folder_documents = tmp.path + "docs/";
    Device::Facts().folder_storage = tmp.path + "store/";
    Sys::disk.Make();
    Sys::log_sink = [this](const std::string& l) { log.push_back(l); };
    Clear();
  }
  void TearDown() override {
    Unit::Params = params;
    Clear();
    Sys::ResetForTests();
  }
  virtual std::string AppFolder() { return tmp.path + "app/"; }
  static void Clear() {
    Unit::Units.clear();
    Unit::Bitmaps.clear();
    Bit::Bits.clear();
    Bit::BitsBitmaps.clear();
  }
  void App(const std::string& rel, const std::string& text) {
    ASSERT_TRUE(FileSystem::WriteAtomic(tmp.path + "app/" + rel, text));
  }
  bool Logged(const std::string& part) const {
    for (const auto& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  static const Unit& U(const std::string& name) {
    static Unit none("", 0, 0, 0, 1, false);
    auto it = Unit::Units.find(name);
    EXPECT_NE(it, Unit::Units.end()) << name;
    return it == Unit::Units.end() ? none : *it->second;
  }
};
