/*
 * Keeps two lists: phrases waiting to be taken, and phrases PostOnce has already accepted, which
 * Take leaves alone.
 */
#include "sys/PlayerNotices.h"

#include <algorithm>

void PlayerNotices::Post(const std::string& phrase) {
  // A phrase already waiting is not queued twice.
  if (std::find(pending_.begin(), pending_.end(), phrase) == pending_.end()) pending_.push_back(phrase);
}

void PlayerNotices::PostOnce(const std::string& phrase) {
  if (std::find(told_.begin(), told_.end(), phrase) != told_.end()) return;
  told_.push_back(phrase);
  Post(phrase);
}

std::vector<std::string> PlayerNotices::Take() {
  std::vector<std::string> out = std::move(pending_);
  // A moved-from vector has no guaranteed content.
  pending_.clear();
  return out;
}

void PlayerNotices::ResetForTests() {
  pending_.clear();
  told_.clear();
}
