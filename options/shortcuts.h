#pragma once
// The portable half of the shortcut and folder helpers: path endings and the
// hot-key text of a shell link.
#include <cstdint>
#include <string>
#include <string_view>

#include "services/files.h"

namespace ts::options {

// The path with trailing blanks removed and "\" appended unless it already
// ends in one: the services' AddBackslash under the name this module uses.
inline std::string EnsureTrailingBackslash(std::string_view path) { return AddBackslash(path); }
// The same for a path that stays UTF-16 (the program's own folder).
inline std::wstring EnsureTrailingBackslash(std::wstring path) {
  while (!path.empty() && path.back() == L' ') path.pop_back();
  if (path.empty() || path.back() != L'\\') path += L'\\';
  return path;
}

// A shell link's hot key from its text, written as the scripting object's
// HotKey property takes it: modifiers "ALT", "CTRL", "SHIFT" and "EXT" joined
// to the key by "+" in any order and case ("CTRL+ALT+F", "Shift+F12"), the
// key one letter, one digit or F1 to F24. The result is the link's 16-bit
// hot key: the virtual-key code in the low byte, the modifier flags (1 Shift,
// 2 Ctrl, 4 Alt, 8 extended) in the high byte. "" and any text not of that
// form give 0: no hot key.
uint16_t ParseHotKey(std::string_view text);

}  // namespace ts::options
