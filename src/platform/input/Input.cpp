/*
 * Turns SDL events into key, text and pad callbacks. Handle is the entry point: it translates an
 * event, updates the held keys or the pad records, and then calls the listeners registered for
 * that kind. Pad records and their open SDL handles sit in two vectors that must keep the same
 * order, since removal uses one index for both. Listener ids come from one counter shared by the
 * three lists.
 */
#include "platform/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/input/KeyTable.h"

Input& Input::Get() {
  static Input& in = *new Input;  // never destroyed: the app may shut down during static destruction
  return in;
}

namespace {
template <class V>
void Drop(V& v, int id) {
  v.erase(std::remove_if(v.begin(), v.end(), [&](auto& s) { return s.id == id; }), v.end());
}
template <class V, class... A>
void Call(V& v, A&&... args) {
  // Iterating over a copy lets a callback add or remove listeners without invalidating the loop.
  // One removed during the delivery is skipped by the lookup below, and one added waits for the
  // next event.
  auto copy = v;
  for (auto& s : copy) {
    bool still = std::any_of(v.begin(), v.end(), [&](auto& x) { return x.id == s.id; });
    // Arguments are passed on as lvalues, so key listeners share one KeyEvent and later ones see
    // changes made by earlier ones.
    if (still && s.fn) s.fn(args...);
  }
}
}  // namespace

int Input::OnKey(std::function<void(KeyEvent&)> fn) {
  keys_.push_back({next_, std::move(fn)});
  return next_++;
}
void Input::OffKey(int id) { Drop(keys_, id); }
int Input::OnText(std::function<void(const std::string&)> fn) {
  texts_.push_back({next_, std::move(fn)});
  return next_++;
}
void Input::OffText(int id) { Drop(texts_, id); }
int Input::OnPad(std::function<void(const PadEvent&)> fn) {
  pads_l_.push_back({next_, std::move(fn)});
  return next_++;
}
void Input::OffPad(int id) { Drop(pads_l_, id); }

bool Input::IsDown(int code) const { return std::find(held_.begin(), held_.end(), code) != held_.end(); }

std::string Input::ClipboardText() const {
  if (!SDL_HasClipboardText()) return "";
  char* t = SDL_GetClipboardText();
  if (!t) return "";
  // SDL owns the allocation, so the text is copied before SDL_free releases it.
  std::string out = t;
  SDL_free(t);
  return out;
}

void Input::SetClipboardText(const std::string& utf8) { SDL_SetClipboardText(utf8.c_str()); }

void Input::StartTextInput(bool on) {
  if (on) SDL_StartTextInput();
  else SDL_StopTextInput();
}

// Gives the ASCII code for a key symbol, or 0 when the key has none, such as an arrow or a
// function key.
int Input::CharCodeOf(int kc, bool shift, bool caps) {
  switch (kc) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return 13;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_ESCAPE: return 27;
    case SDLK_DELETE: return 127;
    case SDLK_KP_0: case SDLK_KP_1: case SDLK_KP_2: case SDLK_KP_3: case SDLK_KP_4:
    case SDLK_KP_5: case SDLK_KP_6: case SDLK_KP_7: case SDLK_KP_8: case SDLK_KP_9:
      // SDL numbers keypad 1 to 9 in sequence and puts 0 after 9, so 0 needs its own case. Keypad
      // 5 gives '1' + 4 = '5'.
      return kc == SDLK_KP_0 ? '0' : '1' + (kc - SDLK_KP_1);
    case SDLK_KP_PLUS: return '+';
    case SDLK_KP_MINUS: return '-';
    case SDLK_KP_MULTIPLY: return '*';
    case SDLK_KP_DIVIDE: return '/';
    case SDLK_KP_PERIOD: return '.';
    default: break;
  }
  if (kc < 32 || kc >= 127) return 0;
  // Shift and caps lock cancel each other: either alone turns 97 into 65, both together leave 97.
  if (kc >= 'a' && kc <= 'z') return (shift != caps) ? kc - 32 : kc;
  // Caps lock affects letters only, so digits and punctuation look at shift alone.
  if (!shift) return kc;
  // The two strings pair up by position for a US layout, so they must stay equal in length and
  // order: '2' is at index 1 and gives '@'.
  static const char plain[] = "1234567890-=[]\\;',./`";
  static const char shifted[] = "!@#$%^&*()_+{}|:\"<>?~";
  for (int i = 0; plain[i]; ++i)
    if (plain[i] == kc) return shifted[i];
  // Characters outside the table, such as space, are the same with shift.
  return kc;
}

