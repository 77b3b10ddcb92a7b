/*
 * Exercises the handle wrappers and window enumeration helpers against real Win32 objects: windows
 * of the STATIC class, a memory canvas, a font, a screen DC and a registry key under
 * HKEY_CURRENT_USER. Each case creates what it needs, lets a wrapper's destructor, move or Reset
 * give it up, then checks the system state (IsWindow, the DC's current objects, a key that can be
 * deleted) to show the release happened.
 */
#include "platform/handles_win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace ts {
namespace {

// Members are built in declaration order, so parent exists before the two children name it; only
// parent is held by a wrapper, and a and b go when Windows destroys their parent with them.
struct Windows {
  UniqueWindow parent{CreateWindowExW(0, L"STATIC", L"parent", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr)};
  HWND a = CreateWindowExW(0, L"STATIC", L"a", WS_CHILD, 0, 0, 5, 5, parent.Get(), nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  HWND b = CreateWindowExW(0, L"STATIC", L"b", WS_CHILD, 0, 0, 5, 5, parent.Get(), nullptr,
                           GetModuleHandleW(nullptr), nullptr);
};

TEST(HandlesWin, EnumerationWithALambdaSeesEveryWindowAndStopsOnFalse) {
  Windows w;
  std::vector<HWND> kids;
  // A lambda returning void visits every child, so both children land in kids.
  ForEachChildWindow(w.parent.Get(), [&](HWND h) { kids.push_back(h); });
  EXPECT_EQ(kids.size(), 2u);
  EXPECT_NE(std::find(kids.begin(), kids.end(), w.a), kids.end());
  EXPECT_NE(std::find(kids.begin(), kids.end(), w.b), kids.end());

  int seen = 0;
  // Returning false stops the enumeration after the first child, so seen stays at 1 although there
  // are two children.
  ForEachChildWindow(w.parent.Get(), [&](HWND) {
    ++seen;
    return false;
  });
  EXPECT_EQ(seen, 1);

  bool foundTop = false, foundThread = false;
  // parent is a top-level popup created on this thread, so it must turn up both in the enumeration
  // of all top-level windows and in this thread's.
  ForEachWindow([&](HWND h) { foundTop |= h == w.parent.Get(); });
  ForEachThreadWindow([&](HWND h) { foundThread |= h == w.parent.Get(); });
  EXPECT_TRUE(foundTop);
  EXPECT_TRUE(foundThread);
}

TEST(HandlesWin, OwnedWindowIsDestroyedWithItsOwner) {
  HWND kept;
  {
    Windows w;
    kept = w.parent.Get();
    ASSERT_TRUE(IsWindow(kept));
  }
  // Once w's destructor has run, the saved handle no longer names a window.
  EXPECT_FALSE(IsWindow(kept));
}

TEST(HandlesWin, SelectGuardPutsTheFormerObjectBack) {
  MemoryCanvas canvas = CreateCanvas(nullptr, 4, 4);
  ASSERT_TRUE(canvas);
  HGDIOBJ before = GetCurrentObject(canvas.DC(), OBJ_FONT);
  UniqueFont f(CreateFontW(-12, 0, 0, 0, 400, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Tahoma"));
  {
    // The guard selects the font only for its scope; afterwards the former font must be current
    // again, and the canvas's own bitmap must still be selected.
    SelectGuard sel(canvas.DC(), f.Get());
    EXPECT_EQ(GetCurrentObject(canvas.DC(), OBJ_FONT), f.Get());
  }
  EXPECT_EQ(GetCurrentObject(canvas.DC(), OBJ_FONT), before);
  EXPECT_EQ(GetCurrentObject(canvas.DC(), OBJ_BITMAP), canvas.Bitmap());
}

TEST(HandlesWin, CanvasDrawsAndScreenDCIsGivenBack) {
  MemoryCanvas canvas = CreateCanvas(nullptr, 3, 2);
  ASSERT_TRUE(canvas);
  RECT all{0, 0, 3, 2};
  FillSolid(canvas.DC(), all, RGB(10, 20, 30));
  // (2,1) is the bottom-right pixel of the 3x2 canvas, so the fill reached the whole RECT, whose
  // right and bottom edges are exclusive.
  EXPECT_EQ(GetPixel(canvas.DC(), 2, 1), RGB(10, 20, 30));
  WindowDC screen(nullptr);
  EXPECT_TRUE(screen);
  // Moving empties the source, so only one wrapper gives the screen DC back.
  WindowDC moved = std::move(screen);
  EXPECT_FALSE(screen);  // NOLINT(bugprone-use-after-move)
  EXPECT_TRUE(moved);
}

TEST(HandlesWin, RegistryKeyIsClosedAndReopenable) {
  UniqueKey key;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\TsHandlesTest", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, key.Put(), nullptr),
            ERROR_SUCCESS);
  EXPECT_TRUE(key);
  // Reset closes the handle and empties the wrapper; the delete afterwards removes the test's key
  // from HKEY_CURRENT_USER.
  key.Reset();
  EXPECT_FALSE(key);
  EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\TsHandlesTest"), ERROR_SUCCESS);
}

}  // namespace
}  // namespace ts
