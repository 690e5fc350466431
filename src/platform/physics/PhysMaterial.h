#pragma once

// Surface and mass of a shape. Densities are in grams per square field pixel, so that a body's mass
// comes out in kilograms. Chipmunk has one friction coefficient; the layer keeps both: a shape's Chipmunk
// friction is the square root of its dynamic friction (Chipmunk multiplies the two shapes' values, so a
// pair gets the geometric mean), and while the two surfaces hardly slide against each other (below the
// space's sticking speed) the pair's coefficient is raised to the geometric mean of the static frictions.
struct PhysMaterial {
  double elasticity = 0;
  double dynamic_friction = 1;
  double static_friction = 2;
  double density = 1;
};

// What a fluid shape does to the bodies in it: buoyancy from its density (same units as a material's)
// and drag from its viscosity.
struct FluidProperties {
  double density = 1;
  double viscosity = 1;
};
