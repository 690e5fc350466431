#pragma once

// Regenerates the skeleton files: every clip of the developer folder's "_sys/swf_carcases" becomes
// "resources/units/skeletons/<clip>.xml" once all of them have loaded (the loads end after this returns).
class MakeAllSceletons {
 public:
  static constexpr const char* SOURCE = "_sys/swf_carcases";
  static constexpr const char* OUTPUT = "resources/units/skeletons/";
  MakeAllSceletons();
};
