/*
 * Turns an amount text into Money. It first trims prefixes and suffixes according to the room and
 * flags, and rewrites cents texts ending in 'c' into a "0.xx" form. It then reads the digits: the
 * character third from the end, if it is not a digit, marks the decimals, and every other
 * non-digit is skipped.
 */
#include "reading/core/parse_amount.h"

#include <cstdint>
#include <string>

#include "platform/text1252.h"
#include "reading/core/rooms.h"

namespace ts {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Letters that may lead an amount text (a label's initial), code page 1252.
bool IsLeadingLetter(char c) {
  const std::string u = UCase(std::string_view(&c, 1));
  const unsigned char x = static_cast<unsigned char>(u[0]);
  return (x >= 'A' && x <= 'Z') || x == 0xC5 || x == 0xC4 || x == 0xD6;  // Å Ä Ö
}

}  // namespace

Money ParseAmount(std::string_view text, int16_t roomId, const AmountFlags& flags) {
  std::string s(text);
  // The first character is dropped only when both flags hold.
  if (flags.PotReadEnabled && flags.DollarAmounts && !s.empty()) s.erase(0, 1);
  if (IsMpPokerRoom(roomId) && s.find('/') != std::string::npos) return -3;

  const size_t dollar = s.rfind('$');
  // Keeps the text from its last '$', dropping any label before it; for example, "Pot $12.50"
  // becomes "$12.50".
  if (dollar != std::string::npos && dollar >= 1) s.erase(0, dollar);

  if (IsMainClientRoom(roomId)) {
    const size_t point = s.find('.');
    // Digits beyond two decimals are cut off; for example, "1.2345" becomes "1.23".
    if (point != std::string::npos && point >= 1 && s.size() > point + 3) s.erase(point + 3);
  }

  if (!s.empty() && s.back() == 'c') {
    // An amount in cents: only its last three characters count.
    if (s.size() > 3) s.erase(0, s.size() - 3);
    if (!s.empty() && s[0] == '.')
      s.erase(0, 1);
    else if (s.size() >= 2 && s[1] == '.')
      s.clear();
    // For example, "50c" becomes "0.50" and "5c" becomes "0.05". A text cleared above, such as
    // "5.c", reads as 0.
    if (s.size() > 2)
      s = "0." + s.substr(0, 2);
    else if (!s.empty())
      s = "0.0" + s.substr(0, 1);
  } else if (!s.empty() && IsLeadingLetter(s[0])) {
    // For example, "P123" becomes "123".
    s.erase(0, 1);
  }

  // For example, "1.5" becomes "1.50", putting its point where the separator test looks.
  if (s.size() >= 2 && s[s.size() - 2] == '.') s += '0';

  // The decimal separator is told by its place alone.
  size_t separator = std::string::npos;
  if (s.size() >= 3) {
    const char c = s[s.size() - 3];
    // For example, "1,234.56" takes the '.' and skips the ','. However, "1.234" has a digit third
    // from the end and reads as 1234.
    if (!IsDigit(c) && c != '$') separator = s.size() - 3;
  }

  Money whole = 0, fraction = 0;
  int decimals = 0;
  bool inFraction = false;
  constexpr Money kMaxWhole = INT64_MAX / kMoneyScale;
  for (size_t i = 0; i < s.size(); ++i) {
    if (i == separator) {
      inFraction = true;
      continue;
    }
    if (!IsDigit(s[i])) continue;
    const int d = s[i] - '0';
    if (inFraction) {
      if (decimals < 2) fraction = fraction * 10 + d, ++decimals;
    } else {
      // This keeps whole * 10 + d within kMaxWhole, so the scaling below cannot overflow.
      if (whole > (kMaxWhole - d) / 10) return 0;  // out of range
      whole = whole * 10 + d;
    }
  }
  // A single decimal digit counts as tenths; for example, 5 becomes 50 hundredths.
  if (decimals == 1) fraction *= 10;
  const Money base = whole * kMoneyScale, cents = fraction * (kMoneyScale / 100);
  if (base > INT64_MAX - cents) return 0;  // out of range
  return base + cents;
}

}  // namespace ts
