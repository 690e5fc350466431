#pragma once

// The round's asset start-up, in its fixed order: catalogues, the map, the catalogue filter, pictures,
// heroes, effects, the atlas, physics with its shape libraries, and the view (when the round has one).
class GameIniter {
 public:
  GameIniter();
};
