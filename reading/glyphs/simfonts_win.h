#pragma once
// The simulated client's fonts on Windows: making their faces available to
// this process, and a surface to paint text on with them.
#include <windows.h>

#include <cstdint>
#include <string>

#include "platform/dib_win.h"
#include "reading/glyphs/simfonts.h"

namespace ts {

// Makes the simulated client's font faces available to this process and
// checks that each of them resolves to its own font file.
//
// Wine ships Tahoma (regular and bold) as files of its data folder (package
// fonts-wine). A prefix does not always list them, and GDI then quietly
// substitutes another face; without the bold file it would embolden the
// regular one. Every program that paints or renders with the fonts of
// simfonts.h (tools/tablesim, the generators, the tests that paint text)
// calls this once at start; it adds the files privately to the process.
// True when every face of kSimFaces then resolves to itself; otherwise each
// face that does not is named on standard error.
bool AddSimFontFiles();

// Empty when the font selected into the device context is the face and
// weight asked for, drawn from its own file; otherwise what GDI chose
// instead ("Liberation Sans", "Tahoma (emboldened)").
std::string SimFontMismatch(HDC dc, const char* face, int weight);

// A top-down 32-bit memory surface that text is painted on by the painting
// rules of simfonts.h, for the programs and tests that read back what the
// simulated client paints.
class SimTextSurface {
 public:
  SimTextSurface(int width, int height);
  SimTextSurface(const SimTextSurface&) = delete;
  SimTextSurface& operator=(const SimTextSurface&) = delete;

  // Fills the whole surface with the font's background and paints the text
  // in its ink with its top-left at (x, y). False, with nothing painted and
  // the reason on standard error, when GDI would paint it in another font.
  [[nodiscard]] bool Paint(const SimFont& font, const char* text, int x = 4, int y = 4);

  int Width() const { return dib_.Width(); }
  int Height() const { return dib_.Height(); }
  HDC DC() const { return dib_.DC(); }
  // The pixel at (x, y) as 0x00RRGGBB (the DIB's byte order).
  uint32_t At(int x, int y) const { return dib_.At(x, y); }
  // A font colour (0x00BBGGRR) as At() returns it.
  static uint32_t DibColour(uint32_t colour) {
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
  }

 private:
  DibCanvas dib_;
};

}  // namespace ts
