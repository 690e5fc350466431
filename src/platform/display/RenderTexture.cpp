/*
 * Draws display objects into CPU pictures through CpuRenderer, either into a lasting texture or
 * into a new picture. Draw and Clear end in Changed(), whose version bump makes the renderer
 * upload the pixels again.
 */
#include "platform/display/CpuRenderer.h"
#include "platform/display/DisplayObject.h"

std::shared_ptr<RenderTexture> RenderTexture::Create(int w, int h, uint32_t fill) {
  auto t = std::make_shared<RenderTexture>();
  t->picture = std::make_shared<Picture>(w, h, fill);
  // Read back from the picture, so that texture and picture agree on the size.
  t->width = t->picture->width;
  t->height = t->picture->height;
  return t;
}

void RenderTexture::Draw(DisplayObject& obj, const Matrix2* m, double alpha) {
  if (!picture || picture->Empty()) return;
  Canvas canvas = Canvas::Of(*picture);
  Matrix2 world = obj.LocalMatrix();
  if (m) world = world.Then(*m);
  CpuRenderer::State root;
  root.ct.alpha_mult = alpha;
  CpuRenderer::Draw(canvas, obj, world, root);
  Changed();
}

void RenderTexture::Clear(uint32_t fill) {
  if (!picture) return;
  std::fill(picture->pixels.begin(), picture->pixels.end(), fill);
  Changed();
}

PicturePtr DrawToPicture(DisplayObject& obj, int width, int height, const Matrix2* m, uint32_t fill, bool smoothing) {
  auto pic = std::make_shared<Picture>(width, height, fill);
  // A picture without pixels is returned as it is, so the result is not null even then.
  if (pic->Empty()) return pic;
  Canvas canvas = Canvas::Of(*pic);
  Matrix2 world = m ? *m : Matrix2{};
  // The object's own transform, colour and blend mode are replaced by the arguments; its children keep theirs.
  CpuRenderer::State root;
  DrawItem item;
  if (obj.GetDrawItem(item)) {
    CpuRenderer::DrawItemOf(canvas, item, world, root);
  } else if (obj.HasManyItems()) {
    std::vector<DrawItem> items;
    obj.GetDrawItems(items);
    for (DrawItem& it : items) CpuRenderer::DrawItemOf(canvas, it, world, root);
  }
  if (obj.HasScreenPixels()) CpuRenderer::DrawScreenPixels(canvas, obj, world, root);
  if (obj.IsContainer()) {
    // A copy of the list, so the children stay alive and in place while they are drawn.
    auto kids = static_cast<DisplayContainer&>(obj).Children();
    for (auto& c : kids) CpuRenderer::Draw(canvas, *c, c->LocalMatrix().Then(world), root);
  }
  return pic;
}
