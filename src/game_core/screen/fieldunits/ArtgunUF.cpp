/*
 * Draws a gun as a fixed body over a turning barrel, built once and then updated by Frame from the
 * unit's pose and view_dir. The unit is held weakly, so a visual that outlives it just stops
 * moving.
 */
#include "game_core/screen/fieldunits/ArtgunUF.h"

#include "amap/Data.h"
#include "amap/Unit.h"
#include "game_core/screen/fieldunits/UnitLook.h"
#include "sys/Pixmage.h"

ArtgunUF::ArtgunUF(Unit& unit) : UnitVisual(unit) {
  UnitLook::ChooseSkin(unit);
  auto body = std::make_shared<Pixmage>(UnitLook::Main(unit), unit.pivot_x, unit.pivot_y);
  barr = std::make_shared<Pixmage>(UnitLook::Part(unit, "barrel"));
  // A size already in the unit's data wins over the picture's. The barrel turns about half that
  // height: 8 gives a pivot_y of 4.
  if (!unit.data.Has(Data::BARRELSIZE))
    unit.data.Set(Data::BARRELSIZE, MapPoint{UnitLook::PicWidth(*barr), UnitLook::PicHeight(*barr)});
  const MapPoint* size = unit.data.Get(Data::BARRELSIZE).Point();
  barr->pivot_y = size ? size->y / 2 : 0;
  barr->rotation = unit.view_dir;
  AddChild(barr);
  AddChild(body);
  UnitLook::Follow(*this, unit, true);
}

// Null once the unit is gone; the pointer does not keep the unit alive.
OnS* ArtgunUF::Onsi() const { return u.lock().get(); }

void ArtgunUF::Frame() {
  std::shared_ptr<Unit> unit = u.lock();
  if (!unit) return;
  UnitLook::Follow(*this, *unit, true);
  barr->rotation = unit->view_dir;
}
