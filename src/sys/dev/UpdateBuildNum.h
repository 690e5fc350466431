#pragma once
#include <string>
#include <vector>

// Counts the build number of the developer folder's "_sys/build.txt" up by one and writes the version
// and the build name into every platform's application descriptor.
class UpdateBuildNum {
 public:
  static constexpr const char* BUILD_FILE = "_sys/build.txt";
  static const std::vector<std::string>& Platforms();
  // The version of build number n: n x 10 split at the thousands ("1.230" for 123, "0.10" for 1).
  static std::string Version(long long n);
  // Replaces the text between the first opening and the first closing tag of the element; false (and the
  // text as it was) when the element is not there in that form.
  static bool SetElementText(std::string& text, const std::string& element, const std::string& value);

  UpdateBuildNum();
  long long build = 0;  // the new number; 0 when the file held no number and nothing changed
};
