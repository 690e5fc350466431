/*
 * Declares overridable hooks with neutral defaults, so a subclass replaces just those it needs;
 * Disk and Display call some of them through Sys::connector.
 */
#pragma once
#include <string>
#include <vector>

// The product's hooks into the system layer, in the order of its operations.
class Connector {
 public:
  explicit Connector(const std::string& name);
  virtual ~Connector() = default;
  virtual void OnSysInited() {}
  virtual bool SaveSysSettings() { return true; }
  virtual void OnExit() {}
  virtual void OnResize() {}
  virtual void NativeApplicationEvent(const std::string& type) {}
  // The pointer may be null, and Display passes the address of a string local to its call, so copy
  // the text to keep it.
  virtual void OnContextCreated(const std::string* event_type = nullptr) {}
  virtual bool ForceFullScreen() { return false; }
  virtual std::vector<std::string> SupportedLanguages() { return {"en"}; }
  virtual std::string LanguagesPackFolder() { return ""; }
  // An empty answer makes Disk switch Sys::DEBUG off.
  virtual std::string DevFolder() { return ""; }
  virtual std::string PadId() { return ""; }
  virtual std::string ColdFonts() { return ""; }
  virtual std::string ReadyFontsSaveFolder() { return ""; }
  virtual std::string FontsFolder() { return ""; }
  virtual std::vector<std::string> ActiveFonts() { return {}; }
  virtual std::string ApplicationName() { return ""; }
  // Display asks this again at several stages, so the answer should stay the same throughout the
  // run.
  virtual bool GpuSupport() { return false; }
};
