#pragma once
#include <map>
#include <string>

// The language of the run and its phrase table. Static only.
class Lan {
 public:
  // Sets the language ("" keeps the stored one; "auto" takes the device's), rebuilds the table and saves
  // the system settings.
  static void SetLaguage(const std::string& force = "");
  static std::string Go(const std::string& key);
  static std::string Ro(const std::string& key, const std::string& swtch);
  static std::string BigGo(const std::string& name);

  static const std::string& Current() { return current_; }
  static const std::map<std::string, std::string>& Table() { return table_; }

  static void ResetForTests();

 private:
  static void Rebuild();
  static std::string Folder();
  static std::map<std::string, std::string> table_;
  static std::string current_;
};
