#pragma once

// Regenerates the pattern files: every clip of the developer folder's "_sys/swf_patterns" becomes
// "resources/units/patterns/<clip>.xml" once all of them have loaded (the loads end after this returns).
class MakeAllPatterns {
 public:
  static constexpr const char* SOURCE = "_sys/swf_patterns";
  static constexpr const char* OUTPUT = "resources/units/patterns/";
  MakeAllPatterns();
};
