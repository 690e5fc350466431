#pragma once

// Marks every episode of the built-in seasons complete and saves without upload.
class OpenAllSeasons {
 public:
  OpenAllSeasons();
};
