/*
 * Draws the rectangle once, forcing full alpha whatever the colour's top byte.
 */
#include "sys/FilledRectangle.h"

FilledRectangle::FilledRectangle(double width, double height, uint32_t colour) {
  DrawRect(0, 0, width, height, 0xFF000000u | (colour & 0xFFFFFFu));
}
