#pragma once

class WeArePons;

// Creates the eighteen bullet prototypes, in id order, into the catalogue's emptied `bullets`.
class InitBullets {
 public:
  explicit InitBullets(WeArePons& wp);
};
