#include <windows.h>

#include "engine/system_seams.h"

namespace ts {

Tick SystemClock::GetTickCount() { return ::GetTickCount(); }

char SystemDecimalSeparator() {
  wchar_t buf[8] = {};
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buf, 8) <= 0) return '.';
  // Separators are ASCII in every locale we know of; anything else falls back.
  return (buf[0] > 0 && buf[0] < 0x80) ? static_cast<char>(buf[0]) : '.';
}

}  // namespace ts
