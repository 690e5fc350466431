#pragma once
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "amap/MapPoint.h"

class OnS;
class Way;
class Uman;
class Fg;
class FieldBullet;

// One value of a data slot. Map objects (units, shells, tiles) are held as weak handles, so a slot
// never keeps a dead or removed object alive and never points at freed memory: it reads as absent once
// the object is gone. Ways, heroes, field-GUI elements and tracked bullets are shared.
class DataValue {
 public:
  using Value = std::variant<std::monostate, bool, double, std::string, MapPoint, std::vector<MapPoint>,
                             std::weak_ptr<OnS>, std::shared_ptr<Way>, std::shared_ptr<Uman>, std::shared_ptr<Fg>,
                             std::shared_ptr<FieldBullet>>;

  DataValue() = default;
  DataValue(bool b) : v_(b) {}
  DataValue(int n) : v_(double(n)) {}
  DataValue(double d) : v_(d) {}
  DataValue(const char* s) : v_(std::string(s)) {}
  DataValue(std::string s) : v_(std::move(s)) {}
  DataValue(MapPoint p) : v_(p) {}
  DataValue(std::vector<MapPoint> l) : v_(std::move(l)) {}
  DataValue(const std::shared_ptr<OnS>& o) : v_(std::weak_ptr<OnS>(o)) {}
  DataValue(std::shared_ptr<Way> w) : v_(std::move(w)) {}
  DataValue(std::shared_ptr<Uman> u) : v_(std::move(u)) {}
  DataValue(std::shared_ptr<Fg> f) : v_(std::move(f)) {}
  DataValue(std::shared_ptr<FieldBullet> b) : v_(std::move(b)) {}

  // Absent: never set, cleared, a null reference or an object that is gone.
  bool Absent() const;
  // Truth as a script runtime sees it: absent, false, 0, NaN and "" are false.
  bool Truthy() const;
  // Number context: booleans 0/1, numeric texts their value, anything else 0.
  double Num() const;
  std::string Text() const;  // "" unless a text (numbers printed the short way)
  const MapPoint* Point() const { return std::get_if<MapPoint>(&v_); }
  const std::vector<MapPoint>* Points() const { return std::get_if<std::vector<MapPoint>>(&v_); }
  std::shared_ptr<OnS> Object() const;
  std::shared_ptr<Way> WayRef() const;
  std::shared_ptr<Uman> UmanRef() const;
  std::shared_ptr<Fg> FgRef() const;
  std::shared_ptr<FieldBullet> BulletRef() const;
  const Value& Raw() const { return v_; }

 private:
  Value v_;
};
