#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/gfx/Picture.h"

class DefaultPage;
class DisplayObject;

// The menu controller (Game::mainMenu while the menu screen is shown): builds a page from its number,
// keeps the page to which the back function leads and the language-flag pictures.
class SmallMenu {
 public:
  SmallMenu() = default;
  virtual ~SmallMenu() = default;

  int now = 0;                             // the page last asked for
  int before = 0;                          // the page shown before it
  // Where the play page's carousel stood when the page was left: the hero set-up page, which the play
  // page opens, leads back to the same cover, open when it was open.
  struct PlayPlace {
    int cover = 0;
    bool open = false;
  } play_place;
  std::map<std::string, PicturePtr> flags;  // flag key -> picture, filled by the first flag switcher

  // Shows the page with that number; a force_back above 0 replaces the page's back target. Once the
  // leaving page has cleaned up (and saved), a server profile that arrived while a round, the editor or a
  // shop was open is applied, unless the new page is one that holds it back too.
  void GoToPage(int page, int force_back = -10);
  // The menu's back function: the back target's page, or nothing without one.
  void GoToPrevPage();
  // One raster line in the loader sub-layer, stacked under the ones before; they stay over every page
  // until the next screen switch. At most MAX_CONSOLE_LINES stand: past that the oldest goes and the rest
  // move up, so a stream of lines (a flooding network peer) costs each line the same.
  void Console(const std::string& text);
  static constexpr size_t MAX_CONSOLE_LINES = 48;
  void Clean();

  int BackTarget() const { return back_; }
  // The page on screen, or nullptr.
  std::shared_ptr<DefaultPage> Current() const { return page_.lock(); }

  // One row of the page table: the page that the back function leads to (0: none) and the page's
  // builder. A row without a builder is a page that is not part of this build yet: asking for it shows
  // the main page, and the controls that lead there are shown disabled.
  struct PageEntry {
    int back = 0;
    std::function<std::shared_ptr<DefaultPage>()> make;
  };
  static const PageEntry* Entry(int page);
  static bool HasPage(int page);
  // Under a debugger runtime, on every platform, the start notice and the logo are skipped.
  static bool DebuggerRuntime();

 private:
  int back_ = 0;
  int serial_ = 0;  // counts GoToPage calls
  std::weak_ptr<DefaultPage> page_;
  std::deque<std::weak_ptr<DisplayObject>> console_;  // the console lines standing, oldest first
};
