#pragma once
// Conversions at the Win32 edge: the clients' and our texts are code page 1252
// std::strings, the wide API wants UTF-16.
#include <windows.h>

#include <string>
#include <string_view>

namespace ts {

std::wstring Widen1252(std::string_view s);
// Characters without a 1252 form become '?'.
std::string Narrow1252(std::wstring_view s);
// A window's text (caption, or an edit control's contents) as 1252.
std::string WindowText1252(HWND w);

}  // namespace ts
