#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/physics/CbType.h"
#include "platform/physics/PhysShape.h"

struct cpBody;
class PhysSpace;
class PhysJoint;

enum class BodyKind { STATIC, KINEMATIC, DYNAMIC };

// A rigid body and its shapes. Always held through shared_ptr (Make): a space keeps the bodies it holds
// alive, and a handle stays valid after the body leaves its space, so it can be kept, copied or added
// again. The position is the body's origin; it turns about its centre of mass.
class PhysBody : public std::enable_shared_from_this<PhysBody> {
 public:
  static std::shared_ptr<PhysBody> Make(BodyKind kind);
  ~PhysBody();
  PhysBody(const PhysBody&) = delete;
  PhysBody& operator=(const PhysBody&) = delete;

  BodyKind Kind() const { return kind_; }
  // False (and the kind stays) when the body would leave a joint in a space with no dynamic body.
  bool SetKind(BodyKind kind);
  PhysSpace* Space() const { return space_; }

  PhysVec Position() const;
  void SetPosition(PhysVec p);
  double Angle() const;
  void SetAngle(double radians);
  PhysVec Velocity() const;
  void SetVelocity(PhysVec v);
  double AngularVelocity() const;
  void SetAngularVelocity(double w);
  void ApplyImpulse(PhysVec impulse, PhysVec world_point);
  void ApplyForce(PhysVec force, PhysVec world_point);  // for the next step only
  bool AllowRotation() const { return allow_rotation_; }
  void SetAllowRotation(bool on);
  // Contacts whose normal lies nearer the horizontal of the space's gravity than its vertical (walls and
  // steep sides) have no friction on this body; floors, slopes and ceilings keep theirs. A platformer hero
  // pushing into a wall then slides down it instead of hanging on it by the push.
  bool FrictionlessSides() const { return frictionless_sides_; }
  void SetFrictionlessSides(bool on);

  double Mass() const;            // kilograms, summed over the shapes whatever the kind
  PhysVec CentreOfMass() const;   // body coordinates
  PhysVec LocalToWorld(PhysVec p) const;
  PhysVec WorldToLocal(PhysVec p) const;

  PhysShape* AddCircle(double radius, PhysVec offset = {});
  PhysShape* AddPolygon(const std::vector<PhysVec>& vertices);  // their convex hull
  PhysShape* AddBox(const PhysRect& box);
  PhysShape* AddShapeCopy(const PhysShape& other);  // geometry, material, filter, sensor and fluid values
  void RemoveShape(PhysShape* shape);
  const std::vector<std::unique_ptr<PhysShape>>& Shapes() const { return shapes_; }

  void SetMaterial(const PhysMaterial& m);        // every shape
  void SetFilter(const InteractionFilter& f);     // every shape
  void ScaleShapes(double sx, double sy);         // about the origin; (-1, 1) mirrors
  void TranslateShapes(PhysVec d);
  void AlignToCentreOfMass();  // moves the shapes so that their centre of mass is the origin

  PhysRect Bounds() const;          // world bounds of all shapes; empty box at the position if none
  bool Contains(PhysVec world) const;

  void AddCbType(CbType t);
  void RemoveCbType(CbType t);
  bool HasCbType(CbType t) const;
  const std::vector<CbType>& CbTypes() const { return cb_types_; }

  // A new body out of any space with the same kind, placement, motion, shapes, types and user data.
  std::shared_ptr<PhysBody> Copy() const;

  uint64_t Serial() const { return serial_; }
  const std::vector<PhysJoint*>& Joints() const { return joints_; }

  // Entries the game hangs on a body (its map object, a pivot joint ...). A joint kept here keeps the body
  // alive through the joint's own hold: erase the entry when the body is done with.
  std::unordered_map<std::string, std::any> user_data;

 private:
  friend class PhysSpace;
  friend class PhysShape;
  friend class PhysJoint;
  explicit PhysBody(BodyKind kind);
  PhysShape* Adopt(cpShape* s, ShapeType type);
  void MassChanged();
  void Reindex();
  bool Sleepless() const;

  cpBody* body_;
  BodyKind kind_;
  bool allow_rotation_ = true;
  bool frictionless_sides_ = false;
  PhysSpace* space_ = nullptr;
  size_t space_index_ = 0;
  std::vector<std::unique_ptr<PhysShape>> shapes_;
  std::vector<CbType> cb_types_;
  std::vector<PhysJoint*> joints_;
  uint64_t serial_;
};
