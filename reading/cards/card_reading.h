#pragma once
// Card reading: which card lies at card place c of seat s (seat 0 the board,
// cards 1..5; seats 1..10, cards 1..2). Takes the anchor from the table
// layout, adjusts it for the client family, table size and view, picks the
// family's recogniser, retries where the family needs it and turns the card
// text into a card code. Rooms 69 and 8 answer a covered or greyed card from
// the card last read at the place.
#include <cstdint>

#include "engine/cards.h"
#include "reading/glyphs/glyph_templates.h"
#include "reading/core/rooms.h"
#include "reading/cards/table_layout.h"
#include "reading/core/table_pixels.h"
#include "reading/windows/window_helpers.h"

namespace ts {

// The card-reading state of the attached table: its layout and the card
// memory of rooms 69 and 8 (the table window is kept beside its surface, in
// TablePixels).
struct CardReadState {
  TableLayout Layout;
  // The last code read at each place (seats 0..10, cards 1..5), rooms 69 and 8.
  CardCode CardCache[11][6]{};

  // Forgets every remembered card: at each new hand and at every install, so
  // that a covered place never answers a card of an earlier hand or table.
  void ClearCardCache();
};

// Puts the layout of the table in place: the key's text is loaded afresh,
// then the skin shift of rooms 12 and 83 is applied (so installing twice
// gives the same points) and the card memory is emptied. False, with the
// layout left empty, when the set has no text for the key: reading must not
// start then.
bool InstallTableLayout(const TableLayoutSet& layouts, int16_t roomId, int16_t seatCount, int16_t layoutMode,
                        const WindowInfo& table, bool simulatorMode, CardReadState& state,
                        int16_t& skinYOffset);

// What card reading asks of the window system (rooms 69 and 10).
class CardReadEnv {
 public:
  virtual ~CardReadEnv() = default;
  // The table window is at least 779 wide and not 788 (room 69).
  virtual bool IsFullSizeBodogTable() = 0;
  // The seat's "Seat N" button relative to the table window, (0, 0) when
  // absent (narrowIsAbsent: a button under 100 wide counts as absent).
  virtual TablePoint BodogSeatButtonOffset(int16_t seat, bool narrowIsAbsent) = 0;
  // Reads the room-10 client's view style afresh and gives it.
  virtual int16_t ReadFullTiltViewStyle() = 0;
};

// Everything a card read reads and writes besides its arguments.
struct CardReadContext {
  TablePixels& Pixels;
  // The attached table's record (the reading context's Room): RoomId and
  // SeatCount are read; rooms 9 and 79 set SeatCount to 6 in simulator mode.
  RoomRecord& Room;
  const GlyphSets& Glyphs;
  CardReadState& State;
  CardReadEnv& Env;
  // The Carbon client's 573-pixel-high table (room identification).
  bool CarbonHeight573 = false;
  // The room-10 client's view style (the window state's FullTiltViewStyle);
  // a failed read may refresh it.
  int16_t& FullTiltViewStyle;
};

// The player's seat and hole cards of the current hand: the fallback of the
// two families that tell an unreadable window apart, at the player's seat only.
struct HoleCardMemory {
  int16_t MySeat = 0;
  CardCode RememberedHoleCards[2]{};
};

// The move from a card place's layout anchor to the point the family's
// recogniser reads first: rooms 9, 75 and 96 read beside the anchor; (0, 0)
// for every other room. Shared with the simulated client, which deals its
// cards where they are read.
TablePoint CardAnchorMove(int16_t roomId, int16_t seatCount, int16_t seat, int16_t card, bool carbonHeight573);

// Room 69 reads a seat's cards beside the seat's button (its corner relative
// to the table window): the bottom seat's cards lie right of its wide button,
// another seat's below its button; card 2 lies 39 pixels right of card 1.
TablePoint BodogSeatCardPoint(TablePoint button, bool bottomSeat, bool fullSize, int16_t card);

// The card at the place, 1..52, or 0 (no card, unreadable, no reader, or a
// seat outside 0..10 or a card outside 1..5).
CardCode ReadCard(CardReadContext& ctx, int16_t seat, int16_t card, const HoleCardMemory& hole);

}  // namespace ts