void Input::DeliverKey(KeyEvent& e) {
  if (e.down) {
    // Auto-repeat sends more key-downs for a held key; the check keeps one entry. Held keys are
    // updated before the listeners run, so IsDown already reflects this event inside a callback.
    if (!IsDown(e.key_code)) held_.push_back(e.key_code);
  } else {
    held_.erase(std::remove(held_.begin(), held_.end(), e.key_code), held_.end());
  }
  Call(keys_, e);
}

void Input::DeliverPad(const PadEvent& e) { Call(pads_l_, e); }

// The pointer refers into the pad vector, so it must not be used after a pad is added or removed.
PadDevice* Input::Pad(int instance) {
  for (auto& p : pads_)
    if (p.instance == instance) return &p;
  return nullptr;
}

void Input::SetPadEnabled(int instance, bool on) {
  if (PadDevice* p = Pad(instance)) p->enabled = on;
}

// SDL passes a device index in the added event, but an instance id in the removed, axis, button
// and hat events. The instance id is therefore read from the opened joystick and stored for later
// lookups.
void Input::PadAdded(int index) {
  SDL_Joystick* j = SDL_JoystickOpen(index);
  if (!j) return;
  int inst = SDL_JoystickInstanceID(j);
  if (Pad(inst)) return;  // already known
  PadDevice d;
  d.instance = inst;
  char guid[64];
  SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(j), guid, sizeof guid);
  d.id = guid;
  // tolower needs a non-negative value, hence the unsigned char parameter.
  std::transform(d.id.begin(), d.id.end(), d.id.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  const char* nm = SDL_JoystickName(j);
  d.name = nm ? nm : "";
  // SDL reports a failed count as a negative number, which becomes 0 here.
  d.num_axes = std::max(0, SDL_JoystickNumAxes(j));
  d.num_buttons = std::max(0, SDL_JoystickNumButtons(j));
  d.num_hats = std::clamp(SDL_JoystickNumHats(j), 0, 16);
  d.hats.assign(size_t(d.num_hats), SDL_HAT_CENTERED);
  pads_.push_back(d);
  opened_.push_back(j);
  PadEvent e;
  e.kind = PadEvent::ADDED;
  e.device_id = d.id;
  e.instance = inst;
  // Sent after the pad is stored, so a listener can already look it up or disable it.
  DeliverPad(e);
}

void Input::PadRemoved(int instance) {
  for (size_t i = 0; i < pads_.size(); ++i) {
    if (pads_[i].instance != instance) continue;
    PadEvent e;
    e.kind = PadEvent::REMOVED;
    // The id is copied out before the erase below destroys the record.
    e.device_id = pads_[i].id;
    e.instance = instance;
    SDL_JoystickClose(static_cast<SDL_Joystick*>(opened_[i]));
    pads_.erase(pads_.begin() + long(i));
    opened_.erase(opened_.begin() + long(i));
    // Listeners run once the pad is gone from both vectors. The return that follows matters
    // because a callback may change those vectors.
    DeliverPad(e);
    return;
  }
}

