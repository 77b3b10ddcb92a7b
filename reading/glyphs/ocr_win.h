#pragma once
// Glyph recognition over a device context (as a rule TableDC).
#include <windows.h>

#include "reading/glyphs/ocr.h"

namespace ts {

std::string OcrReadText(HDC hDC, int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t fontSet,
                        uint8_t mode, int16_t threshold, bool columnRead, const OcrEnv& env = {});

}  // namespace ts
