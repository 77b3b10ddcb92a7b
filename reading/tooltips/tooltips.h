#pragma once
// Tooltip reading across processes, the portable half: the record of one
// tool as the readers keep it, the tool record exchanged with the client in
// its two layouts (a 32-bit client's and a 64-bit client's), and the test
// that tells which top-level windows are read. The window system's half lives
// in tooltips_win.h.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include "reading/windows/window_helpers.h"


namespace ts {

// One tool of one tooltip window.
struct TooltipInfo {
  WindowHandle TipHwnd = 0;     // the tooltip window
  uint32_t ProcessId = 0;       // the process that owns it
  WindowHandle ParentHwnd = 0;  // GetParent of the tooltip window (its owner)
  std::string Text;             // the tool's text (code page 1252), cut before its first NUL
  // The tool's rectangle as the tooltip control keeps it.
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
};

// What ReadToolTips keeps from one call to the next: the owner window of the
// last call and its process id, fetched again only for another window.
struct ToolTipReaderState {
  WindowHandle Owner = 0;
  uint32_t OwnerProcessId = 0;
};

// The tool record (the platform's TOOLINFO without its reserved tail) as the
// client's own bitness lays it out. A 32-bit client's record is 44 bytes with
// 4-byte handles and text address; a 64-bit client's is 64 bytes with 8-byte
// ones, aligned to 8.
enum class ToolRecordLayout { Client32, Client64 };

struct ToolRecord {
  uint32_t cbSize = 0;
  uint32_t Flags = 0;
  uint64_t Window = 0;  // the window that holds the tool
  uint64_t Id = 0;
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  uint64_t Instance = 0;
  uint64_t TextAddress = 0;  // lpszText: an address in the client's process
  uint64_t Param = 0;
};

inline constexpr std::size_t kToolRecordMaxBytes = 64;
using ToolRecordBytes = std::array<uint8_t, kToolRecordMaxBytes>;

// 44 or 64.
std::size_t ToolRecordSize(ToolRecordLayout layout);
// A fresh record: every field 0 and cbSize the layout's size.
ToolRecord EmptyToolRecord(ToolRecordLayout layout);
// Little-endian bytes of the record; the bytes beyond the layout's size are 0.
// Handles and addresses are cut to 32 bits in the 32-bit layout.
ToolRecordBytes PackToolRecord(const ToolRecord& record, ToolRecordLayout layout);
ToolRecord UnpackToolRecord(const uint8_t* bytes, ToolRecordLayout layout);
// Whether an address in the client's process can stand in the layout's text
// address field (a 32-bit client addresses only the low 4 GB).
bool AddressFitsLayout(uint64_t address, ToolRecordLayout layout);

// The text buffers in the client's process: 200 bytes on the NT family, of
// which the first 100 (50 UTF-16 code units) are read back; 100 bytes (100
// characters of the ANSI code page) on the 9x family.
inline constexpr std::size_t kWideTextBufferBytes = 200;
inline constexpr std::size_t kAnsiTextBufferBytes = 100;
inline constexpr std::size_t kTextBytesRead = 100;
// One reading stops at this many tools, whatever count a client reports.
inline constexpr int32_t kMaxToolsPerReading = 32767;

// The class of the windows read, compared exactly (case counts).
inline constexpr std::string_view kTooltipClass = "tooltips_class32";

// Whether a top-level window is a tooltip window to read: its class is
// exactly "tooltips_class32", it belongs to the owner's process, and its
// parent is the owner (or allOfProcess is set).
bool QualifiesAsTooltipWindow(std::string_view className, uint32_t processId, WindowHandle parent,
                              uint32_t ownerProcessId, WindowHandle owner, bool allOfProcess);

// Text bytes read back from a client, cut before the first NUL (all of them
// when there is none): UTF-16 code units of the wide messages, or characters
// of the ANSI ones.
std::u16string CutWideText(const uint8_t* bytes, std::size_t count);
std::string CutAnsiText(const uint8_t* bytes, std::size_t count);

}  // namespace ts
