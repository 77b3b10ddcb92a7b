#include "reading/simfonts_win.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace ts {
namespace {

bool FaceAvailable(const wchar_t* face, std::wstring* got = nullptr) {
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT f = CreateFontW(-12, 0, 0, 0, 400, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
  HGDIOBJ old = SelectObject(dc, f);
  wchar_t chosen[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, chosen);
  SelectObject(dc, old);
  DeleteObject(f);
  DeleteDC(dc);
  if (got) *got = chosen;
  return lstrcmpiW(chosen, face) == 0;
}

}  // namespace

bool AddSimFontFiles() {
  static const wchar_t* const kFiles[] = {L"tahoma.ttf", L"tahomabd.ttf"};
  // Wine's data folder as seen through the Z: drive, and the Windows fonts folder.
  static const wchar_t* const kFolders[] = {L"Z:\\usr\\share\\wine\\fonts\\", L"C:\\windows\\Fonts\\"};
  for (const wchar_t* file : kFiles)
    for (const wchar_t* folder : kFolders) {
      const std::wstring path = std::wstring(folder) + file;
      if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES &&
          AddFontResourceExW(path.c_str(), FR_PRIVATE, nullptr) > 0)
        break;
    }
  bool all = true;
  for (const wchar_t* face : {L"Tahoma"}) {
    std::wstring got;
    if (!FaceAvailable(face, &got)) {
      fwprintf(stderr, L"font %ls is rendered as %ls\n", face, got.c_str());
      all = false;
    }
  }
  return all;
}

SimTextSurface::SimTextSurface(int width, int height) : width_(width), height_(height) {
  dc_ = CreateCompatibleDC(nullptr);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = -height;  // top-down
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* p = nullptr;
  bmp_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, &p, nullptr, 0);
  bits_ = static_cast<const uint32_t*>(p);
  oldBmp_ = SelectObject(dc_, bmp_);
}

SimTextSurface::~SimTextSurface() {
  SelectObject(dc_, oldBmp_);
  DeleteObject(bmp_);
  DeleteDC(dc_);
}

void SimTextSurface::Paint(const SimFont& f, const char* text, int x, int y) {
  HBRUSH bg = CreateSolidBrush(f.Background);
  RECT all{0, 0, width_, height_};
  FillRect(dc_, &all, bg);
  DeleteObject(bg);
  LOGFONTA lf{};
  lf.lfHeight = -f.PixelHeight;
  lf.lfWeight = f.Weight;
  lf.lfCharSet = ANSI_CHARSET;
  lf.lfQuality = NONANTIALIASED_QUALITY;
  lstrcpynA(lf.lfFaceName, f.Face, LF_FACESIZE);
  HFONT font = CreateFontIndirectA(&lf);
  HGDIOBJ oldFont = SelectObject(dc_, font);
  SetBkMode(dc_, TRANSPARENT);
  SetTextColor(dc_, f.Ink);
  TextOutA(dc_, x, y, text, lstrlenA(text));
  GdiFlush();
  SelectObject(dc_, oldFont);
  DeleteObject(font);
}

}  // namespace ts
