#pragma once
// Renders text as the simulated client paints it (GDI, never antialiased),
// black on white, for the template generator and its round-trip test.
#include <string>

#include "reading/glyphs/glyph_templates.h"
#include "reading/core/pixel_source.h"

namespace ts {

// The rendering of `text` with the font. A whole-cell font renders the
// Pacific rank slice the client paints across the text (simfonts.h); any
// other font an image with a blank margin around the text. False when the font cannot be made or GDI
// would draw it in another font than the one asked for (SimFontMismatch:
// another face, or an emboldened regular one); chosenFace then names it.
bool RenderGlyphText(const GlyphFontData& font, const std::string& text, MemoryImage& out,
                     std::string* chosenFace = nullptr);

// The rectangle a reader reads over such a rendering: the whole image.
inline void RenderedRect(const MemoryImage& img, int& l, int& t, int& r, int& b) {
  l = 0;
  t = 0;
  r = img.Width() - 1;
  b = img.Height() - 1;
}

}  // namespace ts
