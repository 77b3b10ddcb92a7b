/*
 * Adds the Tahoma files privately to the process and checks that GDI paints each simulated face
 * from its own file, judged by the chosen face name and the weight class its file declares.
 * SimTextSurface paints onto a DIB under the same check, so a substituted font shows up as a
 * failed Paint and not as wrong pixels.
 */
#include "reading/glyphs/simfonts_win.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/handles_win.h"

namespace ts {
namespace {

std::string Narrow(const wchar_t* w) {
  std::string s;
  // Characters beyond Latin-1 become '?', which is enough for comparing face names.
  for (; *w; ++w) s += static_cast<char>(*w < 0x100 ? *w : '?');
  return s;
}

UniqueFont CreateSimFont(const char* face, int pixelHeight, int weight) {
  LOGFONTA lf{};
  // A negative height asks for the character height, not the cell height, as the painting rules
  // require.
  lf.lfHeight = -pixelHeight;
  lf.lfWeight = weight;
  lf.lfCharSet = ANSI_CHARSET;
  lf.lfQuality = NONANTIALIASED_QUALITY;
  lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
  return UniqueFont(CreateFontIndirectA(&lf));
}

// The weight class the selected font's own file declares (its OS/2 table);
// 0 when it has none.
int FileWeightClass(HDC dc) {
  // The table tag is packed with its first letter in the low byte, as GetFontData takes it; offset
  // 4 of the OS/2 table holds the weight class as two big-endian bytes.
  constexpr DWORD kOs2 = 'O' | ('S' << 8) | ('/' << 16) | ('2' << 24);
  unsigned char w[2] = {};
  if (GetFontData(dc, kOs2, 4, w, 2) != 2) return 0;
  return (w[0] << 8) | w[1];
}

}  // namespace

std::string SimFontMismatch(HDC dc, const char* face, int weight) {
  wchar_t chosen[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, chosen);
  const std::string got = Narrow(chosen);
  if (lstrcmpiA(got.c_str(), face) != 0) return got.empty() ? "no font" : got;
  // A missing bold file is made up by emboldening the regular one: other
  // pixels under the same name.
  const bool boldFile = FileWeightClass(dc) >= 600;
  // A weight class of 600 or more counts as a bold file; for example, weight 700 on a file
  // declaring 400 reports "Tahoma (emboldened)".
  if (boldFile != (weight >= 600)) return got + (boldFile ? " (bold file)" : " (emboldened)");
  return "";
}

bool AddSimFontFiles() {
  static const wchar_t* const kFiles[] = {L"tahoma.ttf", L"tahomabd.ttf"};
  // Wine's data folder as seen through the Z: drive, and the Windows fonts folder.
  static const wchar_t* const kFolders[] = {L"Z:\\usr\\share\\wine\\fonts\\", L"C:\\windows\\Fonts\\"};
  // Each file is added from the first folder where it exists and is accepted; a file found in
  // neither folder is left for the check below to report.
  for (const wchar_t* file : kFiles)
    for (const wchar_t* folder : kFolders) {
      const std::wstring path = std::wstring(folder) + file;
      if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES &&
          AddFontResourceExW(path.c_str(), FR_PRIVATE, nullptr) > 0)
        break;
    }
  bool all = true;
  UniqueDC dc = CreateMemoryDC();
  for (const SimFace& f : kSimFaces) {
    // 12 pixels is only a probe size, because the check concerns face and weight.
    UniqueFont font = CreateSimFont(f.Face, 12, f.Weight);
    std::string mismatch;
    {
      SelectGuard select(dc.Get(), font.Get());
      mismatch = SimFontMismatch(dc.Get(), f.Face, f.Weight);
    }
    if (!mismatch.empty()) {
      std::fprintf(stderr, "font %s weight %d is rendered as %s (is the package fonts-wine installed?)\n",
                   f.Face, f.Weight, mismatch.c_str());
      all = false;
    }
  }
  return all;
}

SimTextSurface::SimTextSurface(int width, int height) : dib_(width, height) {}

bool SimTextSurface::Paint(const SimFont& f, const char* text, int x, int y) {
  HDC dc = dib_.DC();
  // The fill comes before the font check, so on a mismatch the surface already holds the
  // background.
  FillSolid(dc, RECT{0, 0, Width(), Height()}, f.Background);
  UniqueFont font = CreateSimFont(f.Face, f.PixelHeight, f.Weight);
  SelectGuard select(dc, font.Get());
  const std::string mismatch = SimFontMismatch(dc, f.Face, f.Weight);
  if (!mismatch.empty()) {
    std::fprintf(stderr, "font %s %d px weight %d is rendered as %s\n", f.Face, f.PixelHeight, f.Weight,
                 mismatch.c_str());
    return false;
  }
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, f.Ink);
  TextOutA(dc, x, y, text, lstrlenA(text));
  // Flushes batched GDI drawing so the DIB's bits hold the text before At() reads them.
  GdiFlush();
  return true;
}

}  // namespace ts
