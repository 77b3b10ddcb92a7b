/*
 * Gives the simulated client the same table layout and coordinates the readers use: LoadSimLayout
 * parses the embedded layout file and installs the entry for a room, seat count, layout mode and
 * window height, and the point functions turn reading-frame positions into window surface
 * positions by adding the room's frame offset.
 */
#include "tools/tablesim/sim_layout.h"

#include "reading/cards/card_reading.h"
#include "reading/cards/table_layout.h"
#include "reading/core/table_pixels.h"

namespace ts::sim {

bool LoadSimLayout(int16_t roomId, int16_t seatCount, int16_t layoutMode, int32_t windowHeight,
                   TableLayout& layout, std::string& error) {
  TableLayoutSet set;
  if (!ParseTableLayoutFile(EmbeddedTableLayouts(), kTableLayoutFileName, set, error)) return false;
  CardReadState state;
  WindowInfo window;
  // Only the height is filled in; the other window fields keep their defaults.
  window.Height = windowHeight;
  int16_t skin = 0;
  // The installed skin is not used here; only the layout held in state is copied out.
  if (!InstallTableLayout(set, roomId, seatCount, layoutMode, window, false, state, skin)) {
    error = "no layout for room " + std::to_string(roomId) + " with " + std::to_string(seatCount) +
            " seats in layout mode " + std::to_string(layoutMode);
    return false;
  }
  layout = state.Layout;
  return true;
}

TablePoint SurfacePoint(int16_t roomId, int16_t layoutMode, TablePoint reading) {
  int32_t dx, dy;
  FrameOffsetFor(roomId, layoutMode, false, dx, dy);
  return {reading.X + dx, reading.Y + dy};
}

TablePoint CardSurfacePoint(int16_t roomId, int16_t seatCount, int16_t layoutMode, const TableLayout& layout,
                            int16_t seat, int16_t card) {
  const TablePoint anchor = layout.CardPos[seat][card];
  // The card's anchor move is applied in the reading frame, before SurfacePoint adds the frame
  // offset.
  const TablePoint move = CardAnchorMove(roomId, seatCount, seat, card, false);
  return SurfacePoint(roomId, layoutMode, {anchor.X + move.X, anchor.Y + move.Y});
}

}  // namespace ts::sim
