/*
 * Pure rules behind the window helpers: rectangle conversion, class-name tests, per-room resize
 * targets and seat mappings, layout shifts, and title and registry parsing. It also holds the
 * covered-table test, split into an origin choice, the probe points and a verdict. Rectangles,
 * names, a CoverProbe or a ProcessSnapshot come in as arguments, so each rule runs on plain
 * values. The Win32 finders call these rules to decide what to do with what they read from the
 * screen.
 */
#include "reading/windows.h"

#include <cstdint>
#include <cstring>

#include "platform/like.h"
#include "reading/rooms.h"
#include "services/registry.h"
#include "platform/text1252.h"

namespace ts {

// Width and height count both edge pixels, so left 10 and right 19 give Width 10; ResizeNeeded
// instead compares plain right minus left.
void SetWindowInfoRect(WindowInfo& info, const WindowRect& r) {
  info.Left = r.left;
  info.Top = r.top;
  info.Width = r.right - r.left + 1;
  info.Height = r.bottom - r.top + 1;
}

// Matching ignores case because the class name is uppercased before the uppercase lists are
// checked: exact names first, then the Like patterns.
bool IsKnownTableWindowClass(std::string_view className) {
  static constexpr std::string_view kNames[] = {
      "TFRMTABLE.UNICODECLASS", "POKERSTARSTABLEFRAMECLASS", "POKERCHAMPS", "TNGAME",
      "MACROMEDIAFLASHPLAYERACTIVEX", "SWT_WINDOW0", "SUNAWTFRAME", "PTIODEVICE",
      "THUNDERRT6FORMDC", "DXWNDCLASS", "POPUP_INT_DLG_WINDOW", "#32770"};
  static constexpr std::string_view kPatterns[] = {"L1L1.*", "* POKER WND", "GFX_INT*",
                                                   "ATL*",   "AFX*",        "FTC*TABLE*"};
  const std::string c = UCase(className);
  for (auto n : kNames)
    if (c == n) return true;
  for (auto p : kPatterns)
    if (Like(c, p)) return true;
  return false;
}

// A class name of a single blank also asks for process info, as does every known table class.
bool WantsProcessInfo(std::string_view className) {
  return className == " " || IsKnownTableWindowClass(className);
}

// Maps the Win32 show commands normal, minimised and maximised (1, 2, 3) to 0, 1 and 2; any other
// command, such as hidden, gives -1.
int16_t ShowStateFromShowCmd(long showCmd) {
  switch (showCmd) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    default: return -1;
  }
}

ResizeTarget ResizeTargetForRoom(int16_t roomId, bool watcher) {
  ResizeTarget t;
  switch (roomId) {
    case 2: t = {true, 796, 669, false, false}; break;
    case 4: t = {true, 800, 580, false, true}; break;
    case 9: t = {true, 800, 600, false, false}; break;
    case 10: t = {true, 802, 581, false, false}; break;
    case 70: t = {true, 840, 574, true, false}; break;
    case 96: t = {true, 808, 630, false, false}; break;
    default: break;
  }
  // The watcher clears rooms 4 and 10 to an empty target, which is how its copy of
  // ResizeTableWindow knows fewer rooms.
  if (watcher && (roomId == 4 || roomId == 10)) t = {};
  return t;
}

// A width or height that differs from the target asks for a resize, whatever the position. Only a
// target with moveToOrigin also resizes a window of the right size that is not at 0,0. Example: a
// target of 800 x 600 and a rect of 0,0-800,600 give false.
bool ResizeNeeded(const ResizeTarget& t, const WindowRect& r) {
  if (!t.act) return false;
  if (r.right - r.left != t.width || r.bottom - r.top != t.height) return true;
  return t.moveToOrigin && (r.left != 0 || r.top != 0);
}

bool WantsMaximise(const WindowRect& clientBefore) {
  return clientBefore.right - clientBefore.left != 792 && clientBefore.bottom - clientBefore.top != 546;
}

// The width here is right minus left. Widths of 779 and up count as full size, except exactly 788.
bool IsFullSizeBodogWidth(int32_t width) { return width >= 779 && width != 788; }

// The index of the seat drawn at the bottom for each supported seat count; 0 marks an unsupported
// count, and the seat mapping then gives no seat.
int16_t BottomSeatIndexFor(int16_t seatCount) {
  switch (seatCount) {
    case 2: return 1;
    case 5:
    case 6: return 3;
    case 9:
    case 10: return 5;
    default: return 0;
  }
}

// Only room 69 maps seats; other rooms and unsupported counts give 0. When seated, seats rotate so
// that the sitting seat lands on the bottom index. With 6 seats (bottom 3) and sittingSeat 5, seat
// 1 gives 1 - 3 + 5 = 3, and seat 5 gives 7, which wraps to 1. When sittingSeat is 1, seat 1 gives
// -1, which wraps up to 5.
int16_t BodogSeatToScreenSeatFor(int16_t roomId, int16_t seat, int16_t seatCount,
                                 int16_t sittingSeat) {
  if (roomId != 69) return 0;
  const int n = seatCount;
  int r;
  if (sittingSeat != 0) {
    const int b = BottomSeatIndexFor(seatCount);
    if (b == 0) return 0;
    r = seat - b + sittingSeat;
  } else if (n == 2 || n == 6) {
    r = seat + 1;
  } else if (n == 5 || n == 9 || n == 10) {
    r = seat;
  } else {
    return 0;
  }
  if (r > n) r -= n;
  return static_cast<int16_t>(r >= 1 ? r : n + r);
}

