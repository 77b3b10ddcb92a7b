// Timers that never re-enter their handler, and pop-up menus.
#include <algorithm>
#include <map>
#include <vector>

#include "platform/forms_win.h"
#include "platform/text1252_win.h"

namespace ts {
namespace {

// The system timers, each with the timers it wakes: one, or every enabled
// timer of its interval that shares wake-ups.
struct WakeUp {
  unsigned interval = 0;
  bool shared = false;
  std::vector<Timer*> timers;
};

std::map<UINT_PTR, WakeUp>& WakeUps() {
  static std::map<UINT_PTR, WakeUp> wakeUps;
  return wakeUps;
}

bool Wakes(UINT_PTR id, const Timer* t) {
  auto it = WakeUps().find(id);
  return it != WakeUps().end() && std::find(it->second.timers.begin(), it->second.timers.end(), t) !=
                                      it->second.timers.end();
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
  auto it = WakeUps().find(wp);
  if (it == WakeUps().end()) return 0;
  // A handler may stop, start or destroy timers of this wake-up: each runs
  // only while it still belongs to it.
  const std::vector<Timer*> due = it->second.timers;
  for (Timer* t : due)
    if (Wakes(wp, t)) t->RunHandler();
  return 0;
}

void Timer::RunHandler() {
  // A tick that falls due while the handler is still running (it yielded)
  // is dropped, never run inside it.
  if (busy_ || !onTimer) return;
  std::shared_ptr<bool> alive = alive_;
  auto handler = onTimer;
  busy_ = true;
  handler();
  if (*alive) busy_ = false;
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
  Detach();
}

// Leaves the system timer it rides on, which ends with its last timer.
void Timer::Detach() {
  if (!id_) return;
  auto it = WakeUps().find(id_);
  if (it != WakeUps().end()) {
    std::erase(it->second.timers, this);
    if (it->second.timers.empty()) {
      KillTimer(TimerSink(&Timer::SinkProc), id_);
      WakeUps().erase(it);
    }
  }
  id_ = 0;
}

void Timer::Restart() {
  Detach();
  if (!enabled_ || interval_ == 0) return;
  if (sharesWakeUps_) {
    for (auto& [id, wakeUp] : WakeUps()) {
      if (!wakeUp.shared || wakeUp.interval != interval_) continue;
      wakeUp.timers.push_back(this);
      id_ = id;
      return;
    }
  }
  id_ = NextTimerId();
  WakeUps()[id_] = WakeUp{interval_, sharesWakeUps_, {this}};
  SetTimer(TimerSink(&Timer::SinkProc), id_, interval_, nullptr);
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

void Timer::SetSharesWakeUps(bool on) {
  if (on == sharesWakeUps_) return;
  sharesWakeUps_ = on;
  if (id_) Restart();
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
