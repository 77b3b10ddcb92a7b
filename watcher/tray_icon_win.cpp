/*
 * Keeps one notification-area icon for a window. Add records the window, icon and tip, which lets
 * Remove delete the icon and lets OnShellMessage add it again after a shell restart.
 */
#include "watcher/tray_icon_win.h"

#include <shellapi.h>

#include "platform/text1252_win.h"

namespace ts {

void TrayIcon::Add(HWND window, HICON icon, const std::string& tip) {
  // Removing first means a repeated Add replaces the icon for the same (window, number) pair.
  Remove();
  NOTIFYICONDATAW d{};
  d.cbSize = sizeof d;
  d.hWnd = window;
  d.uID = kTrayIconId;
  d.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  d.uCallbackMessage = kTrayCallbackMessage;
  d.hIcon = icon;
  const std::wstring w = Widen1252(tip);
  // The copy stops one short of the field's size, and the zeroed record keeps a terminator at the
  // end.
  wcsncpy(d.szTip, w.c_str(), sizeof d.szTip / sizeof d.szTip[0] - 1);
  Shell_NotifyIconW(NIM_ADD, &d);
  window_ = window;
  icon_ = icon;
  tip_ = tip;
  if (!taskbarCreated_) taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
}

bool TrayIcon::OnShellMessage(UINT msg) {
  // taskbarCreated_ stays 0 until the first Add, so no message is taken before it.
  if (taskbarCreated_ == 0 || msg != taskbarCreated_) return false;
  if (window_) Add(window_, icon_, tip_);
  return true;
}

void TrayIcon::Remove() {
  if (!window_) return;
  NOTIFYICONDATAW d{};
  d.cbSize = sizeof d;
  d.hWnd = window_;
  d.uID = kTrayIconId;
  Shell_NotifyIconW(NIM_DELETE, &d);
  window_ = nullptr;
}

}  // namespace ts
