#include "options/shortcuts.h"

#include "platform/text1252.h"

namespace ts::options {
namespace {

// Modifier flags of a link's hot key (its high byte).
constexpr uint16_t kHotShift = 0x01;
constexpr uint16_t kHotControl = 0x02;
constexpr uint16_t kHotAlt = 0x04;
constexpr uint16_t kHotExtended = 0x08;

constexpr uint16_t kVirtualKeyF1 = 0x70;

// The virtual-key code of a key name; 0 when it names no key we take.
uint16_t KeyCode(const std::string& key) {
  if (key.size() == 1 && ((key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= '0' && key[0] <= '9')))
    return static_cast<uint16_t>(key[0]);  // letters and digits are their own codes
  if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
    int n = 0;
    for (size_t i = 1; i < key.size(); ++i) {
      if (key[i] < '0' || key[i] > '9') return 0;
      n = n * 10 + (key[i] - '0');
    }
    if (n >= 1 && n <= 24 && key[1] != '0') return static_cast<uint16_t>(kVirtualKeyF1 + n - 1);
  }
  return 0;
}

}  // namespace

uint16_t ParseHotKey(std::string_view text) {
  const std::string s = UCase(Trim(text));
  uint16_t flags = 0;
  size_t start = 0;
  for (size_t plus; (plus = s.find('+', start)) != std::string::npos; start = plus + 1) {
    const std::string part = Trim(std::string_view(s).substr(start, plus - start));
    const uint16_t flag = part == "SHIFT" ? kHotShift
                          : part == "CTRL" ? kHotControl
                          : part == "ALT"  ? kHotAlt
                          : part == "EXT"  ? kHotExtended
                                           : 0;
    if (flag == 0 || (flags & flag)) return 0;
    flags |= flag;
  }
  const uint16_t key = KeyCode(Trim(std::string_view(s).substr(start)));
  if (key == 0) return 0;
  return static_cast<uint16_t>(flags << 8 | key);
}

}  // namespace ts::options
