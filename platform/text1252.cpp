/*
 * Upper-cases code page 1252 text byte by byte and trims spaces from both ends.
 */
#include "platform/text1252.h"

namespace ts {

std::string UCase(std::string_view s) {
  std::string out(s);
  for (char& ch : out) {
    unsigned char c = static_cast<unsigned char>(ch);
    // Lower-case 0xE0 to 0xFE sit 32 above their capitals just as ASCII letters do, with 0xF7
    // being a sign; 0x9A, 0x9C and 0x9E sit 0x10 above theirs, and 0xFF maps alone to 0x9F.
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
    else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c = static_cast<unsigned char>(c - 32);
    else if (c == 0x9A || c == 0x9C || c == 0x9E) c = static_cast<unsigned char>(c - 0x10);
    else if (c == 0xFF) c = 0x9F;
    ch = static_cast<char>(c);
  }
  return out;
}

std::string Trim(std::string_view s) {
  // b and e close in from the two ends; an all-blank text makes them meet, giving an empty result.
  size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

}  // namespace ts
