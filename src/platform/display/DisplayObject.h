#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Picture.h"

// The retained display tree shared by both layers. Positions are in the parent's units; rotation is in
// radians about the pivot. Children are owned by their parent (shared_ptr); parent links are plain.
// Drawing happens through the renderer in platform/display; game code only builds and changes the tree.

class Stage;
class DisplayContainer;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class BlendMode { NORMAL, ADD, MULTIPLY, SCREEN, ALPHA, ERASE };

struct Point2 {
  double x = 0, y = 0;
};

struct Rect2 {
  double x = 0, y = 0, width = 0, height = 0;
  bool Contains(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

// 2D affine matrix [a c tx; b d ty].
struct Matrix2 {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Point2 Apply(Point2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Matrix2 Then(const Matrix2& o) const;  // this, then o
  Matrix2 Inverted() const;
};

enum class EventType {
  ADDED_TO_STAGE,
  REMOVED_FROM_STAGE,
  ENTER_FRAME,
  MOUSE_DOWN,
  MOUSE_UP,
  CLICK,
  MOUSE_OVER,  // pointer entered this object or one of its children
  MOUSE_OUT,
  MOUSE_MOVE,
  MOUSE_WHEEL,
  TOUCH_BEGIN,
  TOUCH_MOVE,
  TOUCH_END,
  RELEASE_OUTSIDE,  // the button went up elsewhere than on the object it went down on (sent to that object)
  TOUCH_HOVER,      // the mouse acting as touch 0 moved with no button down
  FOCUS_IN,         // the object became the stage's focus (sent to that object only)
  FOCUS_OUT,        // the object stopped being the stage's focus
  RIGHT_CLICK,      // the right button went down and up on the same object
  MIDDLE_CLICK,     // the middle button went down and up on the same object
};

class DisplayObject;

// What a leaf draws: a region of a texture, placed at an offset in the object's own space.
struct DrawItem {
  Texture* texture = nullptr;  // owned by the object (or whoever set it on the object)
  IntRect region{0, 0, -1, -1};
  double offset_x = 0, offset_y = 0;
  bool smoothing = false;
};

struct DisplayEvent {
  EventType type;
  DisplayObject* target = nullptr;          // the object hit
  DisplayObject* current_target = nullptr;  // the object whose listener runs (events bubble to parents)
  double stage_x = 0, stage_y = 0;          // pointer position in stage pixels
  double local_x = 0, local_y = 0;          // the same in current_target's space
  int touch_id = 0;                         // 0 for the mouse
  int wheel_delta = 0;
  bool stopped = false;
  void StopPropagation() { stopped = true; }
};

using EventHandler = std::function<void(DisplayEvent&)>;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject();
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  std::string name;
  double x = 0, y = 0;
  double pivot_x = 0, pivot_y = 0;
  double scale_x = 1, scale_y = 1;
  double rotation = 0;  // radians
  double alpha = 1;
  bool visible = true;
  bool touchable = true;  // false: neither this object nor its children are hit
  bool focusable = false;  // a press on it (or a child) gives it the stage's focus (text fields)
  bool hand_cursor = false;  // the system pointer shows a hand while over it (or a child)
  BlendMode blend = BlendMode::NORMAL;
  uint32_t tint = 0xFFFFFF;          // multiplies the colour (0xFFFFFF = none)
  ColorTransform color_transform;    // applied after the tint

  DisplayContainer* Parent() const { return parent_; }
  Stage* GetStage() const;  // the stage this object stands on, or nullptr
  bool OnStage() const { return GetStage() != nullptr; }
  void RemoveFromParent();

  Matrix2 LocalMatrix() const;                   // own transform in the parent's space
  Matrix2 TransformTo(const DisplayObject* space) const;  // nullptr = stage space
  // Bounds in the given space (nullptr = stage space); empty objects give a zero rectangle at their origin.
  Rect2 GetBounds(const DisplayObject* space = nullptr) const;
  virtual Rect2 LocalBounds() const;  // bounds in own space, children included
  double Width() const;   // bounds width in the parent's space
  double Height() const;
  void SetWidth(double w);   // changes scale_x
  void SetHeight(double h);  // changes scale_y
  Point2 GlobalToLocal(Point2 stage_point) const;
  Point2 LocalToGlobal(Point2 local_point) const;

  // Hit test in own space: the topmost visible, touchable object under the point, or nullptr.
  virtual DisplayObject* HitTest(Point2 local);

  // Listeners. On returns an id for Off. A listener may remove itself or others while running.
  int On(EventType type, EventHandler handler);
  void Off(int id);
  void OffAll(EventType type);
  void OffAll();
  bool HasListener(EventType type) const;
  // Delivers to this object only; Dispatch bubbles from this object up through its parents.
  void Emit(DisplayEvent& e);
  void Dispatch(DisplayEvent& e);
  // Classes that react to their own events (buttons) override this; it runs before the listeners.
  virtual void OnOwnEvent(DisplayEvent& e) {}

  virtual bool IsContainer() const { return false; }
  virtual Stage* AsStage() { return nullptr; }
  // Leaves that show pixels fill `out` and return true; both renderers draw through it.
  virtual bool GetDrawItem(DrawItem& out) { return false; }
  // Leaves that are one plain rectangle of one colour say so here (cells in their own space, colour
  // 0xAARRGGBB), so that the renderer fills it instead of drawing a picture of it.
  virtual bool SolidRect(IntRect* cells, uint32_t* argb) const { return false; }
  // Leaves that draw several pieces (tiled fills) set many_items_ and fill the list instead.
  bool HasManyItems() const { return many_items_; }
  virtual void GetDrawItems(std::vector<DrawItem>& out) {}

  // Opaque per-object slot of the renderer (e.g. a colour-transformed copy of a texture).
  std::shared_ptr<void> render_cache;

 protected:
  friend class DisplayContainer;
  DisplayContainer* parent_ = nullptr;
  bool many_items_ = false;
  struct Listener {
    int id;
    EventType type;
    EventHandler fn;
  };
  std::vector<Listener> listeners_;
  int next_listener_ = 1;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// A node with children, drawn in order (index 0 lowest). Adding a child already on another parent moves it.
class DisplayContainer : public DisplayObject {
 public:
  ~DisplayContainer() override;
  DisplayObjectPtr AddChild(DisplayObjectPtr child);
  DisplayObjectPtr AddChildAt(DisplayObjectPtr child, int index);
  DisplayObjectPtr RemoveChild(DisplayObject* child);
  DisplayObjectPtr RemoveChildAt(int index);
  void RemoveChildren();  // from the lowest index up
  int NumChildren() const { return int(children_.size()); }
  DisplayObjectPtr GetChildAt(int index) const;
  DisplayObjectPtr GetChildByName(const std::string& name) const;
  int GetChildIndex(const DisplayObject* child) const;
  void SetChildIndex(DisplayObject* child, int index);
  const std::vector<DisplayObjectPtr>& Children() const { return children_; }

  Rect2 LocalBounds() const override;
  DisplayObject* HitTest(Point2 local) override;
  bool IsContainer() const override { return true; }

 private:
  std::vector<DisplayObjectPtr> children_;
};

using Sprite = DisplayContainer;
using SpritePtr = std::shared_ptr<DisplayContainer>;

// A GPU texture made from a CPU picture (or empty, as a render target). Kept on the CPU too, so it can be
// re-uploaded when the renderer is recreated and read back in tests.
class Texture {
 public:
  static TexturePtr FromPicture(const Picture& pic, bool smoothing = false);
  static TexturePtr FromPicture(PicturePtr pic, bool smoothing = false);
  int width = 0, height = 0;
  bool smoothing = false;
  PicturePtr picture;      // CPU copy
  void* native = nullptr;  // renderer's texture; owned by the renderer
  int native_version = -1;  // the version the native texture holds
  int version = 0;         // bumped when the picture changes; the renderer re-uploads
  const uint64_t serial = ++serials_;  // unique in the run: tells a texture from a later one at its address
  void Update(const Picture& pic);  // replaces the pixels (same or new size)
  void Changed() { ++version; }     // the CPU picture was changed in place
  void Dispose();                   // frees the pixels and the native texture
  virtual ~Texture();
  // Set by the renderer while it lives: frees a native texture.
  static void (*release_native)(Texture*);

 private:
  static inline uint64_t serials_ = 0;
};

// An image of a texture, or of a region of it (atlas sub-texture). Width and height are the region's.
class Image : public DisplayObject {
 public:
  Image() = default;
  explicit Image(TexturePtr tex, IntRect region = {0, 0, -1, -1});
  TexturePtr texture;
  IntRect region{0, 0, -1, -1};  // width -1: the whole texture
  bool smoothing = false;
  void SetTexture(TexturePtr tex, IntRect region = {0, 0, -1, -1});
  IntRect Region() const;
  Rect2 LocalBounds() const override;
  DisplayObject* HitTest(Point2 local) override;
  bool GetDrawItem(DrawItem& out) override;
};

// A rectangle that takes pointer and touch events and draws nothing.
class HitArea : public DisplayObject {
 public:
  HitArea(double w, double h) : width(w), height(h) {}
  double width, height;
  Rect2 LocalBounds() const override { return {0, 0, width, height}; }
  DisplayObject* HitTest(Point2 local) override {
    return visible && touchable && LocalBounds().Contains(local.x, local.y) ? this : nullptr;
  }
};

// A CPU picture shown on screen (the flat layer's bitmaps). Changing the picture's pixels and calling
// Changed() re-uploads it.
class Bitmap : public DisplayObject {
 public:
  Bitmap() = default;
  explicit Bitmap(PicturePtr pic, bool smoothing = false);
  PicturePtr picture;
  bool smoothing = false;
  void SetPicture(PicturePtr pic);
  void Changed();
  TexturePtr CachedTexture();  // used by the renderer
  Rect2 LocalBounds() const override;
  DisplayObject* HitTest(Point2 local) override;
  bool GetDrawItem(DrawItem& out) override;

 private:
  TexturePtr tex_;
  const Picture* tex_of_ = nullptr;
  int seen_version_ = -1;
  int version_ = 0;
};

// Vector drawing: filled and stroked rectangles, circles, ellipses, polygons, lines and gradients, kept
// as commands and rasterised on the CPU when they change.
class Shape : public DisplayObject {
 public:
  struct Cmd {
    enum Kind { RECT, CIRCLE, ELLIPSE, POLYGON, LINE, GRADIENT_RECT, RADIAL_GRADIENT } kind;
    std::vector<Point2> pts;  // RECT: x,y / w,h; CIRCLE: centre / (r,0); POLYGON: corners; LINE: from / to
    uint32_t fill = 0;        // 0xAARRGGBB; alpha 0 = no fill
    uint32_t line = 0;        // stroke colour 0xAARRGGBB; alpha 0 = no stroke
    double thickness = 0;
    std::vector<uint32_t> colors;  // gradients: stops colours 0xAARRGGBB
    std::vector<double> ratios;    // gradients: stops 0..1
    double angle = 0;              // linear gradient direction (radians)
  };
  void Clear();
  void DrawRect(double x, double y, double w, double h, uint32_t fill_argb, uint32_t line_argb = 0, double thickness = 0);
  void DrawCircle(double cx, double cy, double r, uint32_t fill_argb, uint32_t line_argb = 0, double thickness = 0);
  void DrawEllipse(double x, double y, double w, double h, uint32_t fill_argb, uint32_t line_argb = 0,
                   double thickness = 0);
  void DrawPolygon(const std::vector<Point2>& pts, uint32_t fill_argb, uint32_t line_argb = 0, double thickness = 0);
  void DrawLine(double x0, double y0, double x1, double y1, uint32_t line_argb, double thickness = 1);
  void DrawLinearGradientRect(double x, double y, double w, double h, const std::vector<uint32_t>& colors,
                              const std::vector<double>& ratios, double angle = 0);
  void DrawRadialGradient(double cx, double cy, double r, const std::vector<uint32_t>& colors,
                          const std::vector<double>& ratios);
  const std::vector<Cmd>& Commands() const { return cmds_; }
  Rect2 LocalBounds() const override;
  DisplayObject* HitTest(Point2 local) override;
  // The rasterised picture (origin at LocalBounds().x/y floored) and its texture; used by the renderer.
  TexturePtr CachedTexture(int* origin_x, int* origin_y);
  bool GetDrawItem(DrawItem& out) override;
  // One filled rectangle without a stroke: the pixel cells that its picture would cover.
  bool SolidRect(IntRect* cells, uint32_t* argb) const override;

 private:
  std::vector<Cmd> cmds_;
  TexturePtr tex_;
  bool dirty_ = true;
  int ox_ = 0, oy_ = 0;
};

// A texture that display objects can be drawn into (on the CPU, same pixels everywhere).
class RenderTexture : public Texture {
 public:
  static std::shared_ptr<RenderTexture> Create(int w, int h, uint32_t fill = 0);
  // Draws obj (with its own transform, then `m`) into the texture.
  void Draw(DisplayObject& obj, const Matrix2* m = nullptr, double alpha = 1.0);
  void Clear(uint32_t fill = 0);
};

// Draw-to-picture: renders a display object and its children on the CPU into a new picture, with the
// object's own transform replaced by `m` (identity when nullptr) and its own alpha, tint, colour
// transform and blend mode left out (its children keep theirs). Sampling is always nearest-neighbour, so
// the pixels are the same on every machine; `smoothing` is accepted and ignored.
PicturePtr DrawToPicture(DisplayObject& obj, int width, int height, const Matrix2* m = nullptr,
                         uint32_t fill = 0x00000000, bool smoothing = false);
