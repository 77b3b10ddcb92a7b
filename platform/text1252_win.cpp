/*
 * Converts between code page 1252 bytes and UTF-16 with the Win32 conversion calls, each sizing
 * its result with a first call and filling it with a second, and reads a window's title as 1252
 * text.
 */
#include "platform/text1252_win.h"

#include <windows.h>

namespace ts {

std::wstring Widen1252(std::string_view s) {
  // Empty input returns at once, since the conversion calls fail on a zero length.
  if (s.empty()) return {};
  int n = MultiByteToWideChar(1252, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring w(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(1252, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
  return w;
}

std::string Narrow1252(std::wstring_view s) {
  if (s.empty()) return {};
  // Characters that have no 1252 form are written as ?.
  int n = WideCharToMultiByte(1252, 0, s.data(), static_cast<int>(s.size()), nullptr, 0, "?",
                              nullptr);
  std::string a(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(1252, 0, s.data(), static_cast<int>(s.size()), a.data(), n, "?", nullptr);
  return a;
}

std::string WindowText1252(HWND w) {
  const int n = GetWindowTextLengthW(w);
  // The extra slot takes the terminator GetWindowTextW writes, and the resize drops it again
  // before narrowing.
  std::wstring text(static_cast<size_t>(n) + 1, L'\0');
  GetWindowTextW(w, text.data(), n + 1);
  text.resize(static_cast<size_t>(n));
  return Narrow1252(text);
}

}  // namespace ts
