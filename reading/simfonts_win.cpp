/*
 * Registers the Tahoma files with GDI for this process and checks that each face and weight GDI
 * then selects is really that font. It also paints text into a top-down 32-bit memory bitmap whose
 * pixels can be read directly. SimFontMismatch is the shared check: AddSimFontFiles runs it once
 * for each entry of kSimFaces, and SimTextSurface::Paint runs it before each TextOut, painting
 * only background when it fails.
 */
#include "reading/simfonts_win.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace ts {
namespace {

std::string Narrow(const wchar_t* w) {
  std::string s;
  // Keeps UTF-16 units below 0x100 and turns any other into '?', enough to compare the chosen face
  // with an ASCII name.
  for (; *w; ++w) s += static_cast<char>(*w < 0x100 ? *w : '?');
  return s;
}

HFONT CreateSimFont(const char* face, int pixelHeight, int weight) {
  LOGFONTA lf{};
  // A negative height asks GDI for the character height, not the cell height.
  lf.lfHeight = -pixelHeight;
  lf.lfWeight = weight;
  lf.lfCharSet = ANSI_CHARSET;
  lf.lfQuality = NONANTIALIASED_QUALITY;
  lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
  return CreateFontIndirectA(&lf);
}

// The weight class the selected font's own file declares (its OS/2 table);
// 0 when it has none.
int FileWeightClass(HDC dc) {
  // GetFontData takes the table tag with its first character in the low byte.
  constexpr DWORD kOs2 = 'O' | ('S' << 8) | ('/' << 16) | ('2' << 24);
  unsigned char w[2] = {};
  // The OS/2 table's weight class sits at offset 4, stored big-endian like all font table values,
  // hence the high byte first.
  if (GetFontData(dc, kOs2, 4, w, 2) != 2) return 0;
  return (w[0] << 8) | w[1];
}

}  // namespace

std::string SimFontMismatch(HDC dc, const char* face, int weight) {
  wchar_t chosen[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, chosen);
  const std::string got = Narrow(chosen);
  // When the face is absent GDI selects another one, and that name, or "no font", is returned.
  if (lstrcmpiA(got.c_str(), face) != 0) return got.empty() ? "no font" : got;
  // A missing bold file is made up by emboldening the regular one: other
  // pixels under the same name.
  const bool boldFile = FileWeightClass(dc) >= 600;
  // 600 splits bold from regular on both sides; a file without an OS/2 table reads as 0 and counts
  // as regular.
  if (boldFile != (weight >= 600)) return got + (boldFile ? " (bold file)" : " (emboldened)");
  return "";
}

bool AddSimFontFiles() {
  static const wchar_t* const kFiles[] = {L"tahoma.ttf", L"tahomabd.ttf"};
  // Wine's data folder as seen through the Z: drive, and the Windows fonts folder.
  static const wchar_t* const kFolders[] = {L"Z:\\usr\\share\\wine\\fonts\\", L"C:\\windows\\Fonts\\"};
  for (const wchar_t* file : kFiles)
    for (const wchar_t* folder : kFolders) {
      const std::wstring path = std::wstring(folder) + file;
      // Each file stops at the first folder where it exists and registers; FR_PRIVATE keeps it to
      // this process, and a file found nowhere is left to the check below.
      if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES &&
          AddFontResourceExW(path.c_str(), FR_PRIVATE, nullptr) > 0)
        break;
    }
  bool all = true;
  HDC dc = CreateCompatibleDC(nullptr);
  for (const SimFace& f : kSimFaces) {
    // 12 px is only a probe: the check looks at face and file, not height.
    HFONT font = CreateSimFont(f.Face, 12, f.Weight);
    HGDIOBJ old = SelectObject(dc, font);
    const std::string mismatch = SimFontMismatch(dc, f.Face, f.Weight);
    SelectObject(dc, old);
    DeleteObject(font);
    // Every face is checked and reported before returning, not only the first that fails.
    if (!mismatch.empty()) {
      std::fprintf(stderr, "font %s weight %d is rendered as %s (is the package fonts-wine installed?)\n",
                   f.Face, f.Weight, mismatch.c_str());
      all = false;
    }
  }
  DeleteDC(dc);
  return all;
}

SimTextSurface::SimTextSurface(int width, int height) : width_(width), height_(height) {
  dc_ = CreateCompatibleDC(nullptr);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = width;
  // A negative height makes row 0 the top, so bits_ runs row by row from the top-left.
  bi.bmiHeader.biHeight = -height;  // top-down
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* p = nullptr;
  bmp_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, &p, nullptr, 0);
  bits_ = static_cast<const uint32_t*>(p);
  // oldBmp_ lets the destructor deselect bmp_ before deleting it, since GDI will not delete an
  // object still selected.
  oldBmp_ = SelectObject(dc_, bmp_);
}

SimTextSurface::~SimTextSurface() {
  SelectObject(dc_, oldBmp_);
  DeleteObject(bmp_);
  DeleteDC(dc_);
}

bool SimTextSurface::Paint(const SimFont& f, const char* text, int x, int y) {
  HBRUSH bg = CreateSolidBrush(f.Background);
  RECT all{0, 0, width_, height_};
  // The whole surface is refilled on each call, so no earlier text remains.
  FillRect(dc_, &all, bg);
  DeleteObject(bg);
  HFONT font = CreateSimFont(f.Face, f.PixelHeight, f.Weight);
  HGDIOBJ oldFont = SelectObject(dc_, font);
  const std::string mismatch = SimFontMismatch(dc_, f.Face, f.Weight);
  if (mismatch.empty()) {
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, f.Ink);
    TextOutA(dc_, x, y, text, lstrlenA(text));
    // Flushes GDI's batched drawing so bits_ holds the text before it is read.
    GdiFlush();
  } else {
    std::fprintf(stderr, "font %s %d px weight %d is rendered as %s\n", f.Face, f.PixelHeight, f.Weight,
                 mismatch.c_str());
  }
  SelectObject(dc_, oldFont);
  DeleteObject(font);
  // False when a mismatch left the surface as background only.
  return mismatch.empty();
}

}  // namespace ts
