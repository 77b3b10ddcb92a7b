/*
 * Tests ReadCard and SeatShowsCards against a table held in memory. Each Reader wires a
 * MemoryTable, a card-reading state, a fake environment and a view style into one CardReadContext.
 * The tests deal a card in a client family's drawing style at a layout point, set gate or probe
 * pixels, and check which card ReadCard returns. They also check what it leaves in the card cache
 * and how often it captures or asks the environment again.
 */
#include "reading/cards/card_reading.h"

#include <gtest/gtest.h>

#include <map>

#include "reading/cards/seats_in_hand.h"
#include "reading/cards/tests/card_test_table.h"

namespace ts {
namespace {

using testing_cards::MemoryTable;

// This parses text such as "AS" into a card code; the tests compare against 0 when they expect no
// card.
CardCode C(const char* text) { return ParseCardText(text); }

struct FakeEnv : CardReadEnv {
  bool fullSize = true;
  std::map<int, TablePoint> buttons;  // seat -> button corner
  int viewReads = 0;
  int16_t viewAfterRead = 0;
  bool IsFullSizeBodogTable() override { return fullSize; }
  // A seat with no entry gets the zero point; the no-button case of Room69SeatsBesideTheirButtons
  // relies on this.
  TablePoint BodogSeatButtonOffset(int16_t seat, bool) override {
    auto it = buttons.find(seat);
    return it == buttons.end() ? TablePoint{} : it->second;
  }
  // Each call is counted and returns viewAfterRead, so a test can see whether ReadCard asked for
  // the view style again and what it then stored.
  int16_t ReadFullTiltViewStyle() override {
    ++viewReads;
    return viewAfterRead;
  }
};

// A table in memory with everything card reading needs.
struct Reader {
  MemoryTable t;
  CardReadState state;
  FakeEnv env;
  int16_t viewStyle = 0;
  // ctx keeps references to t, state, env and viewStyle. It is declared after them so that they
  // are already built when ctx binds to them, and a test can change viewStyle and see the change
  // through ctx.
  CardReadContext ctx;
  HoleCardMemory hole;

