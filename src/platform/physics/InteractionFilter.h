#pragma once
#include <cstdint>

// Three pairs of group and mask bits, one per kind of interaction. Two shapes interact in a pair when the
// group of each shares a bit with the mask of the other. Sensor pairs decide contacts where one shape is a
// sensor, fluid pairs where one is a fluid (and no sensor), collision pairs everywhere else. Queries test
// the collision pair of their filter against each shape's collision pair.
struct InteractionFilter {
  static constexpr uint32_t ALL = 0xFFFFFFFFu;
  uint32_t collision_group = 1, collision_mask = ALL;
  uint32_t sensor_group = 1, sensor_mask = ALL;
  uint32_t fluid_group = 1, fluid_mask = ALL;

  static bool Pair(uint32_t ga, uint32_t ma, uint32_t gb, uint32_t mb) { return (ga & mb) != 0 && (gb & ma) != 0; }
  bool ShouldCollide(const InteractionFilter& o) const {
    return Pair(collision_group, collision_mask, o.collision_group, o.collision_mask);
  }
  bool ShouldSense(const InteractionFilter& o) const {
    return Pair(sensor_group, sensor_mask, o.sensor_group, o.sensor_mask);
  }
  bool ShouldFlow(const InteractionFilter& o) const {
    return Pair(fluid_group, fluid_mask, o.fluid_group, o.fluid_mask);
  }
  bool operator==(const InteractionFilter&) const = default;
};