// The exact caption the finders search for, so 3 gives "Seat 3".
std::string SeatButtonCaption(int n) { return "Seat " + std::to_string(n); }

// Offsets come from one fixed table per seat count (9, 6 or 2). Seats are 1-based, so seat 1 reads
// entry 0. Any other count, or a seat outside 1 to count, leaves both offsets at 0.
void FullTiltSeatOffset(int16_t seat, int16_t seatCount, int16_t& dx, int16_t& dy) {
  struct Off { int16_t x, y; };
  static constexpr Off k9[] = {{36, -39}, {9, -38},  {-24, -55}, {19, -38}, {-2, -80},
                               {-23, -38}, {23, -55}, {-9, -38},  {-39, -39}};
  static constexpr Off k6[] = {{-108, -87}, {-12, -113}, {135, -73},
                               {189, 82},   {-44, 76},   {-168, -33}};
  static constexpr Off k2[] = {{314, -268}, {-318, 130}};
  dx = 0;
  dy = 0;
  const Off* table = nullptr;
  int count = 0;
  if (seatCount == 9) table = k9, count = 9;
  if (seatCount == 6) table = k6, count = 6;
  if (seatCount == 2) table = k2, count = 2;
  if (!table || seat < 1 || seat > count) return;
  dx = table[seat - 1].x;
  dy = table[seat - 1].y;
}

// Only rooms 12 and 83 at a table height other than 384 are shifted. skinYOffset then becomes 40,
// and the board cards 1 to 5 move down by 40, as do each seat's two cards, seat point and button
// point for seats 1 to 10. The layout changes in place, so a second call on the same layout shifts
// it by 80.
void ApplySkinOffset(int16_t roomId, const WindowInfo& table, TableLayout& layout,
                     int16_t& skinYOffset) {
  skinYOffset = 0;
  if (roomId != 12 && roomId != 83) return;
  if (table.Height == 384) return;
  skinYOffset = 40;
  for (int c = 1; c <= 5; ++c) layout.CardPos[0][c].Y += 40;
  for (int s = 1; s <= 10; ++s) {
    layout.CardPos[s][1].Y += 40;
    layout.CardPos[s][2].Y += 40;
    layout.SeatPos[s].Y += 40;
    layout.ButtonPos[s].Y += 40;
  }
}

// Takes the text from two characters past the first "-" up to a later "(", trimmed; with no "(",
// the name runs to the end. Example: "Lobby - Table 7 (6 max)" gives "Table 7". A title with no
// "-" gives "".
std::string CarbonNameFromTitle(std::string_view title) {
  const size_t dash = title.find('-');
  if (dash == std::string_view::npos) return "";
  const size_t start = dash + 2;
  // A title that ends right after its "-" leaves no name; the old parse
  // failed here instead.
  if (start >= title.size()) return "";
  size_t end = title.size();
  // The "(" search starts three characters past the name's start, so a "(" among its first three
  // characters stays in the name.
  const size_t paren = title.find('(', start + 3 <= title.size() ? start + 3 : title.size());
  if (paren != std::string_view::npos) end = paren;
  return Trim(title.substr(start, end - start));
}

// A number outside the int16 range gives 0. Text is read as an optional leading "-" followed by
// digits only. Any other character, a lone "-", or a magnitude above 32768 gives 0. Example: " -12
// " gives -12, and "12a" gives 0.
int16_t ViewStyleFromRegValue(const RegValue& value) {
  if (value.IsNumber()) {
    const int32_t n = value.Number();
    return n >= INT16_MIN && n <= INT16_MAX ? static_cast<int16_t>(n) : 0;
  }
  if (!value.IsText()) return 0;
  // A text value is taken as the number it writes (blanks around it allowed).
  const std::string t = Trim(value.Text());
  if (t.empty()) return 0;
  size_t i = t[0] == '-' ? 1 : 0;
  if (i >= t.size()) return 0;
  int32_t n = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return 0;
    n = n * 10 + (t[i] - '0');
    // Stopping past 32768 keeps n from overflowing int32 on long digit strings, while still
    // letting "-32768" through.
    if (n > 32768) return 0;
  }
  if (t[0] == '-') n = -n;
  return n >= INT16_MIN && n <= INT16_MAX ? static_cast<int16_t>(n) : 0;
}

// Each call appends the handle, written in decimal, with the uppercased title when the title
// matches the pattern; a window noted twice appears twice.
void NoteCarbonTable(WindowState& state, WindowHandle w, std::string_view title) {
  std::string t = UCase(title);
  if (Like(t, "*CARBONPOKER -*")) state.CarbonTableHandles.emplace_back(std::to_string(w), std::move(t));
}

