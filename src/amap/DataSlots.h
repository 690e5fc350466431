#pragma once
#include <map>
#include <string>

#include "amap/DataValue.h"

// The data table of one map object: numbered slots (see Data) and a few text keys. Own to each object;
// never copied from a definition, never saved.
class DataSlots {
 public:
  const DataValue& Get(int key) const;
  const DataValue& Get(const std::string& key) const;
  void Set(int key, DataValue v) { num_[key] = std::move(v); }
  void Set(const std::string& key, DataValue v) { text_[key] = std::move(v); }
  bool Has(int key) const { return !Get(key).Absent(); }
  bool Has(const std::string& key) const { return !Get(key).Absent(); }
  void Remove(int key) { num_.erase(key); }
  void Remove(const std::string& key) { text_.erase(key); }
  double Num(int key) const { return Get(key).Num(); }
  bool Empty() const { return num_.empty() && text_.empty(); }
  void Clear() {
    num_.clear();
    text_.clear();
  }

 private:
  std::map<int, DataValue> num_;
  std::map<std::string, DataValue> text_;
};
