/*
 * Makes one window modal. ModalDisabler disables the thread's other visible, enabled windows while
 * it lives and enables the survivors again afterwards. RunModalLoop pumps messages until its
 * condition holds or a quit arrives.
 */
#include "platform/modal_win.h"

#include "platform/handles_win.h"

namespace ts {

ModalDisabler::ModalDisabler(HWND modal) {
  ForEachThreadWindow([&](HWND w) {
    if (w != modal && IsWindowVisible(w) && IsWindowEnabled(w)) disabled_.push_back(w);
  });
  for (HWND d : disabled_) EnableWindow(d, FALSE);
}

ModalDisabler::~ModalDisabler() {
  for (HWND d : disabled_) {
    if (IsWindow(d)) EnableWindow(d, TRUE);
  }
}

bool RunModalLoop(const std::function<bool()>& done, HWND dialog) {
  MSG m;
  while (!done()) {
    const BOOL got = GetMessageW(&m, nullptr, 0, 0);
    // GetMessageW gives -1 on error and 0 for WM_QUIT. Both end the loop, but only a quit is
    // posted again.
    if (got <= 0) {
      if (got == 0) PostQuitMessage(static_cast<int>(m.wParam));  // leave it for the outer loop
      return false;
    }
    if (dialog && IsDialogMessageW(dialog, &m)) continue;
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
  return true;
}

}  // namespace ts
