/*
 * Decides each time how the overlay follows its attached table: detach, hide, place or nothing. It
 * also computes the geometry for placing the overlay above the table, laying out the top bar's
 * links from the right, and moving a form off a table. Forms are measured in twips and tables in
 * pixels, converted through the twips-per-pixel factors tppX and tppY. Every function is pure: it
 * takes facts and returns a decision or, where nothing is to change, nothing.
 */
#include "overlay/follow.h"

#include <cmath>

#include "reading/core/rooms.h"

namespace ts {
namespace {

int32_t Round(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

}  // namespace

bool FollowsTopLevelWindow(int16_t roomId) { return IsCarbonPokerRoom(roomId) || roomId == kRoomBodogPoker; }

FollowAction DecideFollow(const FollowFacts& f) {
  if (f.TableGone) return FollowAction::kDetach;
  // Carbon rooms and Bodog tables are not treated as resizable, so only other rooms detach on a
  // width change.
  const bool resizable = !(IsCarbonPokerRoom(f.RoomId) || f.RoomId == kRoomBodogPoker);
  // A table attached at 800 and now 640 wide, not minimised, detaches. A width of 300 or less
  // skips this test.
  if (resizable && f.Width > 300 && f.Width != f.AttachWidth && !f.Minimised) return FollowAction::kDetach;
  if (f.Minimised) return FollowAction::kHide;
  if (f.Width > 300 && !f.TopmostDropped) return FollowAction::kPlace;
  return FollowAction::kNothing;
}

std::optional<Placement> PlaceOverlay(const TwipsRect& overlay, int32_t tableLeft, int32_t tableTop,
                                      int32_t tableWidth, int32_t topBarHeight, int tppX, int tppY) {
  const int32_t left = tableLeft;
  const int32_t top = tableTop - topBarHeight;
  const int32_t width = tableWidth;
  // Left is compared in pixels, while top and width are compared in twips. An unchanged position
  // returns nothing.
  if (static_cast<double>(overlay.Left) / tppX == left && overlay.Top == top * tppY &&
      overlay.Width == width * tppX)
    return std::nullopt;
  Placement p;
  p.Left = left * tppX;
  p.Top = top * tppY;
  p.Width = width * tppX;
  // Dx and Dy are how far the overlay moves, in twips, old position minus new.
  p.Dx = overlay.Left - p.Left;
  p.Dy = overlay.Top - p.Top;
  return p;
}

TopBarLayout LayOutTopBar(int32_t barWidth, std::span<const int32_t> widths, int32_t statusLeft) {
  TopBarLayout out;
  int32_t edge = barWidth;
  for (int32_t w : widths) {
    edge -= w + 2;
    out.Lefts.push_back(edge);
  }
  // For a bar 500 wide with links 40 and 60 wide, the lefts are 458 and 396, and a status starting
  // at 10 gets 386. A negative result becomes 0.
  out.StatusWidth = edge - statusLeft > 0 ? edge - statusLeft : 0;
  return out;
}

std::optional<TwipsRect> MoveFormOffTable(const TwipsRect& form, const PixelRect& table, int tppX,
                                          int tppY) {
  const int32_t tl = table.Left, tt = table.Top;
  const int32_t tr = table.Left + table.Width, tb = table.Top + table.Height;
  const int32_t fl = Round(static_cast<double>(form.Left) / tppX);
  const int32_t ft = Round(static_cast<double>(form.Top) / tppY);
  const int32_t fr = Round(static_cast<double>(form.Width) / tppX) + fl;
  const int32_t fb = Round(static_cast<double>(form.Height) / tppY) + ft;
  // Only an overlapping form moves; edges that merely touch do not count.
  if (!(fl < tr && fr > tl && ft < tb && fb > tt)) return std::nullopt;
  // While overlapping, every way is zero or negative. A form spanning 100 to 200 over a table at
  // 150 to 400 gives toLeft -50 and toRight -300, so it moves left by 50.
  const int32_t toLeft = tl - fr, toRight = fl - tr, up = tt - fb, down = ft - tb;
  TwipsRect moved = form;
  // The largest (least negative) move is the shortest way out; earlier ways
  // win ties.
  int32_t best = toLeft;
  int way = 0;
  if (toRight > best) best = toRight, way = 1;
  if (up > best) best = up, way = 2;
  if (down > best) best = down, way = 3;
  switch (way) {
    // The form's edge is placed against the table's edge in pixels and scaled back to twips. Width
    // and height stay unchanged.
    case 0: moved.Left = Round(tl - static_cast<double>(form.Width) / tppX) * tppX; break;
    case 1: moved.Left = tr * tppX; break;
    case 2: moved.Top = Round(tt - static_cast<double>(form.Height) / tppY) * tppY; break;
    default: moved.Top = tb * tppY; break;
  }
  return moved;
}

}  // namespace ts
