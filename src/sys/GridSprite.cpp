/*
 * Fills the grid row by row with cells measured from the first object; a null first object leaves
 * the sprite empty.
 */
#include "sys/GridSprite.h"

#include <cmath>

GridSprite::GridSprite(const std::vector<DisplayObjectPtr>& objects, int columns, double padding) {
  if (!objects.empty() && columns >= 1) BuildGrid(objects, columns, padding);
}

void GridSprite::BuildGrid(const std::vector<DisplayObjectPtr>& objects, int columns, double padding) {
  RemoveChildren();
  if (objects.empty() || !objects[0]) return;
  if (columns < 1) columns = 1;  // no columns would divide by zero; one column is the sane reading
  double cw = std::trunc(objects[0]->Width() + padding);
  double ch = std::trunc(objects[0]->Height() + padding);
  for (size_t i = 0; i < objects.size(); ++i) {
    // A null entry still uses up its cell: with 3 columns, index 4 stays at column 1, row 1.
    if (!objects[i]) continue;
    objects[i]->x = double(int(i) % columns) * cw;
    objects[i]->y = double(int(i) / columns) * ch;
    AddChild(objects[i]);
  }
}
