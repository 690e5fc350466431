#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

class Room;
class MapBit;
class Unit;
class FieldBullet;
class IBackGpu;
class LightMapCreator;
class GetUnitVisual;
class IFxMc;
class TiledImage;

// The field renderer on the GPU layer: the current room's eleven layers of tiles, units, bullets and
// effects, with its background, weather sheets, light map, water and the in-field GUI. The round logic
// reaches the view only through these operations.
//
// Children, bottom to top: background, weather back sheet, `layers`, then in a lit room the weather top
// sheet and the light map, then `guiField`, then in an unlit room the weather top sheet.
class Field : public Sprite {
 public:
  static constexpr int LAYERS = 11;

  // The baked decorative bits of the current room (one at a time for the whole program), or none.
  static std::shared_ptr<RenderTexture> BIG_BACK_TEXTURE;
  SpritePtr layers;     // its children are the layers 0 to 10, layer 10 on top
  int weather_type = 0;  // 0 none, 1 rain, 2 fog, 3 snow
  std::shared_ptr<TiledImage> weather_top, weather_back;
  SpritePtr guiField;   // in-field GUI elements (hints, the waypoint arrow, coin texts)
  std::shared_ptr<IBackGpu> bck;
  std::unique_ptr<LightMapCreator> l;  // while the room is lit
  std::shared_ptr<Image> water;
  std::unique_ptr<GetUnitVisual> unitGetter;
  std::shared_ptr<Image> light_map;
  double OFF_X = 0, OFF_Y = 0;
  std::shared_ptr<Image> bigback_image;

  Field();
  ~Field() override;
  Field(const Field&) = delete;
  Field& operator=(const Field&) = delete;

  // Builds the view of a room, which the field then draws until the next InitRoom or Clean (the room must
  // outlive that); runs before the room's physics build (the bake marks its bits bodiless).
  void InitRoom(Room& room);
  // Once a logic frame: the view's top-left corner in field pixels.
  void View(double x, double y);
  void DrawWater();
  // The water picture's rectangle of the current room (valid after DrawWater).
  Rect2 GetWaterRect() const;
  // The same rectangle from the room's numbers alone: what a round without a view uses.
  static Rect2 WaterRectOf(const Room& room);
  void CallBigMapMaker();
  void Clean();

  // Screen scope, map logic and scripts: a placed bit's picture and decorations in or out of its layer.
  void MapBitField(MapBit& mb, bool add);
  // A unit's visual in or out of its layer (5 for solid units, else 3).
  void UnitField(Unit& u, bool add);
  void DrawBullet(FieldBullet& b, bool add);
  void AddRay(const DisplayObjectPtr& ray, bool add);
  void AddMc(int layer, const std::shared_ptr<IFxMc>& clip);
  void AddDo(int layer, const DisplayObjectPtr& picture);
  // An effect clip reached its last frame: off the clock and off its layer.
  void RemoveIFxMc(IFxMc& clip);
  // Effect clips of layers 6, 3 and 5 play at the multiplier (-1: MULT of the round clock), 0 pauses.
  void TimeShaker(double mult = -1);
  void RemoveGuiFG(const DisplayObjectPtr& element);
  // Developer key: shows or hides the whole atlas on the GPU layer.
  void ShowAllTextures();

  // The layer sprite of that number, null outside 0 to 10 or before a room was set up.
  SpritePtr Layer(int n) const;
  // Whether the baked picture waits to be drawn again (a baked bit was removed or refreshed).
  bool BakePending() const { return rebake_; }

 private:
  void Init(uint32_t colour);
  void InitLight(uint32_t colour);
  void SetWeather(const std::string& name);
  void BuildBack(Room& room);
  void MakeBigMap();
  void DropBigMap();
  // In a room whose bake could not be made again, the bits an earlier bake held (they have no bodies, so
  // the scope never reports them) are drawn one by one.
  void UnBake();
  void ShakeSprite(Sprite& layer, double speed);
  Room* CurrentRoom() const;
  Rect2 water_rect_;
  bool rebake_ = false;
  Room* room_ = nullptr;  // the room InitRoom set up, until Clean
};
