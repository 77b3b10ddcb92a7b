// Proves the Windows test path end to end: a real window, painted, read back.
#include <windows.h>
#include <gtest/gtest.h>

TEST(Harness, WindowPixelReadBack) {
  HWND w = CreateWindowExW(0, L"STATIC", L"harness", WS_POPUP | WS_VISIBLE, 10, 10, 50, 40,
                           nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(w, nullptr);
  HDC dc = GetDC(w);
  RECT r{0, 0, 50, 40};
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(dc, &r, red);
  DeleteObject(red);
  EXPECT_EQ(GetPixel(dc, 5, 5), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 500, 500), CLR_INVALID);
  ReleaseDC(w, dc);
  DestroyWindow(w);
}
