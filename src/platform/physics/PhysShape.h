#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/InteractionFilter.h"
#include "platform/physics/PhysMaterial.h"
#include "platform/physics/PhysVec.h"

struct cpShape;
class PhysBody;

enum class ShapeType { CIRCLE, POLYGON };

// One convex polygon or circle of a body, in the body's own coordinates. Owned by its body (made and
// dropped through PhysBody); the pointer stays valid while the shape belongs to the body.
class PhysShape {
 public:
  ~PhysShape();
  PhysShape(const PhysShape&) = delete;
  PhysShape& operator=(const PhysShape&) = delete;

  ShapeType Type() const { return type_; }
  PhysBody* Body() const { return body_; }

  // Geometry in body coordinates: a circle's radius and centre, a polygon's vertices (convex, in order).
  double Radius() const;
  PhysVec Offset() const;
  std::vector<PhysVec> Vertices() const;
  double Area() const;
  double Mass() const;  // kilograms: density x area / 1000
  PhysVec Centroid() const;  // body coordinates

  PhysRect Bounds() const;  // world axis-aligned bounds
  bool Contains(PhysVec world) const;

  const PhysMaterial& Material() const { return material_; }
  void SetMaterial(const PhysMaterial& m);
  const InteractionFilter& Filter() const { return filter_; }
  void SetFilter(const InteractionFilter& f);
  bool Sensor() const { return sensor_; }
  void SetSensor(bool on);
  // A fluid shape stops nothing; dynamic bodies overlapping it get buoyancy and drag.
  bool Fluid() const { return fluid_; }
  void SetFluid(bool on);
  const FluidProperties& FluidProps() const { return fluid_props_; }
  void SetFluidProperties(const FluidProperties& p);  // values beyond the layer's bounds count as 0

  uint64_t Serial() const { return serial_; }

 private:
  friend class PhysBody;
  friend class PhysSpace;
  PhysShape(PhysBody* body, cpShape* shape, ShapeType type);
  void ApplyFilter();
  void Changed();
  // Chipmunk's coefficient for a sliding and a sticking contact (square roots, see PhysMaterial).
  double slide_root_ = 1, stick_root_ = 1.4142135623730951;

  PhysBody* body_;
  cpShape* shape_;
  ShapeType type_;
  PhysMaterial material_;
  InteractionFilter filter_;
  FluidProperties fluid_props_;
  bool sensor_ = false, fluid_ = false;
  uint64_t serial_;
};