  explicit Reader(int16_t room, int16_t seats = 10, bool simulator = false, bool tall = false)
      : t(room, 1, simulator, seats), ctx{t.pixels, t.room, t.glyphs, state, env, tall, viewStyle} {
    // The window is set to a non-zero value because a zero window makes every read return 0, as
    // NothingWithoutWindowRoomOrValidPlace checks.
    t.pixels.TableWindow = 0x1234;
    for (int s = 0; s <= 10; ++s)
      for (int c = 1; c <= 5; ++c) state.Layout.CardPos[s][c] = {450 + 50 * c, 350 + 20 * s};
  }
  TablePoint At(int s, int c) const { return state.Layout.CardPos[s][c]; }
  CardCode Read(int s, int c) { return ReadCard(ctx, static_cast<int16_t>(s), static_cast<int16_t>(c), hole); }
};

TEST(ReadCard, UnreadableAnchorCallsNoRecogniser) {
  Reader r(4);
  // This anchor lies off the image, so the test expects exactly one pixel read and no capture.
  r.state.Layout.CardPos[0][1] = {5000, 5000};
  r.t.image.pixels = 0;
  EXPECT_EQ(r.Read(0, 1), 0);
  EXPECT_EQ(r.t.image.pixels, 1);
  EXPECT_EQ(r.t.image.captures, 0);
}

TEST(ReadCard, NothingWithoutWindowRoomOrValidPlace) {
  Reader r(4);
  r.t.Deal("pokerstars", r.At(0, 1).X, r.At(0, 1).Y, C("AS"));
  EXPECT_EQ(r.Read(0, 1), C("AS"));
  // Seats outside 0..10, cards outside 1..5, and a zero window all give 0, even with a card dealt
  // at the valid place.
  EXPECT_EQ(r.Read(-1, 1), 0);
  EXPECT_EQ(r.Read(11, 1), 0);
  EXPECT_EQ(r.Read(0, 0), 0);
  EXPECT_EQ(r.Read(0, 6), 0);
  r.t.pixels.TableWindow = 0;
  EXPECT_EQ(r.Read(0, 1), 0);
}

// One card of each family, dealt in its style at the layout's point (moved
// as the family moves it), is read back.
TEST(ReadCard, EveryFamilyReadsItsStyle) {
  struct Case {
    int16_t room;
    int seat, card;
    const char* style;
  } cases[] = {
      {7, 3, 1, "ongame"},        {70, 0, 2, "pacific"},      {2, 0, 4, "party"},
      {96, 0, 4, "carbon-board"}, {96, 2, 1, "carbon-seat"},  {16, 4, 2, "pokerexe"},
      {23, 0, 1, "parbet-board"}, {72, 5, 1, "parbet-seat"},  {6, 2, 2, "mppoker"},
      {97, 0, 5, "mppoker"},      {56, 0, 4, "noble-board"},  {56, 1, 1, "noble-seat"},
      {81, 0, 4, "titan-board"},  {57, 0, 5, "titan-board"},  {60, 3, 2, "bet365-seat"},
      {211, 0, 4, "bet365-board"}, {201, 0, 1, "clientexe-board"}, {10, 0, 4, "fulltilt"},
      {8, 0, 4, "ultimatebet"},   {4, 6, 1, "pokerstars"},    {9, 0, 4, "mainclient-9"},
      {9, 3, 2, "mainclient-9"},  {79, 2, 1, "mainclient-79"}, {151, 0, 4, "l1l1"},
      {83, 0, 4, "betfair"},      {87, 7, 2, "cake"},         {1, 0, 3, "paradise-board"},
      {1, 8, 2, "paradise-seat"}, {69, 0, 3, "bodog-board"},
  };
  // Each case gets a fresh nine-seat table. The deal point includes the family's anchor move, the
  // same offset ReadCard adds before it reads.
  for (const Case& c : cases) {
    for (const char* card : {"KH", "2C", "TD", "AS"}) {
      Reader r(c.room, 9);
      const TablePoint move = CardAnchorMove(c.room, 9, static_cast<int16_t>(c.seat), static_cast<int16_t>(c.card), false);
      r.t.Deal(c.style, r.At(c.seat, c.card).X + move.X, r.At(c.seat, c.card).Y + move.Y, C(card));
      EXPECT_EQ(r.Read(c.seat, c.card), C(card)) << c.room << " seat " << c.seat << " card " << c.card;
    }
  }
}

TEST(ReadCard, RoomsWithoutReaderGiveNoCard) {
  // These rooms give 0 even with a card drawn at the anchor.
  for (int16_t room : {29, 71, 25 /* no family */, 0}) {
    Reader r(room);
    r.t.Deal("pacific", r.At(0, 1).X, r.At(0, 1).Y, C("AS"));
    EXPECT_EQ(r.Read(0, 1), 0) << room;
  }
}

TEST(ReadCard, PokerExeRetriesBesideTheAnchor) {
  // A card drawn one pixel to either side of the anchor is still read; two pixels to the right is
  // not.
  for (int dx : {1, -1}) {
    Reader r(16);
    r.t.Deal("pokerexe", r.At(0, 1).X + dx, r.At(0, 1).Y, C("9H"));
    EXPECT_EQ(r.Read(0, 1), C("9H")) << dx;
  }
  Reader r(16);
  r.t.Deal("pokerexe", r.At(0, 1).X + 2, r.At(0, 1).Y, C("9H"));
  EXPECT_EQ(r.Read(0, 1), 0);
}

TEST(ReadCard, BoardGates) {
  // Party: the first two board cards only while the gate beside card 3 is dark.
  Reader party(2);
  party.t.Deal("party", party.At(0, 1).X, party.At(0, 1).Y, C("5S"));
  EXPECT_EQ(party.Read(0, 1), 0);  // the felt at the gate is too light
  // The gate pixel sits at card 3's anchor plus (56, 6).
  party.t.Set(party.At(0, 3).X + 56, party.At(0, 3).Y + 6, 0);
  EXPECT_EQ(party.Read(0, 1), C("5S"));
  // L1L1: the flop only with the black-and-white mark at (425..426, 200).
  Reader l1(151);
  l1.t.Deal("l1l1", l1.At(0, 2).X, l1.At(0, 2).Y, C("QD"));
  EXPECT_EQ(l1.Read(0, 2), 0);
  l1.t.Set(426, 200, 0);
  l1.t.Set(425, 200, 0xFFFFFF);
  EXPECT_EQ(l1.Read(0, 2), C("QD"));
  // Room 8: the flop only while (418, 181) is dark.
  Reader ub(8);
  ub.t.Deal("ultimatebet", ub.At(0, 1).X, ub.At(0, 1).Y, C("3C"));
  EXPECT_EQ(ub.Read(0, 1), 0);
  ub.t.Set(418, 181, MakeRGB(40, 40, 40));
  EXPECT_EQ(ub.Read(0, 1), C("3C"));
  // Room 79: the flop only while (430, 193) is dark.
  Reader mc(79);
  mc.t.Deal("mainclient-79", mc.At(0, 3).X, mc.At(0, 3).Y, C("3C"));
  EXPECT_EQ(mc.Read(0, 3), 0);
  mc.t.Set(430, 193, 0);
  EXPECT_EQ(mc.Read(0, 3), C("3C"));
  // Carbon: the flop only while card 3's face is white at (22, 20).
  Reader carbon(96);
  // This is the move for board card 1 of a ten-seat carbon table, the seat count Reader uses by
  // default.
  const TablePoint m = CardAnchorMove(96, 10, 0, 1, false);
  carbon.t.Deal("carbon-board", carbon.At(0, 1).X + m.X, carbon.At(0, 1).Y + m.Y, C("8S"));
  EXPECT_EQ(carbon.Read(0, 1), 0);
  carbon.t.Set(carbon.At(0, 3).X + 22, carbon.At(0, 3).Y + 20, 0xFFFFFF);
  EXPECT_EQ(carbon.Read(0, 1), C("8S"));
}

TEST(ReadCard, ClientExeSeatsOnlyWhenShownFaceUp) {
  Reader r(201, 9);
  r.t.Deal("clientexe-left", r.At(4, 1).X, r.At(4, 1).Y, C("JC"));
  r.t.Deal("clientexe-right", r.At(4, 2).X, r.At(4, 2).Y, C("JD"));
  EXPECT_EQ(r.Read(4, 1), 0);
  // (612, 419) is seat 4's entry in the probe table; room 201 is not one of the moved rooms, so
  // the point is used unchanged.
  r.t.Set(612, 419, 0xFFFFFF);  // seat 4's face-up probe
  EXPECT_TRUE(SeatShowsCards(r.t.pixels, 201, 4));
  EXPECT_EQ(r.Read(4, 1), C("JC"));
  EXPECT_EQ(r.Read(4, 2), C("JD"));
}

TEST(SeatShowsCards, FixedProbePoints) {
  MemoryTable t(201);
  struct Case {
    int16_t room, seat;
    int32_t x, y;
    bool shows;
  } cases[] = {{201, 1, 517, 62, true},  {202, 1, 518, 62, true},  {202, 1, 517, 62, false},
               {252, 3, 750, 429, true}, {201, 9, 214, 59, true},  {252, 9, 214, 59, true},
               {201, 10, 214, 59, false}, {201, 0, 517, 62, false}};
  for (const Case& c : cases) {
    // The image is refilled before each case so that the white pixel from the previous case cannot
    // carry over.
    t.image.Fill(0, 0, 1100, 900, testing_cards::kFelt);
    t.Set(c.x, c.y, 0xFFFFFF);
    EXPECT_EQ(SeatShowsCards(t.pixels, c.room, c.seat), c.shows) << c.room << " seat " << c.seat;
  }
}

TEST(ReadCard, Room69BoardRemembersThroughGreyedCards) {
  Reader r(69, 9);
  const TablePoint a = r.At(0, 2);
  r.t.Deal("bodog-board", a.X, a.Y, C("7H"));
  EXPECT_EQ(r.Read(0, 2), C("7H"));
  // Greyed: the remembered card.
  r.t.Set(a.X + 2, a.Y + 2, MakeRGB(200, 200, 200));
  EXPECT_EQ(r.Read(0, 2), C("7H"));
  // A narrow table reads the board 109 pixels to the left.
  r.env.fullSize = false;
  r.t.Deal("bodog-board", a.X - 109, a.Y, C("4D"));
  EXPECT_EQ(r.Read(0, 2), C("4D"));
  r.env.fullSize = true;
  // Nothing at either row stores 0; a later greyed card then gives 0.
  r.t.image.Fill(0, 0, 1100, 900, testing_cards::kFelt);
  EXPECT_EQ(r.Read(0, 2), 0);
  EXPECT_EQ(r.state.CardCache[0][2], 0);
  // The greyed mark is drawn without a card face, so the stored 0 is what comes back.
  r.t.Set(a.X + 1, a.Y, 0);
  r.t.Set(a.X + 2, a.Y + 2, MakeRGB(200, 200, 200));
  EXPECT_EQ(r.Read(0, 2), 0);
  // A card drawn ten rows higher is found on the second try.
  r.t.Deal("bodog-board", a.X, a.Y - 10, C("QC"));
  EXPECT_EQ(r.Read(0, 2), C("QC"));
}

TEST(ReadCard, Room69SeatsBesideTheirButtons) {
  Reader r(69, 9);
  r.env.buttons[2] = {300, 100};
  r.env.buttons[5] = {350, 450};  // the bottom seat of nine
  // Another seat: (11, 17) below the button's corner, card 2 39 further right.
  r.t.Deal("bodog-seat", 311, 117, C("9S"));
  r.t.Deal("bodog-seat", 350, 117, C("TS"));
  EXPECT_EQ(r.Read(2, 1), C("9S"));
  EXPECT_EQ(r.Read(2, 2), C("TS"));
  // The bottom seat: (98, 10) from the button.
  r.t.Deal("bodog-seat", 448, 460, C("2D"));
  EXPECT_EQ(r.Read(5, 1), C("2D"));
  // Greyed: the remembered card, not stored again.
  r.t.Set(450, 462, MakeRGB(120, 120, 120));
  r.t.Set(460, 464, MakeRGB(120, 120, 120));
  r.t.Set(450, 461, MakeRGB(120, 120, 120));
  r.t.Set(449, 462, MakeRGB(120, 120, 120));
  EXPECT_EQ(r.Read(5, 1), C("2D"));
  // A new hand forgets it.
  r.state.ClearCardCache();
  EXPECT_EQ(r.Read(5, 1), 0);
  // No button: 0, stored.
  r.state.CardCache[3][1] = C("AS");
  EXPECT_EQ(r.Read(3, 1), 0);
  EXPECT_EQ(r.state.CardCache[3][1], 0);
}

TEST(ReadCard, Room8CoveredCardsByBrightness) {
  struct Case {
    int grey;
    bool cached;
  } cases[] = {{180, true}, {171, true}, {189, true}, {170, false}, {190, false}};
  for (const Case& c : cases) {
    Reader r(8);
    const TablePoint a = r.At(2, 1);
    r.state.CardCache[2][1] = C("KD");
    r.t.Deal("ultimatebet", a.X, a.Y, C("6S"));
    r.t.Set(a.X + 19, a.Y + 1, MakeRGB(c.grey, c.grey, c.grey));
    r.t.Set(a.X + 18, a.Y + 1, MakeRGB(c.grey, c.grey, c.grey));
    EXPECT_EQ(r.Read(2, 1), c.cached ? C("KD") : C("6S")) << c.grey;
    EXPECT_EQ(r.state.CardCache[2][1], c.cached ? C("KD") : C("6S")) << c.grey;
  }
}

TEST(ReadCard, Room10AttemptsInViewZero) {
  for (int card : {1, 2}) {
    // The sideways offset for the fallback attempts is -17 for card 1 and 18 for card 2. Cards at
    // 61 or 31 rows up are found; a card at 62 rows up is not.
    const int d = card == 1 ? -17 : 18;
    struct Try {
      int dx, dy;
      bool read;
    } tries[] = {{0, 0, true}, {d, -61, true}, {d, -31, true}, {d, -62, false}};
    for (const Try& t : tries) {
      Reader r(10, 9);
      r.t.Deal("fulltilt", r.At(5, card).X + t.dx, r.At(5, card).Y + t.dy, C("5C"));
      EXPECT_EQ(r.Read(5, card), t.read ? C("5C") : 0) << card << " " << t.dy;
    }
  }
  // Seat 5 of a six-seat table gets no attempt 61 rows up.
  Reader r(10, 6);
  r.t.Deal("fulltilt", r.At(5, 1).X - 17, r.At(5, 1).Y - 61, C("5C"));
  EXPECT_EQ(r.Read(5, 1), 0);
}

TEST(ReadCard, Room10SecondView) {
  struct Case {
    int seats, seat, card, dx, dy;
  } cases[] = {
      {9, 0, 3, 0, 0},       {9, 1, 1, 19, -54},    {9, 1, 1, 36, -39},   {9, 5, 2, 16, -109},
      {9, 5, 2, -2, -80},    {6, 0, 1, 17, 29},     {6, 0, 2, -18, 29},   {6, 4, 1, 172, 53},
      {6, 6, 2, -168, -33},  {2, 0, 1, 0, 0},       {2, 1, 2, 332, -297}, {2, 2, 1, -318, 130},
  };
  for (const Case& c : cases) {
    Reader r(10, static_cast<int16_t>(c.seats));
    r.viewStyle = 2;
    r.t.Deal("fulltilt", r.At(c.seat, c.card).X + c.dx, r.At(c.seat, c.card).Y + c.dy, C("JH"));
    EXPECT_EQ(r.Read(c.seat, c.card), C("JH")) << c.seats << " seats, seat " << c.seat << " card " << c.card;
  }
  // Ten seats: no attempt; a white probe makes the view style be read again.
  Reader r(10, 10);
  r.viewStyle = 2;
  r.env.viewAfterRead = 0;
  r.t.Deal("fulltilt", r.At(3, 1).X, r.At(3, 1).Y, C("JH"));
  // A ten-seat table gets no attempt in this view: no capture is made and the environment is not
  // asked.
  const int captures = r.t.image.captures;
  EXPECT_EQ(r.Read(3, 1), 0);
  EXPECT_EQ(r.t.image.captures, captures);
  EXPECT_EQ(r.env.viewReads, 0);
  // A white pixel at (42, 6) from the anchor makes card 1's read ask for the view style once and
  // store the answer, here 0.
  r.t.Set(r.At(3, 1).X + 42, r.At(3, 1).Y + 6, 0xFFFFFF);
  EXPECT_EQ(r.Read(3, 1), 0);
  EXPECT_EQ(r.env.viewReads, 1);
  EXPECT_EQ(r.viewStyle, 0);
  r.Read(3, 2);  // card 2 never reads the view again
  EXPECT_EQ(r.env.viewReads, 1);
}

TEST(ReadCard, MainClientSimulatorSetsSixSeats) {
  // In simulator mode, one read at these rooms sets the room's seat count to 6.
  for (int16_t room : {9, 79}) {
    Reader r(room, 9, true);
    r.Read(3, 1);
    EXPECT_EQ(r.t.room.SeatCount, 6) << room;
  }
}

TEST(ReadCard, CarbonTallClientSeatMoves) {
  struct Case {
    int seat;
    int dx, dy;
  } cases[] = {{4, 0, 3}, {3, -1, 2}, {7, 0, 2}, {1, 0, 1}};
  for (const Case& c : cases) {
    Reader r(96, 9, false, true);
    r.t.Deal("carbon-seat", r.At(c.seat, 1).X + c.dx, r.At(c.seat, 1).Y + c.dy, C("4H"));
    EXPECT_EQ(r.Read(c.seat, 1), C("4H")) << c.seat;
  }
}

TEST(ReadCard, RememberedHoleCardsOnlyAtThePlayersSeat) {
  // Seat 3 is the player's seat and gets the second remembered card (AD) when the window is
  // unreadable; seat 4 gets 0.
  for (int seat : {3, 4}) {
    Reader r(1);
    r.hole.MySeat = 3;
    r.hole.RememberedHoleCards[0] = C("AH");
    r.hole.RememberedHoleCards[1] = C("AD");
    r.t.Deal("paradise-seat", r.At(seat, 2).X, r.At(seat, 2).Y, C("4C"));
    // The readability probe (x + 16, t + 36) falls off the image: unreadable window.
    struct Blind : PixelSource {
      const MemoryImage& inner;
      int32_t x, y;
      Blind(const MemoryImage& i, int32_t bx, int32_t by) : inner(i), x(bx), y(by) {}
      // This returns the unreadable colour only at the single probed point and passes everything
      // else through to the memory image.
      Colour Pixel(int32_t px, int32_t py) const override {
        return px == x && py == y ? kUnreadable : inner.Pixel(px, py);
      }
      bool Capture(int32_t a, int32_t b, int32_t w, int32_t h, CaptureArray& out) const override {
        return inner.Capture(a, b, w, h, out);
      }
    } blind(r.t.image, r.At(seat, 2).X + 16 - 3, r.At(seat, 2).Y + 36 - 29);
    r.t.pixels.TableDC = &blind;
    EXPECT_EQ(r.Read(seat, 2), seat == 3 ? C("AD") : 0) << seat;
  }
}

}  // namespace
}  // namespace ts
