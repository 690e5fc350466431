#pragma once
#include <cstdint>
#include <vector>

struct cpShape;
struct cpSpatialIndex;

// The moving shapes of a space (those of dynamic and kinematic bodies) sorted by the left edge of their
// bounds, for the queries that only count what they find. Chipmunk's tree of moving shapes puts a shape
// back where it fits best whenever it leaves its box and never rebalances, so in a long room full of
// units it grows deep and every query walks far; that tree also decides the order of a step's contacts,
// so it is left as it is. Counting needs no order: a sweep over the sorted edges finds the same shapes.
//
// The space says when shapes come or go (`Changed`) and when bounds move (`Moved`); the list is brought
// up to date at the next query: gathered and sorted again after a change, re-sorted in place (nearly
// sorted already, so in linear time) after moves.
class MovingShapeIndex {
 public:
  void Changed() { changed_ = true; }
  void Moved() { moved_ = true; }

  // Calls `found(shape, data)` once for every moving shape of `index` whose bounds touch the box (left,
  // bottom, right, top, as Chipmunk's boxes are; edges count).
  void Query(cpSpatialIndex* index, double l, double b, double r, double t, void (*found)(cpShape*, void*),
             void* data);

 private:
  struct Entry {
    double l;  // the left edge when last sorted
    cpShape* shape;
  };
  void Refresh(cpSpatialIndex* index);

  std::vector<Entry> sorted_;   // every shape, by left edge
  std::vector<cpShape*> wide_;  // those wider than kWide, which every query tests (the sweep skips them)
  double widest_ = 0;           // of the others
  bool changed_ = true, moved_ = true;
  static constexpr double kWide = 512;  // pixels
};
