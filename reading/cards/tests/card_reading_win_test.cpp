// Cards dealt by the simulated client at the layout's points are read back
// by ReadCard, one room of each client family; and every point a layout line
// uses lies on its simulated table's surface.
#include <windows.h>

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "platform/tests/case_per_row.h"
#include "reading/windows/client_rules.h"
#include "reading/cards/tests/sim_table_win.h"
#include "tools/tablesim/card_styles.h"

namespace ts {
namespace {

// A simulated table with the rank templates its room loads.
struct AttachedTable : SimTable {
  bool Attach(const SimFamily& f, std::string& error) {
    if (!SimTable::Attach(f, error)) return false;
    LoadRoomGlyphs(ctx.Glyphs, f.room, f.mode);
    return true;
  }

  // Where a place's card is read (its card point in the reading frame).
  TablePoint ReadPoint(int16_t seat, int16_t card) {
    if (ctx.Room.RoomId == 69 && seat >= 1)
      return BodogSeatCardPoint(env->BodogSeatButtonOffset(seat, false),
                                seat == BottomSeatIndexFor(ctx.Room.SeatCount), env->IsFullSizeBodogTable(), card);
    const TablePoint a = state.Layout.CardPos[seat][card];
    const TablePoint m = CardAnchorMove(ctx.Room.RoomId, ctx.Room.SeatCount, seat, card, false);
    return {a.X + m.X, a.Y + m.Y};
  }

  CardCode Read(int16_t seat, int16_t card, const HoleCardMemory& hole = {}) {
    CardReadContext cards{ctx.Reader, ctx.Room, ctx.Glyphs, state, *env, false, ctx.Windows.FullTiltViewStyle};
    return ReadCard(cards, seat, card, hole);
  }
};

// The whole road end to end: layout points, card patterns, suits, the ranks
// painted in the room's rank font inside their rectangles and read with the
// checked-in rank templates the room loads, the frame offsets and the capture
// of child panes.
void CardsDealtReadBack(std::span<const SimFamily> families) {
  // Every rank and every suit once over the board and two seats.
  const char* hands[][7] = {
      {"AS", "KD", "QC", "JH", "TS", "9D", "8C"},
      {"7H", "6S", "5D", "4C", "3H", "2S", "AD"},
  };
  for (const SimFamily& f : families) {
    AttachedTable t;
    std::string error;
    ASSERT_TRUE(t.Attach(f, error)) << f.name << ": " << error;
    const int16_t seatA = 1, seatB = f.room == 201 ? 4 : 2;
    for (const auto& h : hands) {
      // The board and both seats' cards, one batch of commands.
      const std::string deal = std::string("board cards ") + h[0] + " " + h[1] + " " + h[2] + " " + h[3] + " " +
                               h[4] + "\ndeal cards " + std::to_string(seatA) + " " + h[5] + " " + h[6] +
                               " -faceup\ndeal cards " + std::to_string(seatB) + " " + h[0] + " " + h[1] + " -faceup";
      ASSERT_EQ(t.sim->Send(deal), 1) << f.name << ": " << t.sim->Log();
      // Every place of the hand, read against what was dealt there.
      std::string wrong;
      auto check = [&](int16_t seat, int16_t card, const char* dealt) {
        const std::string read = CardText(t.Read(seat, card));
        if (read != dealt)
          wrong += " seat " + std::to_string(seat) + " card " + std::to_string(card) + ": " + read + " for " + dealt + ";";
      };
      for (int16_t c = 1; c <= 5; ++c) check(0, c, h[c - 1]);
      check(seatA, 1, h[5]);
      check(seatA, 2, h[6]);
      check(seatB, 1, h[0]);
      check(seatB, 2, h[1]);
      EXPECT_EQ(wrong, "") << f.name;
    }
    // Every rank was painted in the room's own rank font: none had to be
    // made smaller to fit its rectangle.
    EXPECT_EQ(t.sim->Log().find("does not fit"), std::string::npos) << f.name << ": " << t.sim->Log();
  }
}

// Every point a layout line uses lies on its simulated table's surface.
void LayoutPointsLieInsideTheirTables(std::span<const SimFamily> families) {
  for (const SimFamily& f : families) {
    AttachedTable t;
    std::string error;
    ASSERT_TRUE(t.Attach(f, error)) << f.name << ": " << error;
    RECT client{};
    ASSERT_TRUE(GetClientRect(t.window, &client));
    int32_t dx, dy;
    t.ctx.Reader.FrameOffset(dx, dy);
    auto inside = [&](TablePoint p) {
      return p.X + dx >= 0 && p.Y + dy >= 0 && p.X + dx < client.right && p.Y + dy < client.bottom;
    };
    for (int c = 1; c <= 5; ++c) EXPECT_TRUE(inside(t.state.Layout.CardPos[0][c])) << f.name << " board " << c;
    for (int s = 1; s <= f.seats; ++s) {
      if (f.room != 69) {
        for (int c = 1; c <= 2; ++c) {
          const TablePoint move = CardAnchorMove(f.room, f.seats, static_cast<int16_t>(s), static_cast<int16_t>(c), false);
          const TablePoint a = t.state.Layout.CardPos[s][c];
          EXPECT_TRUE(inside(a)) << f.name << " seat " << s << " card " << c;
          EXPECT_TRUE(inside({a.X + move.X + 47, a.Y + move.Y + 59})) << f.name << " seat " << s << " card " << c;
        }
      }
      EXPECT_TRUE(inside(t.state.Layout.SeatPos[s])) << f.name << " seat " << s;
      EXPECT_TRUE(inside(t.state.Layout.ButtonPos[s])) << f.name << " seat " << s;
    }
  }
}

// A few client families a case, each family with a simulated client of its
// own (CardReadingWin.CardsDealtReadBack_OngamePacificPartyCarbon, ...).
[[maybe_unused]] const bool kCardsDealtCases =
    test::RegisterCasePerRun("CardReadingWin", "CardsDealtReadBack", kSimFamilies, 4, CardsDealtReadBack);
[[maybe_unused]] const bool kLayoutPointCases = test::RegisterCasePerRun(
    "CardReadingWin", "LayoutPointsLieInsideTheirTables", kSimFamilies, 4, LayoutPointsLieInsideTheirTables);

}  // namespace
}  // namespace ts

namespace ts {
namespace {

// Room 69's greyed card and room 8's covered card answer the card read there
// before, until a new hand empties the card memory.
TEST(CardReadingWin, GreyedAndCoveredCardsAnswerTheCardReadBefore) {
  struct Case {
    const char* family;
    const char* before;
    const char* hidden;
  } cases[] = {{"seat buttons", "board cards AS KD QC JH", "board cards AS KD QC GR"},
               {"ultimatebet", "board cards AS KD QC JH", "board cards AS KD QC CV"}};
  for (const Case& c : cases) {
    const SimFamily* f = FindSimFamily(c.family);
    ASSERT_NE(f, nullptr);
    AttachedTable t;
    std::string error;
    ASSERT_TRUE(t.Attach(*f, error)) << c.family << ": " << error;
    ASSERT_EQ(t.sim->Send(c.before), 1) << t.sim->Log();
    EXPECT_EQ(CardText(t.Read(0, 4)), "JH") << c.family;
    ASSERT_EQ(t.sim->Send(c.hidden), 1) << t.sim->Log();
    EXPECT_EQ(CardText(t.Read(0, 4)), "JH") << c.family;
    t.state.ClearCardCache();
    EXPECT_EQ(t.Read(0, 4), 0) << c.family;
  }
}

}  // namespace
}  // namespace ts
