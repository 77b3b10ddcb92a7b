/*
 * Wraps the device context in a DcPixelSource and hands it to the surface-independent reader, so
 * both entry points share one recogniser.
 */
#include "reading/glyphs/ocr_win.h"

#include "reading/core/pixels_win.h"

namespace ts {

std::string OcrReadText(HDC hDC, int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t fontSet,
                        uint8_t mode, int16_t threshold, bool columnRead, const OcrEnv& env) {
  const DcPixelSource source(hDC);
  return OcrReadText(source, left, top, right, bottom, fontSet, mode, threshold, columnRead, env);
}

}  // namespace ts
