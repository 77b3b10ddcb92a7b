// The overlay follows its table: position, width, minimising, the window
// order, and the focus handed back to the table after a click.
#include "overlay/overlay_window_win.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "features/formhelpers_win.h"
#include "overlay/follow.h"
#include "overlay/satellites_win.h"
#include "platform/app_win.h"
#include "platform/window_handle_win.h"
#include "reading/core/rooms.h"
#include "reading/windows/window_helpers_win.h"

namespace ts {
namespace {

int32_t Round(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

}  // namespace

void OverlayWindow::SyncWithWindow() {
  HWND followed = FollowedWindow();
  if (!followed) return;
  const int16_t room = parts_.Reading.Room.RoomId;
  ResizeTableWindow(room, table_.Handle());
  if (st_.RegionDirty) {
    st_.RegionDirty = false;
    ApplyFormTransparency(form_);
  }
  // Only what can change: the window keeps its class and process.
  const WindowInfo info = GetWindowPlace(ToWindowHandle(followed));
  const bool minimised = GetWindowShowState(ToWindowHandle(followed)) == 1;
  FollowFacts facts{info.hWnd == 0, room, info.Width, st_.AttachWidth, minimised, st_.TopmostDropped};
  switch (DecideFollow(facts)) {
    case FollowAction::kDetach: lblDetach_Click(); return;
    case FollowAction::kHide:
      form_.Hide();
      for (Form* f : parts_.Sats.All()) f->Hide();
      return;
    case FollowAction::kNothing: return;
    case FollowAction::kPlace: break;
  }
  ShowWithTable();
  if (PlaceOverTable(info)) FitTopBarToWidth();
}

// The overlay shows again with its table, and with it the satellites the user
// keeps shown once a seat is taken.
void OverlayWindow::ShowWithTable() {
  if (!form_.Visible()) form_.Show();
  if (st_.State < OverlayPhase::SeatSelection) return;
  const auto sats = parts_.Sats.All();
  for (size_t i = 0; i < sats.size(); ++i)
    if (parts_.Engine.Model.MySeat > 0 && !sats[i]->Visible() && st_.ShowSatellite[i]) sats[i]->Show();
}

// Moves the overlay over the table's top edge and to its width; the
// satellites move with it by the same distance. False when it is in place.
bool OverlayWindow::PlaceOverTable(const WindowInfo& info) {
  const int tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
  const TwipsRect now{form_.LeftTwips(), form_.TopTwips(), form_.WidthTwips(), form_.HeightTwips()};
  const auto placed = PlaceOverlay(now, info.Left, info.Top, info.Width, picTopBarHeight_, tx, ty);
  if (!placed) return false;
  form_.MoveTwips(placed->Left, placed->Top, placed->Width);
  st_.PlacedOnce = true;
  for (Form* f : parts_.Sats.All()) f->MoveTwips(f->LeftTwips() - placed->Dx, f->TopTwips() - placed->Dy);
  return true;
}

// The top bar takes the overlay's new width; its links and the status text are
// laid out again across it.
void OverlayWindow::FitTopBarToWidth() {
  const int32_t barWidth = form_.ClientWidthPx();
  picTopBar_.Move(picTopBar_.Left(), picTopBar_.Top(), barWidth, picTopBar_.Height());
  std::array<Label*, 6> labels = {&lblExit_, &lblHelp_, &lblOptions_, &lblAdviceLevels_, &lblDetach_,
                                  &lblChangeSeat_};
  std::array<int32_t, 6> widths{};
  for (size_t i = 0; i < labels.size(); ++i) widths[i] = static_cast<int32_t>(labels[i]->Width());
  const TopBarLayout layout = LayOutTopBar(barWidth, widths, static_cast<int32_t>(statusLabel_.Left()));
  for (size_t i = 0; i < labels.size(); ++i) labels[i]->Move(layout.Lefts[i], labels[i]->Top());
  statusLabel_.Move(statusLabel_.Left(), statusLabel_.Top(), layout.StatusWidth, statusLabel_.Height());
}

void OverlayWindow::WatchActiveWindow() {
  // Nothing acts on a table that is not attached yet: from the start of an
  // attach until it follows the table, and after a refusal.
  if (!table_.Window() || !tmrSyncWithWindow_.Enabled()) return;
  const int16_t room = parts_.Reading.Room.RoomId;
  HWND fg = GetForegroundWindow();
  ResizeTableWindow(room, table_.Handle());
  HWND tableWin = table_.Window();
  if (FollowsTopLevelWindow(room)) {
    fg = ToHwnd(GetTopLevelWindow(ToWindowHandle(fg)));
    tableWin = ToHwnd(GetTopLevelWindow(table_.Handle()));
  }
  if (fg != tableWin) {
    // Covered only by the overlay (the user clicked it)?
    const int tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    const double L = form_.LeftTwips(), T = form_.TopTwips(), Wd = form_.WidthTwips();
    const int32_t y = Round(T / ty + st_.TableOriginY);
    const std::array<std::pair<int32_t, int32_t>, 3> row = {
        {{Round(L / tx + st_.TableOriginX + (room == kRoomBodogPoker ? 10 : 0)), y},
         {Round((L + Wd) / tx - 20), y},
         {Round((L + Wd / 2) / tx), y}}};
    bool onlyOverlay = true;
    for (auto [px, py] : row) onlyOverlay = onlyOverlay && WindowAtPoint(px, py) == tableWin;
    if (onlyOverlay) {
      const double x1 = picDataBar_.Left() + L / tx, y1 = picDataBar_.Top() + T / ty;
      const double x2 = x1 + picDataBar_.Width(), y2 = y1 + picDataBar_.Height();
      const double m = x1 + picDataBar_.Width() / 2;
      const std::array<std::pair<double, double>, 6> around = {
          {{x1 - 1, y1 - 1}, {x2 + 1, y1 - 1}, {m, y1 - 1}, {x1 - 1, y2 + 1}, {x2 + 1, y2 + 1}, {m, y2 + 1}}};
      for (auto [px, py] : around) onlyOverlay = onlyOverlay && WindowAtPoint(Round(px), Round(py)) == tableWin;
    }
    if (onlyOverlay) fg = tableWin;
  }
  if (fg == tableWin) {
    st_.TopmostDropped = false;
    if (!st_.TopmostApplied) {
      st_.TopmostApplied = true;
      for (Form* f : std::initializer_list<Form*>{&parts_.Sats.Outs, &parts_.Sats.Chart, &parts_.Sats.PotOdds,
                                                  &parts_.Sats.TopHands}) {
        if (IsFormCovered(*f)) {
          SetFormOnTop(*f, true);
          DoEvents();
          SetFormOnTop(*f, false);
        }
      }
      SetFormOnTop(form_, true);
      DoEvents();
    }
    return;
  }
  st_.TopmostApplied = false;
  if (!st_.TopmostDropped && st_.PlacedOnce) {
    st_.TopmostDropped = true;
    SetFormOnTop(form_, false);
    BringWindowToTop(fg);
  }
}

void OverlayWindow::BringPokerWindowToFront() {
  if (table_.Window()) SetForegroundWindow(table_.Window());
}

HWND OverlayWindow::WindowAtPoint(int32_t x, int32_t y) {
  const int16_t room = parts_.Reading.Room.RoomId;
  if (room == kRoomBodogPoker || room == kRoomFullTilt) return ToHwnd(TopLevelWindowFromPoint(x, y));
  return ToHwnd(WindowFromXY(x, y));
}

bool OverlayWindow::IsFormCovered(Form& f) {
  if (!f.Visible()) return false;
  const double cx = (f.LeftTwips() + f.WidthTwips() / 2.0) / TwipsPerPixelX();
  const double cy = (f.TopTwips() + f.HeightTwips() / 2.0) / TwipsPerPixelY();
  return ToHwnd(WindowFromXY(Round(cx), Round(cy))) != f.Hwnd();
}

void OverlayWindow::MoveFormOffTable(Form& f) {
  if (!table_.Window()) return;
  HWND table = parts_.Reading.Room.RoomId == kRoomBodogPoker ? ToHwnd(GetTopLevelWindow(table_.Handle()))
                                                             : table_.Window();
  const WindowInfo info = GetWindowPlace(ToWindowHandle(table));
  const TwipsRect form{f.LeftTwips(), f.TopTwips(), f.WidthTwips(), f.HeightTwips()};
  const auto moved =
      ts::MoveFormOffTable(form, {info.Left, info.Top, info.Width, info.Height}, TwipsPerPixelX(), TwipsPerPixelY());
  if (moved) f.MoveTwips(moved->Left, moved->Top);
}

}  // namespace ts
