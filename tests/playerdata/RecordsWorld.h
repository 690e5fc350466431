/*
 * Gives each test a temporary set of folders, the managers the records work with and a captured
 * log. SetUp points Device at the folders before the disk is made, then enters the coder and
 * builds the managers. A test normally puts files in place first and calls MakeUser afterwards,
 * since the user loads its records while it is constructed. TearDown takes the user down first and
 * then clears the shared Game and Sys state for the next test.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "Game.h"
#include "amap/Map.h"
#include "parts/coins/Coiner.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Garderob.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/WeArePons.h"
#include "platform/device/Device.h"
#include "platform/files/FileSystem.h"
#include "playerdata/User.h"
#include "snd/SounDuck.h"
#include "support/TempFolder.h"
#include "sys/Disk.h"
#include "sys/Executer.h"
#include "sys/Ratt.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"
#include "amap/MapServices.h"

// The managers the player records lean on, over a temporary user and application folder.
struct RecordsWorld : ::testing::Test {
  TempFolder tmp;
  std::unique_ptr<Ratt> ratt;
  std::unique_ptr<Coiner> coiner;
  std::unique_ptr<WeArePons> wp;
  std::unique_ptr<Garderob> garderob;
  std::unique_ptr<Skills> skills;
  std::unique_ptr<Umanity> uman;
  std::unique_ptr<User> user;
  // Grows over the whole test unless the test clears it.
  std::vector<std::string> log;

  void SetUp() override {
    Sys::ResetForTests();
    Sys::name_tech = "grubwick";
    Sys::PLATFORM = "pc";
    Device::Facts().folder_app = tmp.path + "app/";
    Device::Facts().folder_documents = tmp.path + "docs/";
    Device::Facts().folder_storage = tmp.path + "store/";
    // The folders in Device's facts must be set before this, so that the disk lands in the
    // temporary folder.
    Sys::disk.Make();
    ratt = std::make_unique<Ratt>();
    Sys::codedecode.Enter(ratt.get());
    // The sink captures this fixture, so it may be called only while the fixture lives.
    Sys::log_sink = [this](const std::string& line) { log.push_back(line); };
    coiner = std::make_unique<Coiner>();
    wp = std::make_unique<WeArePons>();
    garderob = std::make_unique<Garderob>();
    skills = std::make_unique<Skills>();
    uman = std::make_unique<Umanity>();
  }
  void TearDown() override {
    user.reset();
    uman.reset();
    skills.reset();
    garderob.reset();
    wp.reset();
    coiner.reset();
    Game::user.Drop();
    Game::uman.Drop();
    Game::garderob.Drop();
    Game::wp.Drop();
    Game::g.Drop();
    Game::mainMenu.Drop();
    Sys::codedecode.Drop();
    // The hooks the user installed into other parts.
    ScreenGame::ResetForTests();
    Sys::ResetForTests();
    Sys::PLATFORM = "pc";
  }

  std::string UserDir() const { return Sys::disk->folder_user; }
  std::string AppDir() const { return Sys::disk->folder_app; }
  // A failed assertion here leaves only this helper; the calling test goes on.
  void Put(const std::string& full_path, const std::string& text) {
    ASSERT_TRUE(FileSystem::WriteAtomic(full_path, text));
  }
  // The profile is stored scrambled by Ratt and the other records as plain JSON, so text passed
  // here is always the readable form.
  void PutRecord(const std::string& name, const std::string& json) {
    Put(User::RecordPath(name), name == "profile" ? ratt->CODE(json) : json);
  }
  // A missing file and an empty one both give an empty string.
  std::string Read(const std::string& full_path) {
    auto b = FileSystem::ReadBytes(full_path);
    return b ? *b : std::string();
  }
  nlohmann::json ReadRecord(const std::string& name) {
    std::string t = Read(User::RecordPath(name));
    if (name == "profile") t = ratt->DECODE(t);
    // Throws when the text is not JSON, as it does for a plain record whose file is missing.
    return nlohmann::json::parse(t);
  }
  // Assigning builds the new user before destroying an old one, so call user.reset() first when
  // restarting within a test.
  void MakeUser() { user = std::make_unique<User>(); }
  bool Logged(const std::string& part) const {
    for (const std::string& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};
