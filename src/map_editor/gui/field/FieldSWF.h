#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/display/DisplayObject.h"

class IBackGpu;
class Light;
class LightMapCreator;
class MapBit;
class Room;
class Unit;

// The editor's drawing of the current room on the flat layer's `back` sub-layer: the view plate, the
// room's background, eight layer sprites with the tiles of map layers 0 to 7 (units in layer sprite 5),
// the light layer, the light icons and the trigger outlines, bottom to top. Coordinates inside are room
// pixels; its scale is the zoom and its position minus the view's top-left pixel times the zoom. It keeps
// nothing but its drawing: every redraw reads the edited map and the controller's view rectangles.
// Tiles of layers 8 to 11 (which the editor never places) stay in the map but are not drawn.
class FieldSWF : public Sprite {
 public:
  static constexpr int LAYERS = 8;

  SpritePtr layers;       // children: the layer sprites 0 to 7
  SpritePtr trig;         // trigger outlines (the developer track overlay draws here too)
  SpritePtr light_layer;  // holds the light bitmap
  std::shared_ptr<Bitmap> light_bitmap;  // multiplied over the field; none while the room's light is white
  std::unique_ptr<LightMapCreator> MachineForLight;
  SpritePtr icons_light;
  std::shared_ptr<IBackGpu> bck;
  std::shared_ptr<Shape> plate;  // the view plate in the room's stage colour

  FieldSWF();
  ~FieldSWF() override;

  void Init();
  void Clean();
  void InitRoom(Room& room);
  // Full redraw of the view: every tile of the cells in view and every unit inside it, nothing else.
  void View();
  void MapBitField(MapBit& tile, bool add);
  void FullMbDrawer(const std::shared_ptr<MapBit>& tile) {
    if (tile) MapBitField(*tile, true);
  }
  void UnitField(Unit& unit, bool add);
  void ShakeLight();
  void DrawLightIcon(const Light& light);
  void DrawTriggers(bool show);

  // The layer sprite of map layer z (0 to 7), null otherwise or before Init.
  SpritePtr Layer(int z) const;
  // What a layer sprite holds under a name (a tile's or a unit's picture), or null.
  DisplayObjectPtr Named(int z, const std::string& name) const;

 private:
  void BuildBack(const Room& room);
  void Put(int z, const DisplayObjectPtr& picture);
  void Drop(int z, const std::string& name);
  // The layer sprites' pictures by name, so that a full redraw finds and replaces them without a search.
  std::unordered_map<std::string, std::weak_ptr<DisplayObject>> named_[LAYERS];
};
