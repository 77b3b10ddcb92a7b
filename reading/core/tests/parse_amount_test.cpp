/*
 * Tables ParseAmount's expected Money for texts, room ids and the two amount flags, covering
 * separators, cents marks, leading letters, room-specific rules and overflow.
 */
#include "reading/core/parse_amount.h"

#include <gtest/gtest.h>

#include "reading/core/rooms.h"

namespace ts {
namespace {

// Money has four decimal places, so M(1234.50) is 12345000; the half added before truncation
// rounds away from zero.
constexpr Money M(double v) { return static_cast<Money>(v * 10000 + (v >= 0 ? 0.5 : -0.5)); }

TEST(ParseAmount, Cases) {
  struct Case {
    const char* text;
    int16_t room;
    bool flags;
    Money want;
  };
  // The room id chooses the rules: "1/2" gives -3 in room 5 but 12 in room 0, and "12.345" keeps
  // two decimals in rooms 9 and 79 but reads the dot as a thousands separator in room 0.
  const Case cases[] = {
      {"$1,234.50", 0, false, M(1234.50)},
      {"1.234,50", 0, false, M(1234.50)},
      {"1 234", 0, false, M(1234)},
      {"1,234", 0, false, M(1234)},
      {"12.5", 0, false, M(12.50)},
      {".5", 0, false, M(0.50)},
      {"50c", 0, false, M(0.50)},
      {"5c", 0, false, M(0.05)},
      {"1.5c", 0, false, M(0.05)},
      {"100c", 0, false, 0},
      {"Pot: $12", 0, false, M(12)},
      {"T12", 0, false, M(12)},
      {"1/2", 5, false, -3},
      {"1/2", 0, false, M(12)},
      {"12.345", 9, false, M(12.34)},
      {"12.345", 79, false, M(12.34)},
      {"12.345", 0, false, M(12345)},
      {"", 0, false, 0},
      {"Pot", 0, false, 0},
      {"12.50 $", 0, false, 0},
      {"\x80" "12", 0, false, M(0.12)},  // a currency sign other than "$" becomes the separator
      {"$12", 0, false, M(12)},
      {"1,5", 0, false, M(15)},
      {"12.50", 0, true, M(2.50)},
      {"$12.50", 0, true, M(12.50)},
      {"12.50C", 0, false, M(1250)},        // a capital C is no cents mark
      {"\xE5" "12", 0, false, M(12)},       // a Nordic letter leads like A..Z
      {"\xC4" "5", 0, false, M(5)},
      {"AB12", 0, false, M(0.12)},          // only one leading letter goes
      {"99999999999999999999", 0, false, 0},  // out of range
      {"922337203685477", 0, false, 922337203685477LL * 10000},
      {"922337203685477.99", 0, false, 0},
  };
  // 922337203685477 times 10000 still fits below the signed 64-bit maximum 9223372036854775807;
  // adding .99 goes past it, so that case expects 0.
  for (const auto& c : cases) {
    AmountFlags f;
    // Both flags are set together; with both set, "12.50" without a dollar sign loses its leading
    // digit, while "$12.50" keeps it.
    f.PotReadEnabled = f.DollarAmounts = c.flags;
    EXPECT_EQ(ParseAmount(c.text, c.room, f), c.want) << '"' << c.text << "\" room " << c.room;
  }
}

TEST(ParseAmount, OneFlagAloneDropsNothing) {
  AmountFlags f;
  // Either flag on its own leaves the digits intact; only the pair drops one.
  f.DollarAmounts = true;
  EXPECT_EQ(ParseAmount("12.50", 0, f), M(12.50));
  f = {};
  f.PotReadEnabled = true;
  EXPECT_EQ(ParseAmount("12.50", 0, f), M(12.50));
}

TEST(ParseAmount, CurrentRoomFamily) {
  RoomRecord current;
  current.RoomId = 42;  // MpPoker
  // The two-argument call uses default flags, and the family comes only from the id passed, here
  // the current record's id.
  EXPECT_EQ(ParseAmount("1/2", current.RoomId), -3);
  current.RoomId = 4;
  EXPECT_EQ(ParseAmount("1/2", current.RoomId), M(12));
}

}  // namespace
}  // namespace ts
