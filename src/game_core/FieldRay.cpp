/*
 * Stretches a picture into a beam, with the length as its horizontal scale. Make gives the same
 * ray to the field and to the effects logic, whose Frame thins it; if either is absent that step
 * is skipped and the ray is still returned.
 */
#include "game_core/FieldRay.h"

#include "Game.h"
#include "game_core/FxLogic.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/screen/Field.h"

FieldRay::FieldRay(const std::string& picture, double px, double py, double direction, double length,
                   double pivot_y)
    : Pixmage(picture, 0, pivot_y) {
  x = px;
  y = py;
  rotation = direction;
  scale_x = length;
}

std::shared_ptr<FieldRay> FieldRay::Make(const std::string& picture, double x, double y, double direction,
                                         double length, double pivot_y) {
  auto ray = std::make_shared<FieldRay>(picture, x, y, direction, length, pivot_y);
  GrubwickTheGame* g = Game::g;
  if (g && g->field) g->field->AddRay(ray, true);
  if (FxLogic* fx = Logic::Of<FxLogic>()) fx->rays.push_back(ray);
  return ray;
}
