/*
 * Checks the card recognisers against cards painted into an in-memory table: each test builds a
 * fresh MemoryTable for a room, paints a card with Deal at a reading point, and calls a recogniser
 * through a CardPixels that holds the table's pixel reader and rank templates. kStyleCases gives
 * every style the same call shape, so one loop can deal all 52 cards in every style and compare
 * each answer with CardText. The remaining tests each isolate one behaviour: how far a search
 * reaches from the anchor, fallbacks when pixels cannot be read, colour thresholds, and pixels
 * left unread.
 */
#include "reading/cards/card_recognisers.h"

#include <gtest/gtest.h>

#include <functional>

#include "reading/cards/tests/card_test_table.h"

namespace ts {
namespace {

using testing_cards::MemoryTable;

using Recogniser = std::function<std::string(const CardPixels&, int32_t, int32_t)>;

// One painted style: the name Deal looks up, the room the table and CardPixels are built for, and
// a reader called with only (pixels, x, y).
struct StyleCase {
  const char* style;
  int16_t room;
  Recogniser read;
};

// Several entries share a room and a recogniser and differ only in the flag their lambda fixes,
// such as seat against board. Two entries also share a recogniser across rooms 9 and 79.
const StyleCase kStyleCases[] = {
    {"ongame", 7, IdentifyCardOngame},
    {"pacific", 70, IdentifyCardPacific},
    {"party", 2, IdentifyCardPartyGaming},
    {"cake", 87, [](const CardPixels& p, int32_t x, int32_t y) { return IdentifyCardCake(p, x, y, true); }},
    {"paradise-board", 1,
     [](const CardPixels& p, int32_t x, int32_t y) { return IdentifyCardParadise(p, x, y, true, 1, 0); }},
    {"paradise-seat", 1,
     [](const CardPixels& p, int32_t x, int32_t y) { return IdentifyCardParadise(p, x, y, false, 6, 0); }},
    {"pokerstars", 4, IdentifyCardPokerStars},
    {"mppoker", 6, IdentifyCardMpPoker},
    {"pokerexe", 16, IdentifyCardPokerExeHoldem},
    {"ultimatebet", 8, IdentifyCardUltimateBet},
    {"ultimatebet-large", 8, IdentifyCardUltimateBet},
    {"mainclient-9", 9, IdentifyCardMainClient},
    {"mainclient-79", 79, IdentifyCardMainClient},
    {"fulltilt", 10, [](const CardPixels& p, int32_t x, int32_t y) { return IdentifyCardFullTilt(p, x, y, 1, 0); }},
    {"noble-seat", 56, [](const CardPixels& p, int32_t x, int32_t y) { return IdentifyCardNoble(p, x, y, true); }},
    {"noble-board", 56, [](const CardPixels& p, int32_t x, int32_t y) { return IdentifyCardNoble(p, x, y, false); }},
    {"bet365-seat", 60, [](const CardPixels& p, int32_t x, int32_t y) { return IdentifyCardBet365(p, x, y, true); }},
    {"bet365-board", 60,
     [](const CardPixels& p, int32_t x, int32_t y) { return IdentifyCardBet365(p, x, y, false); }},
    {"titan-seat", 81,
     [](const CardPixels& p, int32_t x, int32_t y) { return IdentifyCardTitan(p, x, y, true, 81); }},
    {"titan-board", 81,
     [](const CardPixels& p, int32_t x, int32_t y) { return IdentifyCardTitan(p, x, y, false, 81); }},
    {"betfair", 12, IdentifyCardBetfair},
    {"bodog-seat", 69, [](const CardPixels& p, int32_t x, int32_t y) { return IdentifyCardBodog(p, x, y, true); }},
    {"bodog-board", 69, [](const CardPixels& p, int32_t x, int32_t y) { return IdentifyCardBodog(p, x, y, false); }},
    {"clientexe-board", 201,
     [](const CardPixels& p, int32_t x, int32_t y) { return IdentifyCardClientExe(p, x, y, 'C'); }},
    {"clientexe-left", 201,
     [](const CardPixels& p, int32_t x, int32_t y) { return IdentifyCardClientExe(p, x, y, 'L'); }},
    {"clientexe-right", 201,
     [](const CardPixels& p, int32_t x, int32_t y) { return IdentifyCardClientExe(p, x, y, 'R'); }},
    {"l1l1", 151, IdentifyCardL1L1},
    {"parbet-board", 23, [](const CardPixels& p, int32_t x, int32_t y) { return IdentifyCardParbet(p, x, y, false); }},
    {"parbet-seat", 23, [](const CardPixels& p, int32_t x, int32_t y) { return IdentifyCardParbet(p, x, y, true); }},
    {"carbon-seat", 96,
     [](const CardPixels& p, int32_t x, int32_t y) { return IdentifyCardCarbonPoker(p, x, y, true); }},
    {"carbon-board", 96,
     [](const CardPixels& p, int32_t x, int32_t y) { return IdentifyCardCarbonPoker(p, x, y, false); }},
};

// Every style is read back as the card painted, for every suit and rank, and
// a bare felt gives no card.
TEST(CardRecognisers, ReadEveryCardOfTheirStyle) {
  // Each style gets its own table, so the room's frame offset and glyph templates match what Deal
  // paints for it.
  for (const StyleCase& c : kStyleCases) {
    MemoryTable t(c.room);
    const CardPixels p{t.pixels, t.glyphs, c.room, false};
    for (CardCode card = 1; card <= 52; ++card) {
      // The felt is repainted before every card, so the previous card's marks cannot leak into the
      // next reading.
      t.image.Fill(150, 100, 150, 150, testing_cards::kFelt);
      t.Deal(c.style, 200, 150, card);
      EXPECT_EQ(c.read(p, 200, 150), CardText(card)) << c.style;
    }
    t.image.Fill(150, 100, 150, 150, testing_cards::kFelt);
    EXPECT_EQ(ParseCardText(c.read(p, 200, 150)), 0) << c.style << " on the bare felt";
  }
}

// The rank rectangle of each style holds the rank alone: no pattern or suit
// pixel of any suit lies inside it unless it is white.
TEST(CardRecognisers, StylesKeepTheRankRectangleClear) {
  // A mark counts as a fault only when it lies inside the inclusive rank rectangle and is not
  // white. A coloured mark there would mix with the rank glyph that is matched against the
  // templates.
  for (const sim::CardStyle& s : sim::AllCardStyles()) {
    auto inside = [&](const sim::CardMark& m) {
      return m.dx >= s.rank.left && m.dx <= s.rank.right && m.dy >= s.rank.top && m.dy <= s.rank.bottom &&
             m.colour != 0xFFFFFF;
    };
    for (const auto& m : s.pattern) EXPECT_FALSE(inside(m)) << s.name << " " << m.dx << "," << m.dy;
    for (const auto& suit : s.suit)
      for (const auto& m : suit) EXPECT_FALSE(inside(m)) << s.name << " " << m.dx << "," << m.dy;
  }
}

TEST(CardRecognisers, OngameSecondDesignAndRankRectangle) {
  MemoryTable t(7);
  const CardPixels p{t.pixels, t.glyphs, 7, false};
  t.Deal("ongame", 100, 100, ParseCardText("QH"));
  // The rank rectangle (4, 2)-(12, 17) lies at (x - 1, y - 29)-(x + 7, y - 14)
  // of the device context outside simulator mode.
  int32_t dx, dy;
  // For room 7 the offset is (-5, -31): -5 + 4 gives -1 and -31 + 2 gives -29, as the comment
  // above states.
  t.pixels.FrameOffset(dx, dy);
  EXPECT_EQ(dx + 4, -1);
  EXPECT_EQ(dy + 2, -29);
  EXPECT_EQ(IdentifyCardOngame(p, 100, 100), "QH");
  // Without the white (6, 34), the second design's chain: hearts by Min(7, 29).
  t.Set(106, 134, 0);
  EXPECT_EQ(IdentifyCardOngame(p, 100, 100).back(), 'H');
  // With (x + 7, y + 29) also blackened, the same chain answers clubs instead of hearts.
  t.Set(107, 129, 0);
  EXPECT_EQ(IdentifyCardOngame(p, 100, 100).back(), 'C');
}

TEST(CardRecognisers, PartyFindsTheTopEdgeUpToFiveRowsDown) {
  for (int i : {-1, 0, 3, 5, 6}) {
    MemoryTable t(2);
    const CardPixels p{t.pixels, t.glyphs, 2, false};
    t.Deal("party", 100, 100 + i, ParseCardText("7S"));
    EXPECT_EQ(IdentifyCardPartyGaming(p, 100, 100), i <= 5 ? "7S" : "??") << i;
  }
}

TEST(CardRecognisers, CakeSearchesTheCornerNearTheAnchor) {
  MemoryTable t(87);
  const CardPixels p{t.pixels, t.glyphs, 87, false};
  t.Deal("cake", 101, 102, ParseCardText("9D"));
  // The corner (x + 1, y + 2): dark at (x + 1, y + 10) and (x + 33, y + 2).
  EXPECT_EQ(IdentifyCardCake(p, 100, 100, true), "9D");
  // Without the corner search, only the exact anchor is tried, so the card dealt one right and two
  // down is missed. Passing its real anchor finds it again.
  EXPECT_EQ(IdentifyCardCake(p, 100, 100, false), "??");
  EXPECT_EQ(IdentifyCardCake(p, 101, 102, false), "9D");
}

TEST(CardRecognisers, ParadiseAndFullTiltFallBackOnlyWithACard) {
  struct Case {
    bool fullTilt;
    int16_t slot;
    CardCode fallback;
    const char* want;
  } cases[] = {
      {false, 7, ParseCardText("KS"), "KS"}, {false, 6, ParseCardText("2H"), "2H"}, {false, 7, 0, "??"},
      {false, 3, ParseCardText("KS"), "??"}, {true, 7, ParseCardText("JD"), "JD"},  {true, 2, ParseCardText("JD"), "??"},
  };
  for (const Case& c : cases) {
    // Room 10 or room 1 selects the frame offset that the probe coordinates in Split assume, a
    // shift of (-3, -29).
    const int16_t room = c.fullTilt ? 10 : 1;
    MemoryTable t(room);
    const CardPixels p{t.pixels, t.glyphs, room, false};
    t.Deal(c.fullTilt ? "fulltilt" : "paradise-seat", 200, 150, ParseCardText("4C"));
    // A source that answers ReadTablePixel's points but not the direct ones.
    struct Split : PixelSource {
      const MemoryImage& inner;
      explicit Split(const MemoryImage& i) : inner(i) {}
      Colour Pixel(int32_t x, int32_t y) const override {
        // Only the readability probes fail: (x, t) and (x + 16, t + 36) for
        // Paradise, (4, 4) and (14, 28) for the view-style client, each
        // shifted by (-3, -29). The recognisers read no other pixel there.
        const bool direct = (x == 197 && y == 121) || (x == 213 && y == 157) || (x == 201 && y == 125) ||
                            (x == 211 && y == 149);
        return direct ? kUnreadable : inner.Pixel(x, y);
      }
      bool Capture(int32_t x, int32_t y, int32_t w, int32_t h, CaptureArray& out) const override {
        return inner.Capture(x, y, w, h, out);
      }
    } split(t.image);
    // The card is already painted into t.image. Only reads are routed through split from here on,
    // so the probe points fail while every other pixel comes from the image.
    t.pixels.TableDC = &split;
    EXPECT_EQ(c.fullTilt ? IdentifyCardFullTilt(p, 200, 150, c.slot, c.fallback)
                         : IdentifyCardParadise(p, 200, 150, false, c.slot, c.fallback),
              c.want)
        << c.slot;
  }
}

TEST(CardRecognisers, UltimateBetFixedCardPoints) {
  MemoryTable t(8);
  const CardPixels p{t.pixels, t.glyphs, 8, false};
  t.Deal("ultimatebet", 365, 306, ParseCardText("8C"));
  // Near-black (9, 9, 9) at (328, 371) keeps the recogniser on its fixed card points, so the card
  // dealt at (365, 306) is read even though the call names (326, 300).
  t.Set(328, 371, MakeRGB(9, 9, 9));
  EXPECT_EQ(IdentifyCardUltimateBet(p, 326, 300), "8C");
  // With (328, 371) black the card is read at the given point, large design.
  t.Set(328, 371, 0);
  EXPECT_EQ(IdentifyCardUltimateBet(p, 326, 300), "??");
  // (328, 371) is still pure black, so this card is read at the point given.
  t.Deal("ultimatebet-large", 390, 200, ParseCardText("5D"));
  EXPECT_EQ(IdentifyCardUltimateBet(p, 390, 200), "5D");
}

TEST(CardRecognisers, BodogSeatCornerSearch) {
  struct Case {
    int dx, dy;
    bool found;
  } cases[] = {{0, 0, true}, {0, 4, true}, {5, 4, true}, {5, 0, true}, {10, 0, false}, {0, 5, false}};
  for (const Case& c : cases) {
    MemoryTable t(69);
    const CardPixels p{t.pixels, t.glyphs, 69, false};
    t.Deal("bodog-seat", 100 + c.dx, 100 + c.dy, ParseCardText("AH"));
    EXPECT_EQ(IdentifyCardBodog(p, 100, 100, true), c.found ? "AH" : "??") << c.dx << "," << c.dy;
  }
  // A greyed card.
  MemoryTable t(69);
  const CardPixels p{t.pixels, t.glyphs, 69, false};
  t.Deal("bodog-seat", 100, 100, ParseCardText("AH"));
  // Mid-grey at these four points makes the recogniser report the greyed card "GR" instead of its
  // rank and suit.
  t.Set(102, 102, MakeRGB(128, 128, 128));
  t.Set(112, 104, MakeRGB(128, 128, 128));
  t.Set(102, 101, MakeRGB(128, 128, 128));
  t.Set(101, 102, MakeRGB(128, 128, 128));
  EXPECT_EQ(IdentifyCardBodog(p, 100, 100, true), "GR");
}

TEST(CardRecognisers, ClientExeUnknownPositionReadsNothing) {
  MemoryTable t(201);
  const CardPixels p{t.pixels, t.glyphs, 201, false};
  t.Deal("clientexe-board", 100, 100, ParseCardText("3S"));
  // The image's pixel counter shows that an unknown position letter makes the recogniser return
  // without reading any pixel.
  const int before = t.image.pixels;
  EXPECT_EQ(IdentifyCardClientExe(p, 100, 100, 'X'), "??");
  EXPECT_EQ(t.image.pixels, before);
}

TEST(CardRecognisers, CarbonTallClientSuitBoundary) {
  MemoryTable t(96);
  const CardPixels tall{t.pixels, t.glyphs, 96, true};
  t.Deal("carbon-seat", 100, 100, ParseCardText("6C"));
  // On a tall client, a grey of 175 at (x + 7, y + 24) still reads clubs and 174 reads spades, so
  // the boundary lies between those two values.
  t.Set(107, 124, MakeRGB(175, 175, 175));
  EXPECT_EQ(IdentifyCardCarbonPoker(tall, 100, 100, true), "6C");
  t.Set(107, 124, MakeRGB(174, 174, 174));
  EXPECT_EQ(IdentifyCardCarbonPoker(tall, 100, 100, true), "6S");
}

TEST(CardRecognisers, MainClientIgnoresItsExtraArguments) {
  // The room comes from the reader's facts, not from the card place.
  MemoryTable t(79);
  const CardPixels p{t.pixels, t.glyphs, 79, false};
  t.Deal("mainclient-79", 100, 100, ParseCardText("TD"));
  EXPECT_EQ(IdentifyCardMainClient(p, 100, 100), "TD");
}

TEST(CardRecognisers, BlackSuitWithLightCentreIsNoCard) {
  MemoryTable t(60);
  const CardPixels p{t.pixels, t.glyphs, 60, false};
  t.Deal("bet365-seat", 100, 100, ParseCardText("2S"));
  // The centre is lighter than the painted black, and this alone makes the recogniser answer no
  // card.
  t.Set(110, 122, MakeRGB(50, 50, 50));  // still dark enough for the card pattern
  EXPECT_EQ(IdentifyCardBet365(p, 100, 100, true), "??");
}

}  // namespace
}  // namespace ts
