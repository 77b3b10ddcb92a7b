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

}  // namespace ts
