/*
 * Load and Back both go through Fetch, whose completion ends in Shown or Failed. Shown updates the
 * history, reads the body into blocks and has Layout build one text field for each. Scrolling only
 * moves the content container and lets Clip decide again what is visible. `gen_` numbers the
 * loads: Fetch and Stop raise it, and a completion carrying an older number is ignored.
 */
#include "menu/web/WebView.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/net/HttpClient.h"
#include "sys/fonts/RastTextField.h"

namespace {
const std::string kNone;
}

WebView::WebView(double x_, double y_, double width, double height, double text_scale)
    : width_(width), height_(height), scale_(text_scale > 0 ? text_scale : 1) {
  x = x_;
  y = y_;
  name = "web_view";
  content_ = std::make_shared<DisplayContainer>();
  AddChild(content_);
  // Listening waits for the stage, since in the constructor weak_from_this is still empty.
  On(EventType::ADDED_TO_STAGE, [this](DisplayEvent&) { Listen(); });
}

WebView::~WebView() {
  if (request_) HttpClient::Get().Cancel(request_);
}

const std::string& WebView::Address() const { return history_.empty() ? kNone : history_.back(); }

void WebView::Listen() {
  Stage* stage = GetStage();
  if (!stage || wheel_listener_ || disposed_) return;
  // The wheel goes to whatever is under the pointer; the stage hears it wherever it is.
  std::weak_ptr<DisplayObject> w = weak_from_this();
  wheel_listener_ = stage->On(EventType::MOUSE_WHEEL, [this, w](DisplayEvent& e) {
    if (w.expired() || !OnStage()) return;
    Point2 p = GlobalToLocal({e.stage_x, e.stage_y});
    // A positive wheel delta scrolls up: 1 at scale 1 moves the view by -24.
    if (p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_) ScrollBy(-e.wheel_delta * 24.0 * scale_);
  });
}

void WebView::Load(const std::string& address) {
  if (!disposed_) Fetch(address, false);
}

void WebView::Back() {
  // The history changes only when the page arrives, so a step back that fails leaves it as it was.
  if (!disposed_ && CanGoBack()) Fetch(history_[history_.size() - 2], true);
}

void WebView::Stop() {
  if (request_) HttpClient::Get().Cancel(request_);
  request_ = 0;
  ++gen_;
}

void WebView::Dispose() {
  Stop();
  on_load = nullptr;
  on_error = nullptr;
  if (wheel_listener_) {
    // Must happen before RemoveFromParent, while GetStage can still find the stage; a view already
    // off it turns to the current stage.
    if (Stage* s = GetStage()) s->Off(wheel_listener_);
    else if (Stage* c = Stage::Current()) c->Off(wheel_listener_);
    wheel_listener_ = 0;
  }
  disposed_ = true;
  fields_.clear();
  blocks_.clear();
  content_->RemoveChildren();
  RemoveFromParent();
}

void WebView::Fetch(const std::string& address, bool back) {
  // The running load is dropped first, even when the new address is then refused.
  Stop();
  if (!HttpClient::IsWebAddress(address)) {
    Failed(address, "not an http(s) address");
    return;
  }
  const unsigned g = ++gen_;
  std::weak_ptr<DisplayObject> w = weak_from_this();
  int id = HttpClient::Get().Fetch(address, [this, w, g, address, back](const HttpResult& r) {
    if (w.expired() || disposed_ || g != gen_) return;
    // Cleared first, so Loading() is already false when the listeners run.
    request_ = 0;
    if (r.ok) Shown(address, r.body.size() > MAX_PAGE ? r.body.substr(0, MAX_PAGE) : r.body, back);
    else Failed(address, r.error);
  });
  if (g == gen_ && id) request_ = id;  // the completion may already have run (a request that never started)
}

void WebView::Shown(const std::string& address, const std::string& body, bool back) {
  // Going back from B in the history A, B removes B and leaves A as the page shown.
  if (back) history_.pop_back();
  else history_.push_back(address);
  blocks_ = HtmlReader::Read(body, address);
  scroll_ = 0;
  Layout();
  if (on_load) on_load(address);
}

void WebView::Failed(const std::string& address, const std::string& why) {
  if (on_error) on_error(address, why);
}

void WebView::Layout() {
  content_->RemoveChildren();
  fields_.clear();
  const double pad = 2 * scale_;
  // Wrapping is measured before scaling: a width of 204 at scale 2 has a pad of 4 and wraps at
  // (204 - 8) / 2 = 98.
  const double wrap = std::max(1.0, (width_ - 2 * pad) / scale_);
  double top = pad;
  for (const WebBlock& b : blocks_) {
    uint32_t color = b.kind == WebBlock::HEADING ? HEADING_COLOR : b.kind == WebBlock::LINK ? LINK_COLOR : TEXT_COLOR;
    std::string text = b.kind == WebBlock::ITEM ? "- " + b.text : b.text;
    auto f = RastTextField::MakeVerbatim(text, wrap, RastFontStyle("", color));
    f->scale_x = f->scale_y = scale_;
    f->x = pad;
    f->y = top;
    if (b.kind == WebBlock::HEADING) f->y += 2 * scale_;
    if (b.kind == WebBlock::LINK) {
      f->hand_cursor = true;
      // The handler keeps its own copy, because `blocks_` is replaced by the next page.
      std::string href = b.href;
      f->On(EventType::CLICK, [this, href](DisplayEvent&) { Load(href); });
    }
    top = f->y + f->TextHeight() * scale_ + (b.kind == WebBlock::HEADING ? 4 : 3) * scale_;
    content_->AddChild(f);
    fields_.push_back(f);
  }
  content_height_ = top + pad;
  Clip();
}

void WebView::ScrollBy(double dy) {
  // Content shorter than the viewport gives 0 and cannot scroll.
  double most = std::max(0.0, content_height_ - height_);
  double s = std::clamp(scroll_ + dy, 0.0, most);
  if (s == scroll_) return;
  scroll_ = s;
  Clip();
}

// Shows only the lines that fit wholly in the viewport.
void WebView::Clip() {
  content_->y = -scroll_;
  for (const auto& f : fields_) {
    const double top = f->y - scroll_, bottom = top + f->TextHeight() * scale_;
    const bool inside = top >= 0 && bottom <= height_ && f->x + f->TextWidth() * scale_ <= width_;
    f->visible = bottom > 0 && top < height_;
    // A field wholly outside needs no work on its children; they are set again when it comes back
    // into view.
    if (!f->visible && !inside) continue;
    for (const auto& g : f->Children()) {
      Rect2 r = g->GetBounds(f.get());
      // In a field that crosses an edge each child is judged alone. With the field's top at -5 and
      // scale 1, a child at y 0 is hidden and one at y 10 passes the top test.
      g->visible = inside || (top + r.y * scale_ >= 0 && top + (r.y + r.height) * scale_ <= height_ &&
                              f->x + (r.x + r.width) * scale_ <= width_);
    }
  }
}
