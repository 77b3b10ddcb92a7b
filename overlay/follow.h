#pragma once
// The rules of following the table window, without the window system: what
// one follow step does, where the overlay goes, the top bar's layout and the
// way a satellite is pushed off the table.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ts {

enum class FollowAction {
  kNothing,  // the table is too narrow, or another window is active
  kDetach,   // the table is gone or the user resized it
  kHide,     // the table is minimised
  kPlace,    // show and place the overlay over the table
};

struct FollowFacts {
  bool TableGone = false;  // the snapshot's hWnd is 0
  int16_t RoomId = 0;
  int32_t Width = 0;       // the snapshot's Width
  int32_t AttachWidth = 0;
  bool Minimised = false;
  bool TopmostDropped = false;
};
FollowAction DecideFollow(const FollowFacts& f);

// Rooms whose table is a pane of the client's window: the timers act on its
// top-level window, and its width never detaches.
bool FollowsTopLevelWindow(int16_t roomId);

// The overlay in twips, as the form reports it.
struct TwipsRect {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const TwipsRect&) const = default;
};
// One placement: where the overlay goes (twips; the height stays) and how far
// every satellite moves with it (twips, subtracted from their positions).
struct Placement {
  int32_t Left = 0, Top = 0, Width = 0;
  int32_t Dx = 0, Dy = 0;
  bool operator==(const Placement&) const = default;
};
// The table window's Left, Top and Width (pixels); nullopt when the overlay
// already stands there (its top bar directly above the table).
std::optional<Placement> PlaceOverlay(const TwipsRect& overlay, int32_t tableLeft, int32_t tableTop,
                                      int32_t tableWidth, int32_t topBarHeight, int tppX, int tppY);

// The top bar's labels from the right edge leftwards, each 2 pixels apart:
// the lefts of the labels in the order of `widths`, and the width left for the
// status label from its left edge (0 when there is no room).
struct TopBarLayout {
  std::vector<int32_t> Lefts;
  int32_t StatusWidth = 0;
};
TopBarLayout LayOutTopBar(int32_t barWidth, std::span<const int32_t> widths, int32_t statusLeft);

// A satellite dropped over the table: its new Left and Top (twips) out of
// the table's rectangle the shortest way (ties: left, right, up, down), or
// nullopt when it does not overlap the table.
struct PixelRect {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};
std::optional<TwipsRect> MoveFormOffTable(const TwipsRect& form, const PixelRect& table, int tppX,
                                          int tppY);

}  // namespace ts
