#pragma once
// The watcher's icon in the taskbar's notification area, owned: it leaves
// the area when the owner is destroyed.
#include <windows.h>

#include <string>

namespace ts {

// Our icon's number with its window: fixed, so that the shell knows the icon
// by (window, number) whatever icon handle it shows.
inline constexpr UINT kTrayIconId = 1;
// The message the shell sends to the window for the icon's mouse events; the
// mouse message itself comes in the low word of lParam.
inline constexpr UINT kTrayCallbackMessage = WM_APP + 1;

class TrayIcon {
 public:
  TrayIcon() = default;
  ~TrayIcon() { Remove(); }
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  // Adds the icon (NIM_ADD) for the window; the result of the shell is not
  // examined (a missing notification area is no failure of the watcher).
  void Add(HWND window, HICON icon, const std::string& tip);
  // Removes it (NIM_DELETE), once.
  void Remove();
  // A restarted shell has forgotten every icon and says so to all top-level
  // windows with the registered message "TaskbarCreated": on it an added
  // icon is added again with its current tip. True when msg was that
  // message.
  bool OnShellMessage(UINT msg);

 private:
  HWND window_ = nullptr;
  HICON icon_ = nullptr;
  std::string tip_;
  UINT taskbarCreated_ = 0;
};

}  // namespace ts
