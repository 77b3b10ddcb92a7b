/*
 * Fills portable window snapshots and decides, from the class name alone, whether a window's
 * owning process is worth looking up. Rectangles become an inclusive position and size. Show
 * commands are derived from the minimise and maximise style bits and then mapped to the callers'
 * 0/1/2/-1 numbering. A process's program file is found by walking a ProcessSnapshot seam. No
 * state is kept between calls.
 */
#include "reading/windows/window_helpers.h"

#include "platform/like.h"
#include "platform/text1252.h"

namespace ts {

void SetWindowInfoRect(WindowInfo& info, const WindowRect& r) {
  info.Left = r.left;
  info.Top = r.top;
  // Both edges count: left 10 and right 19 give Width 10, and right == left gives 1.
  info.Width = r.right - r.left + 1;
  info.Height = r.bottom - r.top + 1;
}

bool IsKnownTableWindowClass(std::string_view className) {
  static constexpr std::string_view kNames[] = {
      "TFRMTABLE.UNICODECLASS", "POKERSTARSTABLEFRAMECLASS", "POKERCHAMPS", "TNGAME",
      "MACROMEDIAFLASHPLAYERACTIVEX", "SWT_WINDOW0", "SUNAWTFRAME", "PTIODEVICE",
      "THUNDERRT6FORMDC", "DXWNDCLASS", "POPUP_INT_DLG_WINDOW", "#32770"};
  static constexpr std::string_view kPatterns[] = {"L1L1.*", "* POKER WND", "GFX_INT*",
                                                   "ATL*",   "AFX*",        "FTC*TABLE*"};
  // Upper-cased once before both loops, and the names and patterns are written in upper case. An
  // exact name is tried before any pattern, but a match from either returns true.
  const std::string c = UCase(className);
  for (auto n : kNames)
    if (c == n) return true;
  for (auto p : kPatterns)
    if (Like(c, p)) return true;
  return false;
}

bool WantsProcessInfo(std::string_view className) {
  // A class name of one space also gets its process looked up, besides every known table class.
  return className == " " || IsKnownTableWindowClass(className);
}

int16_t ShowStateFromShowCmd(long showCmd) {
  switch (showCmd) {
    // Example: a minimised style gives show command 2, which maps here to 1.
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    default: return -1;
  }
}

long ShowCmdFromStyle(uint32_t style) {
  constexpr uint32_t kMinimized = 0x20000000, kMaximized = 0x01000000;  // WS_MINIMIZE, WS_MAXIMIZE
  // Minimise is tested first, so a style with both bits set counts as minimised.
  if (style & kMinimized) return 2;  // SW_SHOWMINIMIZED
  if (style & kMaximized) return 3;  // SW_SHOWMAXIMIZED
  return 1;                          // SW_SHOWNORMAL
}

std::string ExePathFromSnapshot(ProcessSnapshot& snapshot, uint32_t processId) {
  if (!snapshot.Valid()) return "";
  SnapshotProcess e;
  // The walk stops at the first entry with the id, so any later entry with the same id is never
  // read.
  for (bool more = snapshot.First(e); more; more = snapshot.Next(e)) {
    if (e.processId != processId) continue;
    // The field need not end in NUL. The scan stops at 260 bytes, so a full field is taken whole
    // instead of being read past.
    size_t n = 0;
    while (n < sizeof e.exeFile && e.exeFile[n] != '\0') ++n;
    return std::string(e.exeFile, n);
  }
  return "";
}

}  // namespace ts
