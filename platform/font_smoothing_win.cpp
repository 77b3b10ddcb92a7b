/*
 * Maps the two system font smoothing queries onto the 0, 1 and 2 codes declared in the header.
 */
#include "platform/font_smoothing_win.h"

#include <windows.h>

namespace ts {

int16_t GetFontSmoothingType() {
  BOOL on = FALSE;
  if (!SystemParametersInfoW(SPI_GETFONTSMOOTHING, 0, &on, 0) || !on) return 0;
  UINT type = 0;
  if (SystemParametersInfoW(SPI_GETFONTSMOOTHINGTYPE, 0, &type, 0) && type == FE_FONTSMOOTHINGCLEARTYPE)
    return 2;
  return 1;
}

}  // namespace ts
