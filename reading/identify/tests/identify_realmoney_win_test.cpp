// The real-money test against real windows: the Pacific login window's edit
// controls with the client's registry names, and the dollar probe's device
// context of the table window it is given.
#include <windows.h>

#include <gtest/gtest.h>

#include "reading/identify/realmoney_win.h"
#include "platform/window_handle_win.h"
#include "platform/handles_win.h"
#include "platform/tests/event_wait.h"

namespace ts {
namespace {

// Column of the one-pixel white stripe. PumpUntilPainted compares column 300 (always felt) with
// this column on row 240, which lies inside the stripe's rows 230 to 249.
constexpr int kStripeX = 301;  // a point of the probe's felt row (y 240)
constexpr COLORREF kFelt = RGB(20, 90, 40);

// Fills the whole client area with kFelt. When the window's user data is nonzero it also draws the
// white stripe at column kStripeX, so one window class serves both the plain table and the striped
// table.
LRESULT CALLBACK FeltProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_PAINT) {
    const PaintDC paint(w);
    const HDC dc = paint.Get();
    RECT all;
    GetClientRect(w, &all);
    FillSolid(dc, all, kFelt);
    // FeltTable sets the user data only after CreateWindowExW returns, so a first paint may be
    // plain felt; its InvalidateRect then forces a repaint that reads the new value.
    if (GetWindowLongPtrW(w, GWLP_USERDATA) != 0) {
      RECT stripe{kStripeX, 230, kStripeX + 1, 250};
      FillRect(dc, &stripe, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    // Returning 0 tells the system that WM_PAINT was handled; other messages go to default
    // handling.
    return 0;
  }
  return DefWindowProcW(w, msg, wp, lp);
}

// Handles what is queued until the table shows its paint on the probe's row:
// the felt, and at the probe's point the stripe when it has one. At most
// test::kEventWaitMs; whether it shows.
bool PumpUntilPainted(HWND w, bool stripe) {
  // A WS_POPUP window without a border has no non-client area, so window-DC coordinates match the
  // client coordinates that FeltProc painted.
  const WindowDC dc(w);
  const auto painted = [&] {
    return GetPixel(dc.Get(), kStripeX - 1, 240) == kFelt &&
           GetPixel(dc.Get(), kStripeX, 240) == (stripe ? RGB(255, 255, 255) : kFelt);
  };
  // Deadline for the wait. GetTickCount64 is used so the comparison does not wrap.
  const ULONGLONG until = GetTickCount64() + test::kEventWaitMs;
  for (;;) {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    if (painted()) return true;
    if (GetTickCount64() >= until) return false;
    // Short sleep so the poll does not spin while the system finishes painting.
    Sleep(10);
  }
}

// Registers both window classes once, at static initialisation through kClasses, before any test
// runs. The login class uses DefWindowProcW because it needs no painting of its own.
struct Windows {
  Windows() {
    WNDCLASSW felt{};
    felt.lpfnWndProc = FeltProc;
    felt.hInstance = GetModuleHandleW(nullptr);
    felt.lpszClassName = L"TsFeltTable";
    RegisterClassW(&felt);
    WNDCLASSW login{};
    login.lpfnWndProc = DefWindowProcW;
    login.hInstance = GetModuleHandleW(nullptr);
    login.lpszClassName = L"888pokerClassName";
    RegisterClassW(&login);
  }
} const kClasses;

// Creates a visible 820 by 620 table at (10, 10), with or without the stripe, and waits for it to
// show. A null window is returned as is, and the test's ASSERT catches it.
UniqueWindow FeltTable(bool stripe) {
  UniqueWindow w(CreateWindowExW(0, L"TsFeltTable", L"Oak Lane", WS_POPUP | WS_VISIBLE, 10, 10, 820, 620, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr));
  if (!w) return w;
  // The flag must be set before InvalidateRect and UpdateWindow so that the forced repaint draws,
  // or leaves out, the stripe.
  SetWindowLongPtrW(w.Get(), GWLP_USERDATA, stripe ? 1 : 0);
  InvalidateRect(w.Get(), nullptr, TRUE);
  UpdateWindow(w.Get());
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
  // The window is returned even if it was not painted in time.
  EXPECT_TRUE(PumpUntilPainted(w.Get(), stripe)) << "the table was not painted";
  return w;
}

TEST(RealMoneyWin, DollarProbeReadsTheGivenTableAndKeepsOneDC) {
  Win32RealMoneyEnv env;
  // Each call passes a different room number (12, then 83) for the same window, so the probe
  // result and the kept device context here depend only on the window handle.
  GlyphSets glyphs;
  UniqueWindow plainTable = FeltTable(false);
  UniqueWindow stripedTable = FeltTable(true);
  ASSERT_TRUE(plainTable && stripedTable);
  const HWND plain = plainTable.Get(), striped = stripedTable.Get();
  // The plain felt with no stripe reads as 0, and the env records this window as the probed one.
  EXPECT_EQ(IsRealMoneyTable("Oak", 12, ToWindowHandle(plain), env, glyphs), 0);
  EXPECT_EQ(env.ProbeWindow(), plain);
  HDC first = env.ProbeDC();
  EXPECT_EQ(IsRealMoneyTable("Oak", 83, ToWindowHandle(plain), env, glyphs), 0);
  EXPECT_EQ(env.ProbeDC(), first) << "the same window keeps its device context";
  EXPECT_EQ(IsRealMoneyTable("Oak", 12, ToWindowHandle(striped), env, glyphs), 1);
  EXPECT_EQ(env.ProbeWindow(), striped);
  // A null handle gives -1, not a money answer.
  EXPECT_EQ(IsRealMoneyTable("Oak", 12, 0, env, glyphs), -1);
  // Destroying both windows leaves plain as a stale handle, so the next probe must detect that the
  // window is gone and give -1.
  plainTable.Reset();
  stripedTable.Reset();
  EXPECT_EQ(IsRealMoneyTable("Oak", 12, ToWindowHandle(plain), env, glyphs), -1) << "a window that is gone";
}

// Writes both login names as REG_SZ under the current user's key. The byte counts include the
// terminating zero that REG_SZ needs.
void SetLoginNames(const char* real, const char* demo) {
  UniqueKey key;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "software\\pacificpoker\\poker\\init", 0, nullptr, 0, KEY_WRITE,
                            nullptr, key.Put(), nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(key.Get(), "REAL_USERNAME", 0, REG_SZ, reinterpret_cast<const BYTE*>(real), lstrlenA(real) + 1);
  RegSetValueExA(key.Get(), "DEMO_USERNAME", 0, REG_SZ, reinterpret_cast<const BYTE*>(demo), lstrlenA(demo) + 1);
}

// A login window of the registered class holds an edit control whose text is compared with the
// real-money and play-money names from the registry.
TEST(RealMoneyWin, PacificLoginWindow) {
  const UniqueWindow login(CreateWindowExW(0, L"888pokerClassName", L"Login", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                                           nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
  // The text "  bob " has outer blanks and lower case. The test expects it to match the play-money
  // name "Bob" and give 0.
  HWND name = CreateWindowExW(0, L"Edit", L"  bob ", WS_CHILD | WS_VISIBLE, 5, 5, 100, 20, login.Get(), nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  ASSERT_TRUE(login && name);
  const WindowHandle table = ToWindowHandle(login.Get());
  Win32RealMoneyEnv env;
  GlyphSets glyphs;

  SetLoginNames("Alice", "Bob");
  EXPECT_EQ(IsRealMoneyTable("Oak", 3, table, env, glyphs), 0) << "the play-money name is shown";
  SetWindowTextW(name, L"ALICE");
  EXPECT_EQ(IsRealMoneyTable("Oak", 70, table, env, glyphs), 1);
  SetWindowTextW(name, L"bob");
  // With the same name for both logins the answer is 1, so the real-money name is tried first.
  SetLoginNames("Bob", "bob");
  EXPECT_EQ(IsRealMoneyTable("Oak", 3, table, env, glyphs), 1) << "one name for both logins";
  EXPECT_EQ(IsRealMoneyTable("Oak", 3, 0, env, glyphs), -1);

  // The env built with true gives -1 for the same window and names that gave an answer above.
  Win32RealMoneyEnv watcher(true);
  SetLoginNames("Alice", "Bob");
  EXPECT_EQ(IsRealMoneyTable("Oak", 3, table, watcher, glyphs), -1);

  // Removes the key written by SetLoginNames so the next run starts without it.
  RegDeleteKeyA(HKEY_CURRENT_USER, "software\\pacificpoker\\poker\\init");
}

}  // namespace
}  // namespace ts
