// The real message box and input box, answered by a helper thread that finds
// them on screen the way a person would; and the test hook keeping them off
// the screen.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/dialogs.h"

namespace ts {
namespace {

// Waits for a top-level window of this process with the given title and hands
// it to `act`. The wait is long: on a loaded test machine the box can take
// seconds to appear, and a helper that gave up would leave it open for ever.
std::thread AnswerWindow(const wchar_t* title, std::function<void(HWND)> act) {
  return std::thread([title, act] {
    for (int i = 0; i < 3000; ++i) {
      HWND w = FindWindowW(nullptr, title);
      if (w && IsWindowVisible(w)) {
        Sleep(50);
        act(w);
        return;
      }
      Sleep(20);
    }
  });
}

TEST(DialogsWin, RealMessageBoxReturnsTheButtonPressed) {
  SetAppTitle("TsDialogTest");
  std::thread t = AnswerWindow(L"TsDialogTest", [](HWND w) { PostMessageW(w, WM_COMMAND, IDNO, 0); });
  const int answer = MsgBox("Are you sure?", kYesNoCancel | kQuestion);
  t.join();
  EXPECT_EQ(answer, kNo);
}

TEST(DialogsWin, RealInputBoxGivesTypedTextOrEmptyOnCancel) {
  std::thread t = AnswerWindow(L"Enter number of seats", [](HWND w) {
    HWND edit = FindWindowExW(w, nullptr, L"EDIT", nullptr);
    wchar_t shown[16] = {};
    SendMessageW(edit, WM_GETTEXT, 16, reinterpret_cast<LPARAM>(shown));
    // Answer with what the box showed plus a digit, proving the default arrived.
    std::wstring typed = std::wstring(shown) + L"5";
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()));
    PostMessageW(w, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(InputBox("Enter number of seats for this poker table.", "Enter number of seats", "1"), "15");
  t.join();

  std::thread c = AnswerWindow(L"IdTable", [](HWND w) { PostMessageW(w, WM_COMMAND, IDCANCEL, 0); });
  EXPECT_EQ(InputBox("Enter size of table!", "IdTable", "10"), "");
  c.join();
}

TEST(DialogsWin, HookKeepsBoxesOffTheScreen) {
  std::atomic<bool> shown{false};
  ScopedDialogHook hook([](const DialogRequest& r) {
    return r.kind == DialogRequest::kInput ? DialogReply{kOk, "6"} : DialogReply{kOk, {}};
  });
  std::thread watch([&] {
    for (int i = 0; i < 20; ++i) {
      if (FindWindowW(nullptr, L"HookedBox")) shown = true;
      Sleep(10);
    }
  });
  EXPECT_EQ(MsgBox("x", kOkOnly, "HookedBox"), kOk);
  EXPECT_EQ(InputBox("x", "HookedBox", "2"), "6");
  watch.join();
  EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace ts
