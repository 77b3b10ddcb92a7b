#include "reading/simfonts_win.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/handles_win.h"

namespace ts {
namespace {

bool FaceAvailable(const wchar_t* face, std::wstring* got = nullptr) {
  UniqueDC dc = CreateMemoryDC();
  UniqueFont f(CreateFontW(-12, 0, 0, 0, 400, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face));
  wchar_t chosen[LF_FACESIZE] = {};
  {
    SelectGuard select(dc.Get(), f.Get());
    GetTextFaceW(dc.Get(), LF_FACESIZE, chosen);
  }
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

SimTextSurface::SimTextSurface(int width, int height) : dib_(width, height) {}

void SimTextSurface::Paint(const SimFont& f, const char* text, int x, int y) {
  HDC dc = dib_.DC();
  FillSolid(dc, RECT{0, 0, Width(), Height()}, f.Background);
  LOGFONTA lf{};
  lf.lfHeight = -f.PixelHeight;
  lf.lfWeight = f.Weight;
  lf.lfCharSet = ANSI_CHARSET;
  lf.lfQuality = NONANTIALIASED_QUALITY;
  lstrcpynA(lf.lfFaceName, f.Face, LF_FACESIZE);
  UniqueFont font(CreateFontIndirectA(&lf));
  SelectGuard select(dc, font.Get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, f.Ink);
  TextOutA(dc, x, y, text, lstrlenA(text));
  GdiFlush();
}

}  // namespace ts
