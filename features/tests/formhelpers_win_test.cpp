// Form helpers against real windows: the region read back, topmost, the
// smoothing settings of the prefix.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/forms_win.h"
#include "platform/handles_win.h"
#include <winspool.h>

#include "features/formhelpers_win.h"

namespace ts {
namespace {

bool InRegion(HWND w, int x, int y) {
  UniqueRegion r(CreateRectRgn(0, 0, 0, 0));
  const int kind = GetWindowRgn(w, r.Get());
  return kind != ERROR && PtInRegion(r.Get(), x, y);
}

TEST(ApplyFormTransparency, BorderlessFormKeepsExactlyItsControls) {
  Form f;
  f.Create({.title = "TsRegionTest", .border = BorderStyle::kNone, .left = 50, .top = 50,
            .width = 300, .height = 120, .scale = ScaleMode::kPixels});
  Label label;
  label.Create(f, {.left = 10, .top = 10, .width = 60, .height = 20, .caption = "label"});
  PictureBox pic;
  pic.Create(f, {.left = 100, .top = 30, .width = 40, .height = 50});
  PictureBox parked;
  parked.Create(f, {.left = 10000, .top = 0, .width = 40, .height = 40});
  CheckBox check;  // not one of the kinds that count
  check.Create(f, {.left = 200, .top = 10, .width = 80, .height = 20, .caption = "x"});
  Frame frame;
  frame.Create(f, {.left = 200, .top = 60, .width = 80, .height = 50});
  Label inner;  // inside the frame: covered by it, or not at all
  inner.Create(frame, {.left = 5, .top = 20, .width = 30, .height = 20});
  f.Show();
  ApplyFormTransparency(f);

  const struct {
    int x, y;
    bool in;
  } points[] = {
      {10, 10, true},  {69, 29, true},  {70, 29, false}, {69, 30, false},  // label edges
      {100, 30, true}, {139, 79, true}, {140, 50, false},                  // picture box
      {5, 5, false},   {250, 20, false}, {240, 100, false}, {299, 119, false},
  };
  for (const auto& p : points) EXPECT_EQ(InRegion(f.Hwnd(), p.x, p.y), p.in) << p.x << "," << p.y;

  // A hidden picture box moved back in shows again after the next cut.
  parked.Move(150, 90, 20, 20);
  parked.SetVisible(false);
  ApplyFormTransparency(f);
  EXPECT_TRUE(InRegion(f.Hwnd(), 155, 95));
  f.Unload();
}

TEST(ApplyFormTransparency, FramedTwipsFormKeepsFrameAndTitle) {
  Form f;
  f.Create({.title = "TsRegionFramed", .border = BorderStyle::kFixedSingle, .left = 60, .top = 60,
            .width = 300, .height = 200, .scale = ScaleMode::kTwips});
  Label label;
  const int tpp = TwipsPerPixelX();
  label.Create(f, {.left = 20.0 * tpp, .top = 20.0 * tpp, .width = 40.0 * tpp, .height = 10.0 * tpp});
  f.Show();
  ApplyFormTransparency(f);
  const int b = (f.Width() - f.ClientWidthPx()) / 2;
  const int t = f.Height() - b - f.ClientHeightPx();
  EXPECT_GT(t, b);
  EXPECT_TRUE(InRegion(f.Hwnd(), 150, t / 2));           // title bar
  EXPECT_TRUE(InRegion(f.Hwnd(), 0, 100));               // left frame
  EXPECT_TRUE(InRegion(f.Hwnd(), b + 25, t + 25));       // label
  EXPECT_FALSE(InRegion(f.Hwnd(), b + 100, t + 100));    // empty client area

  // Minimised: the region stays as it was.
  ShowWindow(f.Hwnd(), SW_MINIMIZE);
  label.Move(100.0 * tpp, 100.0 * tpp, 10.0 * tpp, 10.0 * tpp);
  ApplyFormTransparency(f);
  ShowWindow(f.Hwnd(), SW_RESTORE);
  EXPECT_TRUE(InRegion(f.Hwnd(), b + 25, t + 25));
  EXPECT_FALSE(InRegion(f.Hwnd(), b + 105, t + 105));
  f.Unload();
}

TEST(SetFormOnTop, SetsAndReleasesWithoutMoving) {
  Form f;
  f.Create({.title = "TsTopmost", .border = BorderStyle::kNone, .left = 70, .top = 80, .width = 50, .height = 40});
  f.Show();
  auto topmost = [&] { return (GetWindowLongW(f.Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
  // The desktop is shared with other test programs that move windows in the
  // z-order; a few tries keep their interference out of this check.
  bool on = false;
  for (int attempt = 0; attempt < 3 && !on; ++attempt) {
    SetFormOnTop(f, true);
    on = topmost();
    if (!on) Sleep(100);
  }
  EXPECT_TRUE(on);
  EXPECT_EQ(f.Left(), 70);
  EXPECT_EQ(f.Top(), 80);
  EXPECT_EQ(f.Width(), 50);
  SetFormOnTop(f, false);
  EXPECT_FALSE(topmost());
  f.Unload();
}

TEST(GetFontSmoothingType, FollowsTheDesktopSetting) {
  BOOL oldOn = FALSE;
  UINT oldType = 0;
  SystemParametersInfoW(SPI_GETFONTSMOOTHING, 0, &oldOn, 0);
  SystemParametersInfoW(SPI_GETFONTSMOOTHINGTYPE, 0, &oldType, 0);
  struct {
    BOOL on;
    UINT type;
    int16_t expected;
  } cases[] = {
      {FALSE, FE_FONTSMOOTHINGCLEARTYPE, 0},
      {TRUE, FE_FONTSMOOTHINGSTANDARD, 1},
      {TRUE, FE_FONTSMOOTHINGCLEARTYPE, 2},
  };
  for (const auto& c : cases) {
    SystemParametersInfoW(SPI_SETFONTSMOOTHINGTYPE, 0, reinterpret_cast<void*>(static_cast<UINT_PTR>(c.type)), 0);
    SystemParametersInfoW(SPI_SETFONTSMOOTHING, static_cast<UINT>(c.on), nullptr, 0);
    EXPECT_EQ(GetFontSmoothingType(), c.expected) << c.on << " " << c.type;
  }
  SystemParametersInfoW(SPI_SETFONTSMOOTHINGTYPE, 0, reinterpret_cast<void*>(static_cast<UINT_PTR>(oldType)), 0);
  SystemParametersInfoW(SPI_SETFONTSMOOTHING, static_cast<UINT>(oldOn), nullptr, 0);
}

TEST(IsFontInstalled, FalseWithoutAPrinter) {
  // The test prefix has no printer: the list cannot be read, even for a font
  // the screen has.
  DWORD size = 0;
  GetDefaultPrinterW(nullptr, &size);
  if (size != 0) GTEST_SKIP() << "a default printer is set up here";
  EXPECT_FALSE(IsFontInstalled("Tahoma"));
  EXPECT_FALSE(IsFontInstalled("wingdings 2"));
}

}  // namespace
}  // namespace ts
