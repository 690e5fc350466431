#pragma once
#include <stdexcept>
#include <string>

// A caught error as the error log records it: number, name, message and stack trace ("null" when none).
struct SysError {
  int errorID = 0;
  std::string name = "Error";
  std::string message;
  std::string stack = "null";

  static SysError Of(const std::exception& e, const std::string& name = "Error") { return {0, name, e.what(), "null"}; }
  static SysError Make(const std::string& message, const std::string& name = "Error", int id = 0) {
    return {id, name, message, "null"};
  }
};
