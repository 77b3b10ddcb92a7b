/*
 * Checks the platform-independent tooltip helpers without any windows. Tool records are packed and
 * unpacked in the 32-bit and 64-bit client layouts, and `Field` reads the packed bytes back at
 * fixed offsets. Further tests cover whether a text address fits a layout, which windows count as
 * tooltip windows of an owner, and how the read-back UTF-16 and ANSI text buffers are cut at their
 * first NUL.
 */
#include "reading/tooltips/tooltips.h"

#include <gtest/gtest.h>

#include <string>

namespace ts {
namespace {

// Reads `width` bytes starting at `at` as one little-endian number, so the bytes FB FF FF FF give
// 0xFFFFFFFB.
uint64_t Field(const ToolRecordBytes& b, size_t at, size_t width) {
  uint64_t v = 0;
  for (size_t i = 0; i < width; ++i) v |= static_cast<uint64_t>(b[at + i]) << (8 * i);
  return v;
}

// Gives each field a distinct value, with Left and Bottom negative so that sign handling shows in
// the bytes. Window and TextAddress fit in 32 bits, so the same record packs unchanged in both
// layouts.
ToolRecord Sample(ToolRecordLayout layout) {
  ToolRecord r = EmptyToolRecord(layout);
  r.Flags = 0x11;
  r.Window = 0x1234;
  r.Id = 7;
  r.Left = -5;
  r.Top = 20;
  r.Right = 300;
  r.Bottom = -1;
  r.Instance = 0x400000;
  r.TextAddress = 0x7F001000;
  r.Param = 99;
  return r;
}

// A 32-bit client's record as the platform lays it out: 44 bytes, 4-byte
// handles, the text address at 36.
TEST(ToolRecordTest, ThirtyTwoBitClientLayout) {
  const ToolRecordLayout l = ToolRecordLayout::Client32;
  EXPECT_EQ(ToolRecordSize(l), 44u);
  EXPECT_EQ(EmptyToolRecord(l).cbSize, 44u);
  const ToolRecordBytes b = PackToolRecord(Sample(l), l);
  EXPECT_EQ(Field(b, 0, 4), 44u);
  EXPECT_EQ(Field(b, 4, 4), 0x11u);
  EXPECT_EQ(Field(b, 8, 4), 0x1234u);
  EXPECT_EQ(Field(b, 12, 4), 7u);
  EXPECT_EQ(Field(b, 16, 4), 0xFFFFFFFBu);  // left -5
  EXPECT_EQ(Field(b, 20, 4), 20u);
  EXPECT_EQ(Field(b, 24, 4), 300u);
  // Bottom is -1, which is stored as four 0xFF bytes.
  EXPECT_EQ(Field(b, 28, 4), 0xFFFFFFFFu);
  EXPECT_EQ(Field(b, 32, 4), 0x400000u);
  EXPECT_EQ(Field(b, 36, 4), 0x7F001000u);
  EXPECT_EQ(Field(b, 40, 4), 99u);
  // The byte buffer may be longer than the 44-byte record. Everything after the record must stay
  // zero.
  for (size_t i = 44; i < b.size(); ++i) EXPECT_EQ(b[i], 0) << i;
}

TEST(ToolRecordTest, SixtyFourBitClientLayout) {
  const ToolRecordLayout l = ToolRecordLayout::Client64;
  EXPECT_EQ(ToolRecordSize(l), 64u);
  EXPECT_EQ(EmptyToolRecord(l).cbSize, 64u);
  ToolRecord r = Sample(l);
  // Values wider than 32 bits show that the 64-bit layout keeps whole 8-byte handles.
  r.Window = 0x1122334455667788ull;
  r.TextAddress = 0x000001A2B3C4D000ull;
  const ToolRecordBytes b = PackToolRecord(r, l);
  EXPECT_EQ(Field(b, 0, 4), 64u);
  EXPECT_EQ(Field(b, 4, 4), 0x11u);
  EXPECT_EQ(Field(b, 8, 8), 0x1122334455667788ull);
  // Id follows the 8-byte Window at 16 and is 8 bytes wide. The four 4-byte rectangle fields run
  // from 24 to 40, so Bottom sits at 36.
  EXPECT_EQ(Field(b, 16, 8), 7u);
  EXPECT_EQ(Field(b, 24, 4), 0xFFFFFFFBu);
  EXPECT_EQ(Field(b, 36, 4), 0xFFFFFFFFu);
  EXPECT_EQ(Field(b, 40, 8), 0x400000u);
  EXPECT_EQ(Field(b, 48, 8), 0x000001A2B3C4D000ull);
  EXPECT_EQ(Field(b, 56, 8), 99u);
}

// Round trip in both layouts. The rectangle is compared with literals so that negative values must
// come back signed and not as large unsigned numbers.
TEST(ToolRecordTest, UnpackReadsWhatPackWrote) {
  for (ToolRecordLayout l : {ToolRecordLayout::Client32, ToolRecordLayout::Client64}) {
    const ToolRecord r = Sample(l);
    const ToolRecordBytes b = PackToolRecord(r, l);
    const ToolRecord u = UnpackToolRecord(b.data(), l);
    EXPECT_EQ(u.cbSize, r.cbSize);
    EXPECT_EQ(u.Flags, r.Flags);
    EXPECT_EQ(u.Window, r.Window);
    EXPECT_EQ(u.Id, r.Id);
    EXPECT_EQ(u.Left, -5);
    EXPECT_EQ(u.Top, 20);
    EXPECT_EQ(u.Right, 300);
    EXPECT_EQ(u.Bottom, -1);
    EXPECT_EQ(u.Instance, r.Instance);
    EXPECT_EQ(u.TextAddress, r.TextAddress);
    EXPECT_EQ(u.Param, r.Param);
  }
}

// A 32-bit client cannot address a buffer above 4 GB: such a window is skipped.
TEST(ToolRecordTest, TextAddressMustFitTheClient) {
  EXPECT_TRUE(AddressFitsLayout(0xFFFFFFFFull, ToolRecordLayout::Client32));
  EXPECT_FALSE(AddressFitsLayout(0x100000000ull, ToolRecordLayout::Client32));
  EXPECT_TRUE(AddressFitsLayout(0x7FF712340000ull, ToolRecordLayout::Client64));
  // The 32-bit layout keeps only the low half of a wider value.
  ToolRecord r = EmptyToolRecord(ToolRecordLayout::Client32);
  // 0x100000010 keeps only its low 32 bits, 0x10, once packed for a 32-bit client.
  r.TextAddress = 0x100000010ull;
  const ToolRecordBytes b = PackToolRecord(r, ToolRecordLayout::Client32);
  EXPECT_EQ(UnpackToolRecord(b.data(), ToolRecordLayout::Client32).TextAddress, 0x10u);
}

// A window is read only when its class name matches exactly, its process is the owner's, and its
// parent is the owner. With `allOfProcess` any parent passes, even 0.
TEST(TooltipWindowTest, WhichWindowsAreRead) {
  struct Case {
    const char* cls;
    uint32_t pid;
    WindowHandle parent;
    bool allOfProcess;
    bool read;
  };
  const WindowHandle owner = 0x500;
  const uint32_t ownerPid = 42;
  const Case cases[] = {
      {"tooltips_class32", 42, 0x500, false, true},
      {"Tooltips_Class32", 42, 0x500, false, false},  // case counts
      {"TOOLTIPS_CLASS32", 42, 0x500, true, false},
      {"tooltips_class32", 43, 0x500, false, false},  // another process
      {"tooltips_class32", 43, 0x500, true, false},
      {"tooltips_class32", 42, 0x600, false, false},  // owned by another window
      {"tooltips_class32", 42, 0x600, true, true},    // all of the process
      {"tooltips_class32", 42, 0, true, true},
      {"No class", 42, 0x500, false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QualifiesAsTooltipWindow(c.cls, c.pid, c.parent, ownerPid, owner, c.allOfProcess), c.read)
        << c.cls << " pid " << c.pid << " parent " << c.parent << " all " << c.allOfProcess;
}

TEST(TooltipTextTest, CutBeforeTheFirstNul) {
  // 60 UTF-16 characters: the 100 bytes read back hold the first 50.
  uint8_t wide[kWideTextBufferBytes] = {};
  // Only the low byte of each UTF-16 unit is set, so no NUL falls in the first 100 bytes and the
  // cut stops at the end of the buffer: 100 / 2 = 50 units.
  for (int i = 0; i < 60; ++i) wide[2 * i] = static_cast<uint8_t>('a' + i % 26);
  EXPECT_EQ(CutWideText(wide, kTextBytesRead).size(), 50u);
  // A text, its NUL and leftovers of an earlier, longer text.
  const uint8_t leftovers[] = {'P', 0, 'o', 0, 't', 0, 0, 0, 'x', 0, 'y', 0};
  // The NUL pair at bytes 6 and 7 ends the text, so the later "xy" left over from a longer text is
  // dropped.
  EXPECT_EQ(CutWideText(leftovers, sizeof leftovers), u"Pot");
  const uint8_t euro[] = {0xAC, 0x20, '5', 0};  // U+20AC
  // The little-endian pair AC 20 forms one UTF-16 unit, followed by '5'.
  EXPECT_EQ(CutWideText(euro, sizeof euro), std::u16string(u"\u20AC5"));

  uint8_t ansi[kAnsiTextBufferBytes + 20];
  for (auto& c : ansi) c = 'z';
  // With no NUL in the bytes read, all 100 of them come back.
  EXPECT_EQ(CutAnsiText(ansi, kTextBytesRead), std::string(100, 'z'));
  const uint8_t ansiLeft[] = {'$', '5', 0, '9', '9'};
  EXPECT_EQ(CutAnsiText(ansiLeft, sizeof ansiLeft), "$5");
  // A length of zero gives an empty string.
  EXPECT_EQ(CutAnsiText(ansiLeft, 0), "");
}

}  // namespace
}  // namespace ts
