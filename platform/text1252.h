#pragma once
#include <string>
#include <string_view>

namespace ts {

// The clients' texts are single-byte code page 1252 strings.

// Upper-cases ASCII letters and the 1252 letters that have a capital
// (a-z, the accented lower-case letters 0xE0-0xFE except 0xF7, and
// 0x9A/0x9C/0x9E/0xFF -> 0x8A/0x8C/0x8E/0x9F).
std::string UCase(std::string_view s);
// Trims blanks (spaces only) at both ends, as the old runtime's Trim did.
std::string Trim(std::string_view s);

}  // namespace ts
