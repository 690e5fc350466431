/*
 * Derives the flags from the round type once, at construction; changing round_type later does not
 * update them, and a type not listed leaves them all false.
 */
#include "playerdata/RoundStarter.h"

#include "playerdata/Round.h"

RoundStarter::RoundStarter(int type, Season* season, int episode) : round_type(type), ssn(season), ep(episode) {
  switch (type) {
    case Round::NATIVE:
    case Round::GENERATOR:
    case Round::PUBLIC:
    case Round::ONLINE:
      native_round = true;
      money_pop = true;
      break;
    case Round::PLAYER:
    case Round::EDITOR:
      back_to_editor = true;
      break;
    case Round::EDITOR_DEBUG:
      back_to_editor = true;
      native_round = true;
      break;
    default:
      break;
  }
}
