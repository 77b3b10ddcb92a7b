#pragma once
// The one modal loop of the program's own modal windows (Form::ShowModal and
// the input box): the thread's other windows take no input meanwhile, and a
// quit request that arrives ends the loop and is passed on to the outer loop.
#include <windows.h>

#include <functional>
#include <vector>

namespace ts {

// Disables the thread's visible, enabled top-level windows except `modal`
// for its lifetime, and enables those that still exist again at its end.
class ModalDisabler {
 public:
  explicit ModalDisabler(HWND modal);
  ~ModalDisabler();
  ModalDisabler(const ModalDisabler&) = delete;
  ModalDisabler& operator=(const ModalDisabler&) = delete;

 private:
  std::vector<HWND> disabled_;
};

// Pumps the thread's messages until `done()` is true. Messages for `dialog`
// (when set) get dialog keyboard handling: Tab, Enter and Escape. A WM_QUIT
// ends the loop and is posted again; false then.
bool RunModalLoop(const std::function<bool()>& done, HWND dialog = nullptr);

}  // namespace ts