void ClearCarbonTables(WindowState& state) {
  while (!state.CarbonTableHandles.empty()) state.CarbonTableHandles.pop_back();
}

// An ongame room decides first. An mpPoker room in layoutMode 2, or a game-client room, measures
// from the window corner; every other room uses the default client offset.
CoverOrigin CoverOriginFor(const CoverRoomFacts& room) {
  if (room.ongame) return CoverOrigin::ClientMinusOngame;
  if ((room.mpPoker && room.layoutMode == 2) || room.gameClient) return CoverOrigin::WindowCorner;
  return CoverOrigin::ClientMinusDefault;
}

CoverRoomFacts CurrentCoverFacts(const RoomRecord& r, int16_t mySeat) {
  CoverRoomFacts f;
  f.roomId = r.RoomId;
  f.ongame = IsOngameRoom(r.RoomId);
  f.mpPoker = IsMpPokerRoom(r.RoomId);
  f.gameClient = IsGameClientRoom(r.RoomId);
  f.layoutMode = r.LayoutMode;
  f.seatCount = r.SeatCount;
  f.mySeat = mySeat;
  return f;
}

// One point per index 0 to seatCount, capped at 10. The user's own seat uses its first card, index
// 0 uses board card 3, and other seats use their seat point. Each seat from 1 also adds its
// button, except seat 5 in ongame rooms. Example: 2 seats with mySeat 1 give board card 3, then
// seat 1's card 1 and button 1, then seat 2 and button 2.
std::vector<TablePoint> CoverSeatPoints(const CoverRoomFacts& room, const TableLayout& layout) {
  std::vector<TablePoint> pts;
  for (int i = 0; i <= room.seatCount && i <= 10; ++i) {
    if (i == room.mySeat)
      pts.push_back(layout.CardPos[i][1]);
    else if (i == 0)
      pts.push_back(layout.CardPos[0][3]);
    else
      pts.push_back(layout.SeatPos[i]);
    if (i > 0 && !(i == 5 && room.ongame)) pts.push_back(layout.ButtonPos[i]);
  }
  return pts;
}

// Points lie every 50 pixels. Room 69 keeps fixed margins from its window edges, while other rooms
// start 100 past the origin and stop 100 short of the right and bottom. A window smaller than its
// margins gives no points.
std::vector<ScreenPoint> CoverGridPoints(const CoverRoomFacts& room, const WindowRect& w,
                                         ScreenPoint origin) {
  std::vector<ScreenPoint> pts;
  int32_t x0, x1, y0, y1;
  if (room.roomId == 69) {
    x0 = w.left + 20, x1 = w.right - 220, y0 = w.top + 20, y1 = w.bottom - 75;
  } else {
    x0 = origin.x + 100, x1 = w.right - 100, y0 = origin.y + 100, y1 = w.bottom - 100;
  }
  for (int32_t y = y0; y <= y1; y += 50)
    for (int32_t x = x0; x <= x1; x += 50) pts.push_back({x, y});
  return pts;
}

// Returns 0 when every point shows the table, and otherwise the first point that does not decides.
// Outside room 69's grid, no window gives 3, the overlay gives 2, and any other window gives 1.
// Room 69's grid also accepts the table's parent, the overlay and children of the table or
// overlay. There, no window or a window without a parent gives 3, a sibling of the table gives 5,
// and anything else gives 1.
int16_t JudgeCoverPoints(const CoverRoomFacts& room, bool seatPoints,
                         const std::vector<ScreenPoint>& points, WindowHandle table,
                         WindowHandle overlay, const CoverProbe& probe) {
  const bool grid69 = !seatPoints && room.roomId == 69;
  const WindowHandle tableParent = grid69 ? probe.parentOf(table) : 0;
  for (const ScreenPoint& p : points) {
    if (!grid69) {
      const WindowHandle w = probe.windowOrParent(p);
      if (w == table) continue;
      if (w == 0) return 3;
      return w == overlay ? 2 : 1;
    }
    const WindowHandle w = probe.windowAt(p);
    if (w != 0 && (w == table || w == tableParent || w == overlay)) continue;
    const WindowHandle parent = w ? probe.parentOf(w) : 0;
    if (parent != 0 && (parent == overlay || parent == table)) continue;
    if (parent == 0) return 3;
    if (parent == tableParent) return 5;
    return 1;
  }
  return 0;
}

// Walks the snapshot from First through Next until the process id matches. The name is cut at its
// first NUL, or at the buffer size when it has none. An invalid snapshot or no match gives "".
std::string ExePathFromSnapshot(ProcessSnapshot& snapshot, uint32_t processId) {
  if (!snapshot.Valid()) return "";
  SnapshotProcess e;
  for (bool more = snapshot.First(e); more; more = snapshot.Next(e)) {
    if (e.processId != processId) continue;
    size_t n = 0;
    while (n < sizeof e.exeFile && e.exeFile[n] != '\0') ++n;
    return std::string(e.exeFile, n);
  }
  return "";
}

}  // namespace ts
