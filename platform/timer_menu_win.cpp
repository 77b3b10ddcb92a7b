// Timers that never re-enter their handler, and pop-up menus.
#include <map>

#include "platform/forms_win.h"
#include "platform/text1252_win.h"

namespace ts {
namespace {

std::map<UINT_PTR, Timer*>& Timers() {
  static std::map<UINT_PTR, Timer*> timers;
  return timers;
}

UINT_PTR NextTimerId() {
  static UINT_PTR next = 1;
  return next++;
}

PopupMenuHook& MenuHook() {
  static PopupMenuHook hook;
  return hook;
}

}  // namespace

// Timer messages go to one message-only window of ours, so that every message
// loop (message boxes and menus included) delivers them.
LRESULT CALLBACK Timer::SinkProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg != WM_TIMER) return DefWindowProcW(w, msg, wp, lp);
  auto it = Timers().find(wp);
  if (it == Timers().end()) return 0;
  Timer* t = it->second;
  // A tick that falls due while the handler is still running (it yielded)
  // is dropped, never run inside it.
  if (t->busy_ || !t->onTimer) return 0;
  std::shared_ptr<bool> alive = t->alive_;
  auto handler = t->onTimer;
  t->busy_ = true;
  handler();
  if (*alive) t->busy_ = false;
  return 0;
}

namespace {
struct TimerSinkHandler final : WindowHandler {
  WNDPROC proc;
  explicit TimerSinkHandler(WNDPROC p) : proc(p) {}
  LRESULT OnWindowMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp) override { return proc(w, msg, wp, lp); }
};

HWND TimerSink(WNDPROC proc) {
  static TimerSinkHandler handler(proc);
  static HWND sink = CreateHandledWindow({.parent = HWND_MESSAGE}, &handler);
  return sink;
}
}  // namespace

Timer::~Timer() {
  *alive_ = false;
  if (id_) {
    KillTimer(TimerSink(&Timer::SinkProc), id_);
    Timers().erase(id_);
  }
}

void Timer::Restart() {
  HWND sink = TimerSink(&Timer::SinkProc);
  if (id_) {
    KillTimer(sink, id_);
    Timers().erase(id_);
    id_ = 0;
  }
  if (!enabled_ || interval_ == 0) return;
  id_ = NextTimerId();
  Timers()[id_] = this;
  SetTimer(sink, id_, interval_, nullptr);
}

void Timer::SetInterval(unsigned ms) {
  if (ms == interval_ && id_) return;
  interval_ = ms;
  Restart();
}

void Timer::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  Restart();
}

void SetPopupMenuHook(PopupMenuHook hook) { MenuHook() = std::move(hook); }

namespace {

HMENU BuildMenu(std::vector<MenuItem>& items, std::vector<MenuItem*>& byId) {
  HMENU m = CreatePopupMenu();
  for (MenuItem& it : items) {
    if (!it.visible) continue;
    if (it.caption == "-") {
      AppendMenuW(m, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    std::wstring text = Widen1252(it.caption);
    UINT flags = MF_STRING | (it.checked ? MF_CHECKED : 0) | (it.enabled ? 0 : MF_GRAYED);
    if (!it.items.empty()) {
      HMENU sub = BuildMenu(it.items, byId);
      AppendMenuW(m, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), text.c_str());
    } else {
      byId.push_back(&it);
      AppendMenuW(m, flags, byId.size(), text.c_str());
    }
  }
  return m;
}

}  // namespace

void PopupMenu::Show(HWND owner) {
  std::function<void()> chosen;
  if (MenuHook()) {
    std::vector<int> path = MenuHook()(*this);
    std::vector<MenuItem>* level = &items;
    MenuItem* item = nullptr;
    for (int i : path) {
      if (i < 0 || static_cast<size_t>(i) >= level->size()) return;
      item = &(*level)[static_cast<size_t>(i)];
      level = &item->items;
    }
    if (item && item->enabled && item->visible) chosen = item->onClick;
  } else {
    std::vector<MenuItem*> byId;
    UniqueMenu m(BuildMenu(items, byId));
    POINT p;
    GetCursorPos(&p);
    // Without the foreground the menu would not close when the user clicks
    // elsewhere (a menu of the tray icon, for one).
    SetForegroundWindow(owner);
    const UINT cmd = static_cast<UINT>(TrackPopupMenu(m.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                                      p.x, p.y, 0, owner, nullptr));
    PostMessageW(owner, WM_NULL, 0, 0);
    m.Reset();
    if (cmd >= 1 && cmd <= byId.size()) chosen = byId[cmd - 1]->onClick;
  }
  if (chosen) chosen();
}

}  // namespace ts
