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
// Tiles of layers 8 to 11 (which the editor never places) stay in the map but are not drawn. A tile keeps
// its picture object between redraws (drawn again, it is placed anew rather than rebuilt); a tile whose
// cell gets another tile loses it.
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
  // The tile picture a layer sprite holds at a cell, or null.
  DisplayObjectPtr AtCell(int z, int x, int y) const;

 private:
  void BuildBack(const Room& room);
  void PutUnit(const DisplayObjectPtr& picture);
  void DropUnit(const std::string& name);
  void DropTile(int z, int x, int y);
  // A picture leaves the drawing: its object's `visual` no longer names it.
  static void LetGo(DisplayObject* picture);
  static uint64_t CellKey(int x, int y) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(y); }
  DisplayObjectPtr Live(const std::weak_ptr<DisplayObject>& ref, int z) const;
  // The layer sprites' pictures by cell (tiles) and by name (units), so that drawing one finds the
  // picture it replaces without a search. A full redraw keeps no index; the first single change after
  // it indexes its layer once.
  const std::unordered_map<uint64_t, std::weak_ptr<DisplayObject>>& Cells(int z) const;
  void Index(int z, const DisplayObjectPtr& picture);
  mutable std::unordered_map<uint64_t, std::weak_ptr<DisplayObject>> cells_[LAYERS];
  mutable bool indexed_[LAYERS] = {};
  // The tile's picture (its own, or a new one) drawn into a layer sprite.
  std::shared_ptr<class VMapBit> Draw(MapBit& tile, Sprite& layer);
  std::unordered_map<std::string, std::weak_ptr<DisplayObject>> units_;
};
