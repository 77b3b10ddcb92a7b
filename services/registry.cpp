/*
 * Turns raw registry data into RegValue and back into text. DecodeRegData maps a type code and its
 * bytes to a text, a number or a byte block. TrimAtNull cuts a text at its first NUL, and AsText
 * renders any RegValue as a string for comparison.
 */
#include "services/registry.h"

namespace ts {

std::string RegValue::AsText() const {
  if (IsText()) return Text();
  if (IsNumber()) return std::to_string(Number());
  if (IsBytes()) return std::string(Bytes().begin(), Bytes().end());
  return {};
}

RegValue TrimAtNull(const RegValue& value) {
  if (!value.IsText()) return value;
  const std::string& s = value.Text();
  const size_t nul = s.find('\0');
  if (nul == std::string::npos) return value;
  return RegValue(s.substr(0, nul));
}

std::optional<RegValue> DecodeRegData(uint32_t type, const uint8_t* data, size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  switch (type) {
    case kRegSz:
    case kRegExpandSz: {
      // Environment references stay unexpanded.
      size_t n = size;
      if (n > 0 && data[n - 1] == 0) --n;
      return RegValue(std::string(text, n));
    }
    case kRegMultiSz: {
      // The strings stay separated by NULs; the closing pair is dropped.
      size_t n = size;
      // At most two trailing NULs go, so "a\0bc\0\0" keeps "a\0bc" and "a\0" becomes "a"; the NULs
      // between the strings stay.
      for (int i = 0; i < 2 && n > 0 && data[n - 1] == 0; ++i) --n;
      return RegValue(std::string(text, n));
    }
    case kRegBinary:
      return RegValue(std::vector<uint8_t>(data, data + size));
    case kRegDword: {
      uint32_t v = 0;
      // Little-endian: bytes 01 02 give 0x0201. Bytes past the fourth are ignored, and missing
      // ones stay zero, so no bytes at all give 0.
      for (size_t i = 0; i < size && i < 4; ++i) v |= static_cast<uint32_t>(data[i]) << (8 * i);
      return RegValue(static_cast<int32_t>(v));
    }
    default:
      return std::nullopt;
  }
}

}  // namespace ts
