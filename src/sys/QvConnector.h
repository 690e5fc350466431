#pragma once
#include <string>
#include <vector>

#include "sys/Connector.h"

// The product connector: Grubwick's values and its answers to the runtime's events.
class QvConnector : public Connector {
 public:
  QvConnector();
  void OnSysInited() override;
  void OnExit() override;
  void OnResize() override;
  void NativeApplicationEvent(const std::string& type) override;
  void OnContextCreated(const std::string* event_type = nullptr) override;
  std::vector<std::string> SupportedLanguages() override { return {"en", "ru"}; }
  std::string LanguagesPackFolder() override { return "strings/"; }
  std::string DevFolder() override { return dev_folder; }
  std::string PadId() override;
  std::string ColdFonts() override { return "_sys/fonts/"; }
  std::string ReadyFontsSaveFolder() override {
    return "resources/textures/fonts/,platforms/pc/bin-debug/textures/fonts/";
  }
  std::string FontsFolder() override { return "textures/fonts/"; }
  std::vector<std::string> ActiveFonts() override { return {"tessock", "grubwick"}; }
  std::string ApplicationName() override { return "Grubwick"; }
  bool GpuSupport() override { return true; }

  // The developer folder is a setting (the build's GW_DEV_FOLDER); tests point it at a temporary folder.
  static constexpr const char* DEFAULT_DEV_FOLDER = GW_DEV_FOLDER;
  static std::string dev_folder;
};
