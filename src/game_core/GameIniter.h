#pragma once

// The round's asset start-up, in its fixed order: catalogues, the map, the catalogue filter, pictures,
// heroes, effects, the atlas, physics with its shape libraries, and the view (when the round has one).
class GrubwickTheGame;

// The round is not published yet (Game::g is set once it stands): everything here works on the round given.
class GameIniter {
 public:
  explicit GameIniter(GrubwickTheGame& g);
};
