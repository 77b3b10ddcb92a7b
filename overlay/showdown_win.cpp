// The overlay's showdown labels lblShowdown 1..10: computed by the portable
// display, moved and coloured here.
#include "overlay/overlay_window_win.h"

#include <windows.h>

#include "overlay/parked.h"
#include "overlay/showdown.h"
#include "reading/core/room_ids.h"

namespace ts {

std::optional<std::string> OverlayWindow::ShowShowdown(const ShowdownHands& hands, bool& simDone,
                                                  const TableLayout& layout, CardReadEnv& seatButtons) {
  ShowdownPlacement place;
  place.RoomId = parts_.Reading.Room.RoomId;
  place.SeatCount = parts_.Reading.Room.SeatCount;
  place.MySeat = parts_.Engine.Model.MySeat;
  place.Layout = &layout;
  place.TableOriginX = st_.TableOriginX;
  place.TableOriginY = st_.TableOriginY;
  place.DataBarTop = static_cast<int32_t>(picDataBar_.Top());
  place.SeatButtons = &seatButtons;
  if (place.RoomId == kRoomBodogPoker && table_.Window()) {
    POINT table{0, 0}, overlay{0, 0};
    ClientToScreen(table_.Window(), &table);
    ClientToScreen(form_.Hwnd(), &overlay);
    place.ClientDx = table.x - overlay.x;
    place.ClientDy = table.y - overlay.y;
  }
  // The pre-flop estimate yields; the labels belong to the table held when
  // it began, and to none if the overlay let go of it meanwhile.
  const HWND held = table_.Window();
  ShowdownRun run{parts_.Engine.Model, parts_.Engine.Random, parts_.Engine.Yield, parts_.Engine.Time, parts_.Engine.Opt.SimIterations, simDone,
                  [this, held] { return !parts_.Engine.Refresh.ShuttingDown && table_.Window() == held; }};
  const std::optional<ShowdownDisplay> shown = ts::ShowShowdown(hands, place, run);
  if (!shown) return std::nullopt;
  for (int seat = 1; seat <= 10; ++seat) {
    const ShowdownLabel& l = shown->Labels[static_cast<size_t>(seat)];
    Label& label = lblShowdown_[static_cast<size_t>(seat - 1)];
    if (l.Do == ShowdownLabel::Action::Park) {
      label.Move(kParkedLeft, 0);
    } else if (l.Do == ShowdownLabel::Action::Place) {
      label.SetCaption(l.Caption);
      label.SetBackColor(l.BackColor);
      label.Move(l.Left, l.Top);
      st_.ShowdownShown = true;
    }
  }
  st_.RegionDirty = true;
  return shown->FoldedCaption;
}

}  // namespace ts
