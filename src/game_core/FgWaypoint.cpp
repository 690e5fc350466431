/*
 * Builds the arrow as an element with one child picture.
 */
#include "game_core/FgWaypoint.h"

#include "sys/Pixmage.h"

FgWaypoint::FgWaypoint() { AddChild(std::make_shared<Pixmage>("pu_wp", 11, 4.5)); }
