/*
 * Holds the editor's settings as plain fields whose initialisers are the defaults, and exposes
 * them to the record code through Describe.
 */
#pragma once
#include <string>

#include "playerdata/PlayerRecord.h"

// The map editor's remembered state (record "editor").
class EditorSettings : public PlayerRecord {
 public:
  std::string cursor;
  std::string bit;
  std::string bit_group;
  std::string section = "bits";
  bool triggers = true;
  std::string unit;
  std::string unit_section;
  double light = 1;
  std::string d_ser;
  std::string u_ser;

  void Describe(RecordFields& t) override;
};
