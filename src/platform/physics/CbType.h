#pragma once
#include <cstdint>

// A callback type: a tag that bodies carry and that listeners select on. Every Make() is a new type.
class CbType {
 public:
  CbType() = default;  // the null type: matches nothing
  static CbType Make();
  uint64_t Id() const { return id_; }
  bool IsNull() const { return id_ == 0; }
  bool operator==(const CbType&) const = default;

 private:
  explicit CbType(uint64_t id) : id_(id) {}
  uint64_t id_ = 0;
};
