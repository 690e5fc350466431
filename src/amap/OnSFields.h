#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "platform/text/NumText.h"

// Text setters and copiers for the fields a class shares with OnS, so that every
// class read from files by field name keeps one list of the OnS fields.
// kIntFloor: a text becomes an int only when its value lies strictly above it (a whole number, so that
// every compiler takes it as a template argument).
template <class T, long long kIntFloor>
struct FieldTable {
  struct Field {
    std::function<void(T&, const std::string&)> set;  // empty: no value comes from a text
    std::function<void(T&, const T&)> copy;
  };
  using Table = std::unordered_map<std::string, Field>;

  static double Real(const std::string& text) {
    double v = 0;
    if (!NumText::Parse(text, &v) || std::isnan(v)) return 0;
    return v;
  }

  static int Int(const std::string& text) {
    double v = Real(text);
    if (!(v > static_cast<double>(kIntFloor) && v < 2147483648.0)) return 0;
    return static_cast<int>(v);  // cut toward zero
  }

  // Booleans follow the class's own TextIsTrue.
  template <typename V>
  static Field Make(V T::*m) {
    Field f;
    f.copy = [m](T& d, const T& s) { d.*m = s.*m; };
    if constexpr (std::is_same_v<V, bool>)
      f.set = [m](T& d, const std::string& t) { d.*m = T::TextIsTrue(t); };
    else if constexpr (std::is_same_v<V, int>)
      f.set = [m](T& d, const std::string& t) { d.*m = Int(t); };
    else if constexpr (std::is_same_v<V, double>)
      f.set = [m](T& d, const std::string& t) { d.*m = Real(t); };
    else if constexpr (std::is_same_v<V, std::string>)
      f.set = [m](T& d, const std::string& t) { d.*m = t; };
    return f;
  }

  // The OnS fields and its position record; lower_case_names for readers that
  // compare element names in lower case ("on_frame_id").
  static void AddOnSFields(Table& t, bool lower_case_names) {
    t["x"] = Make<double>(&T::x);
    t["y"] = Make<double>(&T::y);
    t["rotation"] = Make<double>(&T::rotation);
    t["on_type"] = Make<int>(&T::on_type);
    t["on_timer"] = Make<double>(&T::on_timer);
    t["pop"] = Make<bool>(&T::pop);
    t["hp"] = Make<double>(&T::hp);
    t["hp_basic"] = Make<double>(&T::hp_basic);
    t["player"] = Make<bool>(&T::player);
    t["script"] = Make<std::string>(&T::script);
    t["on_load"] = Make<std::string>(&T::on_load);
    t["on_death"] = Make<std::string>(&T::on_death);
    t["on_hit"] = Make<std::string>(&T::on_hit);
    t["on_touch"] = Make<std::string>(&T::on_touch);
    t["on_call"] = Make<std::string>(&T::on_call);
    t["on_action"] = Make<std::string>(&T::on_action);
    t["on_frame"] = Make<std::string>(&T::on_frame);
    t[lower_case_names ? "on_frame_id" : "on_frame_ID"] = Make<int>(&T::on_frame_ID);
    t["on_player_touch"] = Make<std::string>(&T::on_player_touch);
    t["fx_ondeath"] = Make<std::string>(&T::fx_ondeath);
    t["fx_ondeath_id"] = Make<int>(&T::fx_ondeath_id);
    t["solid"] = Make<bool>(&T::solid);
    t["f_shape"] = Make<std::string>(&T::f_shape);
    t["f_type"] = Make<std::string>(&T::f_type);
    t["tag_id"] = Make<int>(&T::tag_id);
    t["tag"] = Make<std::string>(&T::tag);
    t["light_on"] = Make<bool>(&T::light_on);
    t["allow_rotation"] = Make<bool>(&T::allow_rotation);
    t["material"] = Make<std::string>(&T::material);
    t["material_id"] = Make<int>(&T::material_id);
    t["mass"] = Make<double>(&T::mass);
    t["elasticity"] = Make<double>(&T::elasticity);
    t["real_mass"] = Make<double>(&T::real_mass);
    t["friction"] = Make<double>(&T::friction);
    t["visual_type"] = Make<std::string>(&T::visual_type);
    t["skins"] = Make<int>(&T::skins);
    t["skin"] = Make<int>(&T::skin);
    t["scale"] = Make<double>(&T::scale);
    t["scale_x"] = Make<double>(&T::scale_x);
    t["scale_y"] = Make<double>(&T::scale_y);
    t["width"] = Make<int>(&T::width);
    t["height"] = Make<int>(&T::height);
    t["pivot_x"] = Make<double>(&T::pivot_x);
    t["pivot_y"] = Make<double>(&T::pivot_y);
  }
};
