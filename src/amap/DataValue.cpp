/*
 * Reads the variant behind a data slot as presence, truth, number, text or a typed reference. Each
 * reader picks out the alternatives it can use and otherwise returns a neutral result (false, 0,
 * empty text or null) instead of throwing, so a slot of another kind can be read without checking
 * first. Truthy builds on Absent, which DataSlots::Has uses too.
 */
#include "amap/DataValue.h"

#include <cmath>

#include "platform/text/NumText.h"

bool DataValue::Absent() const {
  if (std::holds_alternative<std::monostate>(v_)) return true;
  if (auto w = std::get_if<std::weak_ptr<OnS>>(&v_)) return w->expired();
  if (auto p = std::get_if<std::shared_ptr<Way>>(&v_)) return !*p;
  if (auto p = std::get_if<std::shared_ptr<Uman>>(&v_)) return !*p;
  if (auto p = std::get_if<std::shared_ptr<Fg>>(&v_)) return !*p;
  if (auto p = std::get_if<std::shared_ptr<FieldBullet>>(&v_)) return !*p;
  return false;
}

bool DataValue::Truthy() const {
  if (Absent()) return false;
  if (auto b = std::get_if<bool>(&v_)) return *b;
  if (auto d = std::get_if<double>(&v_)) return *d != 0 && !std::isnan(*d);
  // A text counts by its length alone: "0" is true here although Num gives 0 for it.
  if (auto s = std::get_if<std::string>(&v_)) return !s->empty();
  return true;
}

double DataValue::Num() const {
  if (auto b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
  if (auto d = std::get_if<double>(&v_)) return std::isnan(*d) ? 0 : *d;
  if (auto s = std::get_if<std::string>(&v_)) {
    double out = 0;
    // The parsed value counts only when the parse succeeds.
    return NumText::Parse(*s, &out) ? out : 0;
  }
  return 0;
}

std::string DataValue::Text() const {
  if (auto s = std::get_if<std::string>(&v_)) return *s;
  if (auto d = std::get_if<double>(&v_)) return NumText::Of(*d);
  if (auto b = std::get_if<bool>(&v_)) return *b ? "true" : "false";
  return "";
}

std::shared_ptr<OnS> DataValue::Object() const {
  auto w = std::get_if<std::weak_ptr<OnS>>(&v_);
  // lock tests and takes ownership in one step, so the object cannot vanish between the check and
  // its use.
  return w ? w->lock() : nullptr;
}
std::shared_ptr<Way> DataValue::WayRef() const {
  auto p = std::get_if<std::shared_ptr<Way>>(&v_);
  return p ? *p : nullptr;
}
std::shared_ptr<Uman> DataValue::UmanRef() const {
  auto p = std::get_if<std::shared_ptr<Uman>>(&v_);
  return p ? *p : nullptr;
}
std::shared_ptr<Fg> DataValue::FgRef() const {
  auto p = std::get_if<std::shared_ptr<Fg>>(&v_);
  return p ? *p : nullptr;
}
std::shared_ptr<FieldBullet> DataValue::BulletRef() const {
  auto p = std::get_if<std::shared_ptr<FieldBullet>>(&v_);
  return p ? *p : nullptr;
}