// Returns true for the event types handled here, even when the event is dropped, and false for the
// rest.
bool Input::Handle(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      KeyEvent k;
      k.down = ev.type == SDL_KEYDOWN;
      k.key_code = KeyTable::FromScancode(ev.key.keysym.scancode);
      Uint16 mod = ev.key.keysym.mod;
      k.shift = mod & KMOD_SHIFT;
      k.ctrl = mod & KMOD_CTRL;
      k.alt = mod & KMOD_ALT;
      k.repeat = ev.key.repeat != 0;
      k.char_code = CharCodeOf(ev.key.keysym.sym, k.shift, (mod & KMOD_CAPS) != 0);
      // A key with neither a key code nor a character gives listeners nothing to act on, so it is
      // consumed silently.
      if (k.key_code == 0 && k.char_code == 0) return true;
      DeliverKey(k);
      return true;
    }
    case SDL_TEXTINPUT: {
      std::string t = ev.text.text;
      Call(texts_, t);
      return true;
    }
    case SDL_JOYDEVICEADDED: PadAdded(ev.jdevice.which); return true;
    case SDL_JOYDEVICEREMOVED: PadRemoved(ev.jdevice.which); return true;
    case SDL_JOYAXISMOTION: {
      PadDevice* p = Pad(ev.jaxis.which);
      if (!p || !p->enabled) return true;
      PadEvent e;
      e.device_id = p->id;
      e.instance = p->instance;
      e.control = "axis_" + std::to_string(ev.jaxis.axis);
      // The raw axis range is -32768 to 32767, so the lowest value would come out slightly below
      // -1 without the clamp.
      e.value = std::clamp(ev.jaxis.value / 32767.0, -1.0, 1.0);
      e.min_value = -1;
      DeliverPad(e);
      return true;
    }
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: {
      PadDevice* p = Pad(ev.jbutton.which);
      if (!p || !p->enabled) return true;
      PadEvent e;
      e.device_id = p->id;
      e.instance = p->instance;
      e.control = "button_" + std::to_string(ev.jbutton.button);
      e.value = ev.type == SDL_JOYBUTTONDOWN ? 1 : 0;
      DeliverPad(e);
      return true;
    }
    case SDL_JOYHATMOTION: {
      PadDevice* p = Pad(ev.jhat.which);
      if (!p || ev.jhat.hat >= p->hats.size()) return true;
      uint8_t before = p->hats[ev.jhat.hat], now = ev.jhat.value;
      // Stored even for a disabled pad, so that after enabling, the next change is compared with
      // the hat's real position.
      p->hats[ev.jhat.hat] = now;
      if (!p->enabled) return true;
      const uint8_t dirs[4] = {SDL_HAT_UP, SDL_HAT_RIGHT, SDL_HAT_DOWN, SDL_HAT_LEFT};
      // Copied because a callback in the loop may add or remove pads and leave p dangling.
      std::string id = p->id;
      // Hat directions are numbered after the real buttons, four per hat. With 10 buttons, hat 1
      // starts at 14 and its left direction is button_17.
      int inst = p->instance, first = p->num_buttons + 4 * ev.jhat.hat;
      for (int i = 0; i < 4; ++i) {
        bool was = before & dirs[i], is = now & dirs[i];
        // Only changed directions are reported: moving from up to up-right sends a press for right
        // and nothing for up.
        if (was == is) continue;
        PadEvent e;
        e.device_id = id;
        e.instance = inst;
        e.control = "button_" + std::to_string(first + i);
        e.value = is ? 1 : 0;
        DeliverPad(e);
      }
      return true;
    }
    default: return false;
  }
}

// Handles are closed before their pointers are dropped. Listeners go too, but the id counter keeps
// running, so an old id cannot remove a listener registered later.
void Input::Reset() {
  for (void* j : opened_) SDL_JoystickClose(static_cast<SDL_Joystick*>(j));
  opened_.clear();
  pads_.clear();
  held_.clear();
  keys_.clear();
  texts_.clear();
  pads_l_.clear();
}
