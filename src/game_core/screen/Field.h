#pragma once
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"

class Room;
class MapBit;
class Unit;
class FieldBullet;
class IFxMc;

// The field renderer on the GPU layer: eleven layers of the current room, background, weather, light
// map, water and the in-field GUI. The round logic reaches the view only through these operations.
class Field : public Sprite {
 public:
  static constexpr int LAYERS = 11;
  DisplayObjectPtr bck;                    // the room's background, or none
  std::shared_ptr<Sprite> guiField;        // in-field GUI elements, above every field layer
  std::vector<std::shared_ptr<Sprite>> layers;  // 0 to 10

  Field();
  // Builds the view of a room; runs before the room's physics build (it marks baked tiles bodiless).
  void InitRoom(Room& room);
  void InitLight(uint32_t colour);
  void Clean();
  // Once a frame: the view's top-left corner in field pixels.
  void View(double x, double y);
  void CallBigMapMaker();
  void MapBitField(MapBit& mb, bool add);
  void UnitField(Unit& u, bool add);
  void DrawWater();
  // The water picture's rectangle of the current room (valid after DrawWater).
  Rect2 GetWaterRect() const;
  // The same rectangle from the room's numbers alone: what a round without a view uses.
  static Rect2 WaterRectOf(const Room& room);
  void RemoveGuiFG(const DisplayObjectPtr& element);
  void DrawBullet(FieldBullet& b, bool add);
  void AddRay(const DisplayObjectPtr& ray, bool add);
  void AddMc(int layer, const DisplayObjectPtr& clip);
  void AddDo(int layer, const DisplayObjectPtr& picture);
  // Effect clips of layers 6, 3 and 5 play at the multiplier (-1: MULT of the round clock), 0 pauses.
  void TimeShaker(double mult = -1);
  void ShowAllTextures();
  // An effect clip reached its last frame: off the clock and off its layer.
  void RemoveIFxMc(IFxMc& clip);

 private:
  Rect2 water_rect_;
};
