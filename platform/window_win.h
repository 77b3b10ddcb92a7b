#pragma once
// One window class and one window procedure for every window of ours: forms,
// picture boxes, frames, the timer window and the input box. Each window
// carries the object that handles its messages, given at creation.
#include <windows.h>

#include <string>

namespace ts {

class WindowHandler {
 public:
  virtual ~WindowHandler() = default;
  // One message of window `w` (WM_NCCREATE included); what the handler does
  // not handle it passes to DefWindowProcW itself.
  virtual LRESULT OnWindowMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp) = 0;
};

struct WindowSpec {
  DWORD exStyle = 0;
  DWORD style = 0;
  std::wstring title;
  int left = 0, top = 0, width = 0, height = 0;
  HWND parent = nullptr;  // the owner of a top-level window; HWND_MESSAGE for a message-only one
};

// Creates a window of our class whose messages go to `handler`.
HWND CreateHandledWindow(const WindowSpec& spec, WindowHandler* handler);
// The class name, registered on first use.
const wchar_t* HandledWindowClass();
// The handler of one of our windows; null for any other window.
WindowHandler* HandlerOf(HWND w);
// Detaches the handler: the window's later messages (its destruction's among
// them) go to DefWindowProcW.
void ForgetHandler(HWND w);

}  // namespace ts
