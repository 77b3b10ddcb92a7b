/*
 * Converts tool records between a portable struct and the byte layouts that a 32-bit or 64-bit
 * client exchanges, and cuts text bytes read back from a client at their first NUL. One table of
 * field offsets per layout drives both packing and unpacking, so the two stay mirror images. Put
 * and Get move values of a given byte width in little-endian order.
 */
#include "reading/tooltips/tooltips.h"

namespace ts {
namespace {

// Field offsets of the two layouts; the rectangle's four fields follow Rect.
struct Offsets {
  // Each field is a byte offset, except size (the record's length) and handle (the width in bytes
  // of handles and addresses).
  std::size_t size, handle, cbSize, flags, window, id, rect, instance, text, param;
};
constexpr Offsets kOffsets32{44, 4, 0, 4, 8, 12, 16, 32, 36, 40};
// With 8-byte handles every handle field starts on a multiple of 8: window at 8, id at 16,
// instance at 40, text at 48 and param at 56.
constexpr Offsets kOffsets64{64, 8, 0, 4, 8, 16, 24, 40, 48, 56};

const Offsets& OffsetsOf(ToolRecordLayout layout) {
  return layout == ToolRecordLayout::Client32 ? kOffsets32 : kOffsets64;
}

// Stores the low width bytes of v, lowest first: 0x1234 at width 4 becomes 34 12 00 00, and a
// 64-bit handle at width 4 loses its high half.
void Put(ToolRecordBytes& b, std::size_t at, uint64_t v, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

uint64_t Get(const uint8_t* b, std::size_t at, std::size_t width) {
  uint64_t v = 0;
  for (std::size_t i = 0; i < width; ++i) v |= static_cast<uint64_t>(b[at + i]) << (8 * i);
  return v;
}

}  // namespace

std::size_t ToolRecordSize(ToolRecordLayout layout) { return OffsetsOf(layout).size; }

ToolRecord EmptyToolRecord(ToolRecordLayout layout) {
  ToolRecord r;
  r.cbSize = static_cast<uint32_t>(ToolRecordSize(layout));
  return r;
}

ToolRecordBytes PackToolRecord(const ToolRecord& r, ToolRecordLayout layout) {
  const Offsets& o = OffsetsOf(layout);
  ToolRecordBytes b{};
  Put(b, o.cbSize, r.cbSize, 4);
  Put(b, o.flags, r.Flags, 4);
  Put(b, o.window, r.Window, o.handle);
  Put(b, o.id, r.Id, o.handle);
  Put(b, o.rect, static_cast<uint32_t>(r.Left), 4);
  Put(b, o.rect + 4, static_cast<uint32_t>(r.Top), 4);
  Put(b, o.rect + 8, static_cast<uint32_t>(r.Right), 4);
  Put(b, o.rect + 12, static_cast<uint32_t>(r.Bottom), 4);
  Put(b, o.instance, r.Instance, o.handle);
  Put(b, o.text, r.TextAddress, o.handle);
  Put(b, o.param, r.Param, o.handle);
  return b;
}

// Rectangle fields are read as 4 unsigned bytes and then reinterpreted, so FF FF FF FF becomes -1;
// handles and addresses are zero-extended.
ToolRecord UnpackToolRecord(const uint8_t* b, ToolRecordLayout layout) {
  const Offsets& o = OffsetsOf(layout);
  ToolRecord r;
  r.cbSize = static_cast<uint32_t>(Get(b, o.cbSize, 4));
  r.Flags = static_cast<uint32_t>(Get(b, o.flags, 4));
  r.Window = Get(b, o.window, o.handle);
  r.Id = Get(b, o.id, o.handle);
  r.Left = static_cast<int32_t>(static_cast<uint32_t>(Get(b, o.rect, 4)));
  r.Top = static_cast<int32_t>(static_cast<uint32_t>(Get(b, o.rect + 4, 4)));
  r.Right = static_cast<int32_t>(static_cast<uint32_t>(Get(b, o.rect + 8, 4)));
  r.Bottom = static_cast<int32_t>(static_cast<uint32_t>(Get(b, o.rect + 12, 4)));
  r.Instance = Get(b, o.instance, o.handle);
  r.TextAddress = Get(b, o.text, o.handle);
  r.Param = Get(b, o.param, o.handle);
  return r;
}

// In the 32-bit layout 0xFFFFFFFF fits and 0x100000000 does not.
bool AddressFitsLayout(uint64_t address, ToolRecordLayout layout) {
  return layout == ToolRecordLayout::Client64 || address <= 0xFFFFFFFFu;
}

bool QualifiesAsTooltipWindow(std::string_view className, uint32_t processId, WindowHandle parent,
                              uint32_t ownerProcessId, WindowHandle owner, bool allOfProcess) {
  return className == kTooltipClass && processId == ownerProcessId &&
         (allOfProcess || parent == owner);
}

// Pairs bytes low-first into UTF-16 units and ignores an odd last byte, so 41 00 42 00 00 00 gives
// "AB".
std::u16string CutWideText(const uint8_t* bytes, std::size_t count) {
  std::u16string s;
  for (std::size_t i = 0; i + 1 < count; i += 2) {
    const char16_t c = static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
    if (c == 0) break;
    s += c;
  }
  return s;
}

std::string CutAnsiText(const uint8_t* bytes, std::size_t count) {
  std::string s;
  for (std::size_t i = 0; i < count && bytes[i] != 0; ++i) s += static_cast<char>(bytes[i]);
  return s;
}

}  // namespace ts
