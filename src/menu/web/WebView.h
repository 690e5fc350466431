#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "menu/web/HtmlReader.h"
#include "platform/display/DisplayObject.h"

class RastTextField;

// A small web view: fetches http(s) pages, reads them into text blocks and draws them with the raster
// fonts inside its viewport, clipped to it line by line and scrolled by the mouse wheel. Links are
// clickable and load their page into the view's history. Completions arrive on the main thread (the
// HTTP client's Poll); once stopped or disposed no completion reaches it.
class WebView : public DisplayContainer {
 public:
  static constexpr size_t MAX_PAGE = 1u << 20;  // bytes of a page that are read
  static constexpr uint32_t TEXT_COLOR = 0x000000;
  static constexpr uint32_t HEADING_COLOR = 0x8C2A0C;
  static constexpr uint32_t LINK_COLOR = 0x0645AD;

  // The viewport in its parent's space; the text is drawn at text_scale.
  WebView(double x, double y, double width, double height, double text_scale);
  ~WebView() override;

  // Starts loading an address; anything but http(s) is refused like a failed load.
  void Load(const std::string& address);
  bool CanGoBack() const { return history_.size() > 1; }
  void Back();  // one step back in the history, when it can
  void Stop();  // drops the load in flight
  void Dispose();  // stops, forgets the listeners, empties the view and leaves the stage
  void ScrollBy(double dy);

  // Listeners: a page shown, a load that failed (address, why).
  std::function<void(const std::string&)> on_load;
  std::function<void(const std::string&, const std::string&)> on_error;

  const std::string& Address() const;  // the page shown ("" before the first)
  const std::vector<WebBlock>& Blocks() const { return blocks_; }
  const std::vector<std::shared_ptr<RastTextField>>& Fields() const { return fields_; }
  bool Loading() const { return request_ != 0; }
  bool Disposed() const { return disposed_; }
  double Scroll() const { return scroll_; }
  double ContentHeight() const { return content_height_; }
  double ViewWidth() const { return width_; }
  double ViewHeight() const { return height_; }

 private:
  void Fetch(const std::string& address, bool back);
  void Shown(const std::string& address, const std::string& body, bool back);
  void Failed(const std::string& address, const std::string& why);
  void Layout();
  void Clip();
  void Listen();

  double width_, height_, scale_;
  std::shared_ptr<DisplayContainer> content_;
  std::vector<std::string> history_;
  std::vector<WebBlock> blocks_;
  std::vector<std::shared_ptr<RastTextField>> fields_;
  double scroll_ = 0, content_height_ = 0;
  int request_ = 0;
  unsigned gen_ = 0;
  int wheel_listener_ = 0;
  bool disposed_ = false;
};
