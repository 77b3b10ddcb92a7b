/*
 * Rules for single room clients that need no window calls: room targets that ResizeNeeded and
 * WantsMaximise test against a rectangle, the seat-button numbering built on BottomSeatIndexFor,
 * per-seat and skin shifts of layout points, the Flash client's title parse and its table list,
 * and the registry view style as a number.
 */
#include "reading/windows/client_rules.h"

#include <cstdint>

#include "platform/like.h"
#include "platform/text1252.h"
#include "reading/core/room_ids.h"
#include "services/registry.h"

namespace ts {

ResizeTarget ResizeTargetForRoom(int16_t roomId, bool watcher) {
  ResizeTarget t;
  switch (roomId) {
    case kRoomPartyPoker: t = {true, 796, 669, false, false}; break;
    case kRoomPokerStars: t = {true, 800, 580, false, true}; break;
    case kRoomAbsolutePoker: t = {true, 800, 600, false, false}; break;
    case kRoomFullTilt: t = {true, 802, 581, false, false}; break;
    case kRoomPacificPokerLarge: t = {true, 840, 574, true, false}; break;
    case kRoomSlatefieldPoker: t = {true, 808, 630, false, false}; break;
    default: break;
  }
  // The watcher drops the target of these two rooms, and room 4's maximise step with it, while the
  // main program keeps them.
  if (watcher && (roomId == kRoomPokerStars || roomId == kRoomFullTilt)) t = {};
  return t;
}

bool ResizeNeeded(const ResizeTarget& t, const WindowRect& r) {
  if (!t.act) return false;
  // Whole-rectangle size: for room 2's 796 x 669, {100, 50, 896, 719} already matches, so only a
  // target that also wants (0, 0) can still act.
  if (r.right - r.left != t.width || r.bottom - r.top != t.height) return true;
  return t.moveToOrigin && (r.left != 0 || r.top != 0);
}

bool WantsMaximise(const WindowRect& clientBefore) {
  // Both must differ for a maximise: a client area 792 wide but 540 high skips it.
  return clientBefore.right - clientBefore.left != 792 && clientBefore.bottom - clientBefore.top != 546;
}

bool IsFullSizeBodogWidth(int32_t width) { return width >= 779 && width != 788; }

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

int16_t BodogSeatToScreenSeatFor(int16_t roomId, int16_t seat, int16_t seatCount,
                                 int16_t sittingSeat) {
  if (roomId != kRoomBodogPoker) return 0;
  const int n = seatCount;
  int r;
  if (sittingSeat != 0) {
    const int b = BottomSeatIndexFor(seatCount);
    if (b == 0) return 0;
    // Turns the table so the bottom seat lands on the player's button: seated at 3 of 9, seat 5
    // gives 5 - 5 + 3 = 3 and seat 1 gives -1, which wraps to 9 + -1 = 8.
    r = seat - b + sittingSeat;
  } else if (n == 2 || n == 6) {
    r = seat + 1;
  } else if (n == 5 || n == 9 || n == 10) {
    r = seat;
  } else {
    return 0;
  }
  // A single wrap each way: not seated with 6 seats, seat 6 gives 7, which becomes 1.
  if (r > n) r -= n;
  return static_cast<int16_t>(r >= 1 ? r : n + r);
}

std::string SeatButtonCaption(int n) { return "Seat " + std::to_string(n); }

void FullTiltSeatOffset(int16_t seat, int16_t seatCount, int16_t& dx, int16_t& dy) {
  struct Off { int16_t x, y; };
  static constexpr Off k9[] = {{36, -39}, {9, -38},  {-24, -55}, {19, -38}, {-2, -80},
                               {-23, -38}, {23, -55}, {-9, -38},  {-39, -39}};
  static constexpr Off k6[] = {{-108, -87}, {-12, -113}, {135, -73},
                               {189, 82},   {-44, 76},   {-168, -33}};
  static constexpr Off k2[] = {{314, -268}, {-318, 130}};
  // Zeroed first so a seat count without a table, or a seat outside 1..count, leaves no offset.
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

void ApplySkinOffset(int16_t roomId, const WindowInfo& table, TableLayout& layout,
                     int16_t& skinYOffset) {
  skinYOffset = 0;
  if (roomId != kRoomBetfairPoker && roomId != kRoomPokerChamps) return;
  if (table.Height == 384) return;
  skinYOffset = 40;
  // Only the five board points, the two hole-card points and the seat and button points of seats
  // 1..10 move; SeatPos[0] and ButtonPos[0] stay.
  for (int c = 1; c <= 5; ++c) layout.CardPos[0][c].Y += 40;
  for (int s = 1; s <= 10; ++s) {
    layout.CardPos[s][1].Y += 40;
    layout.CardPos[s][2].Y += 40;
    layout.SeatPos[s].Y += 40;
    layout.ButtonPos[s].Y += 40;
  }
}

std::string CarbonNameFromTitle(std::string_view title) {
  const size_t dash = title.find('-');
  if (dash == std::string_view::npos) return "";
  const size_t start = dash + 2;
  // A title that ends right after its "-" leaves no name; the old parse
  // failed here instead.
  if (start >= title.size()) return "";
  size_t end = title.size();
  // The '(' search begins three past the name's start, so a '(' among its first three characters
  // stays in the name; when that passes the end, find at size() gives npos and the name runs to
  // the end.
  const size_t paren = title.find('(', start + 3 <= title.size() ? start + 3 : title.size());
  if (paren != std::string_view::npos) end = paren;
  return Trim(title.substr(start, end - start));
}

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
    // Bounds the magnitude while digits accumulate so n cannot overflow; 32768 is let through so
    // "-32768" still fits, and "40000" stops at its fifth digit with 0.
    if (n > 32768) return 0;
  }
  if (t[0] == '-') n = -n;
  return n >= INT16_MIN && n <= INT16_MAX ? static_cast<int16_t>(n) : 0;
}

void NoteCarbonTable(WindowState& state, WindowHandle w, std::string_view title) {
  std::string t = UCase(title);
  // The handle is kept as its decimal text beside the upper-cased title.
  if (Like(t, "*CARBONPOKER -*")) state.CarbonTableHandles.emplace_back(std::to_string(w), std::move(t));
}

void ClearCarbonTables(WindowState& state) {
  while (!state.CarbonTableHandles.empty()) state.CarbonTableHandles.pop_back();
}

}  // namespace ts
