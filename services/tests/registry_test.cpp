/*
 * Checks the portable registry helpers without touching the registry. TrimAtNull and AsText are
 * run on each kind of value, and DecodeRegData on a table of type codes with their raw bytes,
 * including short, empty and unhandled data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/registry.h"

namespace ts {
namespace {

using namespace std::string_literals;

TEST(TrimAtNull, Cases) {
  // The s literal keeps the embedded NUL; a plain char pointer would end the text at it.
  EXPECT_EQ(TrimAtNull(RegValue("abc\0def"s)), RegValue("abc"));
  EXPECT_EQ(TrimAtNull(RegValue("abc")), RegValue("abc"));
  // A NUL at the start leaves an empty text, which is still a text and not an empty value.
  EXPECT_EQ(TrimAtNull(RegValue("\0abc"s)), RegValue(""));
  EXPECT_EQ(TrimAtNull(RegValue(int32_t{5})), RegValue(int32_t{5}));
  EXPECT_TRUE(TrimAtNull(RegValue()).IsEmpty());
  EXPECT_EQ(RegValue().AsText(), "");
  EXPECT_EQ(RegValue(int32_t{-3}).AsText(), "-3");
}

struct DecodeCase {
  const char* what;
  uint32_t type;
  std::string bytes;
  RegValue expected;
};

// The cases show that NULs are dropped only where present: "abc" without a NUL still decodes to
// "abc", and a DWORD stored in two bytes still decodes.
TEST(DecodeRegData, Cases) {
  const DecodeCase cases[] = {
      {"text with its NUL", kRegSz, "abc\0"s, RegValue("abc")},
      {"text stored without NUL keeps every character", kRegSz, "abc"s, RegValue("abc")},
      {"empty text", kRegSz, "\0"s, RegValue("")},
      {"no bytes at all", kRegSz, ""s, RegValue("")},
      {"expand text stays unexpanded", kRegExpandSz, "%TEMP%\\x\0"s, RegValue("%TEMP%\\x")},
      {"multi text", kRegMultiSz, "a\0bc\0\0"s, RegValue("a\0bc"s)},
      {"multi text with a single NUL", kRegMultiSz, "a\0"s, RegValue("a")},
      {"multi text without NULs", kRegMultiSz, "ab"s, RegValue("ab")},
      {"number", kRegDword, "\x01\x02\x00\x00"s, RegValue(int32_t{0x0201})},
      {"negative number", kRegDword, "\xFF\xFF\xFF\xFF"s, RegValue(int32_t{-1})},
      {"number in two bytes", kRegDword, "\x34\x12"s, RegValue(int32_t{0x1234})},
      {"number in no bytes", kRegDword, ""s, RegValue(int32_t{0})},
      {"bytes", kRegBinary, "\x00\x01\xFF"s, RegValue(std::vector<uint8_t>{0, 1, 255})},
  };
  for (const auto& c : cases) {
    // The bytes of each case go in as uint8_t with their exact length, so embedded and trailing
    // NULs count.
    auto got = DecodeRegData(c.type, reinterpret_cast<const uint8_t*>(c.bytes.data()),
                             c.bytes.size());
    ASSERT_TRUE(got.has_value()) << c.what;
    EXPECT_EQ(*got, c.expected) << c.what;
  }
  const uint8_t any[4] = {1, 2, 3, 4};
  // Type 0 and QWORD type 11 reach the default branch and give no value.
  EXPECT_FALSE(DecodeRegData(kRegNone, any, 4).has_value());
  EXPECT_FALSE(DecodeRegData(11 /* QWORD */, any, 4).has_value());
}

}  // namespace
}  // namespace ts
