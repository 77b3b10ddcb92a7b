// Reads a window painted by another process: single pixels through the table
// pixel reader, a capture, and glyphs.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "reading/core/captured_area.h"
#include "reading/core/pixels_win.h"
#include "reading/glyphs/ocr_win.h"
#include "reading/reading_context.h"
#include "reading/core/rooms.h"
#include "reading/core/table_pixels.h"
#include "platform/handles_win.h"
#include "platform/tests/event_wait.h"

namespace ts {
namespace {

class PainterWindow : public ::testing::Test {
 protected:
  PROCESS_INFORMATION pi{};
  HWND window = nullptr;
  WindowDC windowDC;
  HDC dc = nullptr;  // windowDC's
  OwnedProcessInfo painter;  // pi's handles

  void SetUp() override {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring exe(path);
    exe = exe.substr(0, exe.find_last_of(L"\\/") + 1) + L"reading_test_painter.exe";
    std::wstring title = L"ts painter " + std::to_wstring(GetCurrentProcessId());
    std::wstring cmd = L"\"" + exe + L"\" " + title;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    ASSERT_TRUE(CreateProcessW(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    painter = OwnedProcessInfo(pi);
    // The wait stops early when the painter has ended: its window will not come.
    const ULONGLONG shownBy = GetTickCount64() + test::kEventWaitMs;
    while (!window && GetTickCount64() < shownBy && WaitForSingleObject(pi.hProcess, 50) == WAIT_TIMEOUT)
      window = FindWindowW(L"TsTestPainter", title.c_str());
    ASSERT_NE(window, nullptr) << "the painter's window did not show";
    // Wait until the painter has painted (its first pixel shows the felt).
    windowDC = WindowDC(window);
    dc = windowDC.Get();
    const ULONGLONG paintedBy = GetTickCount64() + test::kEventWaitMs;
    bool painted = false;
    while (!(painted = GetPixel(dc, 15, 15) == RGB(255, 0, 0)) && GetTickCount64() < paintedBy) Sleep(50);
    ASSERT_TRUE(painted) << "the painter did not paint";
  }
  void TearDown() override {
    windowDC.Reset();
    if (window) PostMessageW(window, WM_CLOSE, 0, 0);
    if (pi.hProcess) {
      // Once asked to close, the painter ends by itself; the next test of this
      // process must not find its window, which has the same title, still
      // there. One whose window never showed was not asked, so it gets only a
      // short while.
      WaitForSingleObject(pi.hProcess, window ? test::kEventWaitMs : 5000);
      painter = OwnedProcessInfo();
    }
  }
};

TEST_F(PainterWindow, ReadTablePixelThroughTheFrameOffset) {
  DcPixelSource source(dc);
  ReadingContext ctx;
  TablePixels& reader = ctx.Reader;
  reader.TableDC = &source;
  ctx.Room.RoomId = 69;  // no frame offset
  EXPECT_EQ(reader.ReadTablePixel(15, 15), MakeRGB(255, 0, 0));
  EXPECT_EQ(reader.ReadTablePixel(199, 149), MakeRGB(0, 0, 255));
  EXPECT_EQ(reader.ReadTablePixel(100, 100), MakeRGB(32, 64, 32));
  EXPECT_FALSE(reader.PixelReadFailed);
  ctx.Room.RoomId = 0;  // (-3, -29)
  EXPECT_EQ(reader.ReadTablePixel(18, 44), MakeRGB(255, 0, 0));
  // Outside the window: unreadable, and the table is marked so.
  EXPECT_EQ(reader.ReadTablePixel(1000, 1000), kUnreadable);
  EXPECT_TRUE(reader.PixelReadFailed);
  ctx.Room.RoomId = 69;
  EXPECT_EQ(reader.ReadTablePixel(200, 150), kUnreadable);
  EXPECT_EQ(reader.ReadTablePixel(-1, 5), kUnreadable);
}

TEST_F(PainterWindow, CaptureIsBottomUpAndReleasesItsObjects) {
  const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  CaptureArray a;
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(CopyBitsToArray(10, 10, 8, 2, a, dc));
  EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before);
  EXPECT_EQ(a.Bytes.size(), 48u);
  EXPECT_EQ(a.At(2, 0, 1), 255);  // top-left, red
  EXPECT_EQ(a.At(1, 0, 1), 0);
  // An odd width is stored by the real stride.
  ASSERT_TRUE(CopyBitsToArray(195, 145, 5, 5, a, dc));
  EXPECT_EQ(a.Stride, 16);
  EXPECT_EQ(a.At(0, 4, 0), 255);  // the bottom-right pixel is blue
  EXPECT_EQ(a.At(2, 4, 0), 0);
  EXPECT_FALSE(CopyBitsToArray(0, 0, 8, 2, a, nullptr));
}

// A capture answers as the points read one by one would, with another window
// over a part of the table: where the device context's visible region leaves
// out the covered part (Windows: its points read as unreadable there, while
// a block copy shows the cover), the rectangle is not wholly readable and a
// capture of it serves nothing; where it does not (Wine reads the window's
// own pixels either way), the captured pixels are the points' own.
TEST_F(PainterWindow, ACaptureOverACoveredPartAnswersAsOneByOne) {
  DcPixelSource source(dc);
  EXPECT_TRUE(source.WhollyReadable(0, 0, 40, 40));
  EXPECT_FALSE(source.WhollyReadable(-5, 0, 10, 10));  // beyond the window
  POINT at{50, 50};
  ASSERT_TRUE(ClientToScreen(window, &at));
  const UniqueWindow cover(CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"STATIC", L"",
                                           WS_POPUP | WS_VISIBLE, at.x, at.y, 30, 30, nullptr, nullptr,
                                           GetModuleHandleW(nullptr), nullptr));
  ASSERT_TRUE(cover);
  EXPECT_TRUE(source.WhollyReadable(81, 0, 50, 100));  // beside the cover
  RECT client{};
  GetClientRect(window, &client);
  CapturedArea area(source, client.right, client.bottom);
  area.Open(30, 30, 90, 90);
  for (int32_t y = 30; y <= 90; y += 5)
    for (int32_t x = 30; x <= 90; x += 5) ASSERT_EQ(area.Pixel(x, y), source.Pixel(x, y)) << x << "," << y;
  // The readable parts, asked at once, agree with the rectangles' own
  // answers; one capture of them answers every point as the window.
  std::vector<SurfaceRect> parts;
  ASSERT_TRUE(source.ReadableParts(20, 20, 100, 100, parts));
  EXPECT_FALSE(parts.empty());
  const auto inParts = [&parts](const SurfaceRect& r) {
    int64_t covered = 0;
    for (const SurfaceRect& p : parts) {
      const int64_t w = std::min(p.X + p.Width, r.X + r.Width) - std::max(p.X, r.X);
      const int64_t h = std::min(p.Y + p.Height, r.Y + r.Height) - std::max(p.Y, r.Y);
      if (w > 0 && h > 0) covered += w * h;
    }
    return covered == int64_t{r.Width} * r.Height;
  };
  const SurfaceRect rects[] = {{20, 20, 10, 10}, {40, 40, 20, 20}, {55, 55, 10, 10}, {81, 20, 30, 90}, {20, 85, 90, 5}};
  for (const SurfaceRect& r : rects)
    EXPECT_EQ(inParts(r), source.WhollyReadable(r.X, r.Y, r.Width, r.Height)) << r.X << "," << r.Y;
  CapturedArea once(source, client.right, client.bottom);
  ASSERT_TRUE(once.OpenReadable(20, 20, 119, 119));
  for (int32_t y = 20; y < 120; y += 3)
    for (int32_t x = 20; x < 120; x += 3) ASSERT_EQ(once.Pixel(x, y), source.Pixel(x, y)) << x << "," << y;
}

TEST_F(PainterWindow, GlyphsOfAnotherProcessWindow) {
  GlyphSets sets;
  GlyphTemplate bar;
  ASSERT_TRUE(ParseGlyphRecord("ZI,F0,0,0,0,0,0,0,0,0,0,0,0,0", 99, bar));
  sets.AmountGlyphs = {bar};
  OcrEnv env;
  env.Sets = &sets;
  env.RoomId = 0;
  // Two white bars on the felt: mode 1 (pure white ink).
  EXPECT_EQ(OcrReadText(dc, 36, 36, 52, 52, 0, 1, 0, false, env), "II");
  // Mode 0 against the edge columns' felt grey.
  EXPECT_EQ(OcrReadText(dc, 36, 36, 52, 52, 0, 0, 10, false, env), "II");
  EXPECT_EQ(OcrReadText(dc, 60, 60, 80, 80, 0, 1, 0, false, env), "$0");
  EXPECT_EQ(OcrReadText(nullptr, 36, 36, 52, 52, 0, 1, 0, false, env), "");
}

}  // namespace
}  // namespace ts
