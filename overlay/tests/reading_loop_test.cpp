// The table-reading loop, step by step against fakes of the table, its
// window, the program and the overlay.
#include <gtest/gtest.h>

#include <stdexcept>

#include "overlay/tests/reading_loop_fakes.h"
#include "services/language.h"

namespace ts {
namespace {

using testing::LoopFixture;

// A short form for card codes in expectations.
CardCode C(const char* text) { return ParseCardText(text); }

// --- Gate ------------------------------------------------------------------

TEST(ReadingLoopGate, StatusTexts) {
  // Every gate case should stop the tick before any card or button is read. Before the reading
  // phase, or without a seat, the status asks for the user's location. Without a table window,
  // room or seat count the status is set to empty, which replaces the fixture's "?".
  struct Case {
    const char* what;
    OverlayPhase state;
    int16_t mySeat;
    WindowHandle table;
    int16_t room, seats;
    const char* status;
  } cases[] = {
      {"waiting for the user", OverlayPhase::WaitingForUser, 3, 100, 7, 10, "(Waiting for user to be ready)"},
      {"seat selection", OverlayPhase::SeatSelection, 3, 100, 7, 10, "(Waiting for user location)"},
      {"reading without a seat", OverlayPhase::Reading, 0, 100, 7, 10, "(Waiting for user location)"},
      {"no overlay state, no seat", OverlayPhase::None, 0, 100, 7, 10, "(Waiting for user location)"},
      {"no table window", OverlayPhase::Reading, 3, 0, 7, 10, ""},
      {"no room", OverlayPhase::Reading, 3, 100, 0, 10, ""},
      {"no seats", OverlayPhase::Reading, 3, 100, 7, 0, ""},
  };
  // A fresh fixture per case, so nothing from one case leaks into the next.
  for (const Case& c : cases) {
    LoopFixture f;
    f.Overlay.State = c.state;
    f.E.Model.MySeat = c.mySeat;
    f.Windows.Table = c.table;
    f.Room.RoomId = c.room;
    f.Room.SeatCount = c.seats;
    f.Table.Hole(3, "AS", "KD");
    f.Tick();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(f.View.Status, c.status);
    EXPECT_TRUE(f.Table.CardReads.empty());  // nothing is read
    EXPECT_EQ(f.Table.DealerReadCount, 0);
    EXPECT_EQ(f.Program.Ends, 0);
  }
}

// The quit file ends the program once in every phase. The status keeps its initial "?", showing
// the tick stopped before any status write.
TEST(ReadingLoopGate, QuitFileEndsTheProgramInEveryState) {
  for (OverlayPhase state : {OverlayPhase::None, OverlayPhase::WaitingForUser, OverlayPhase::SeatSelection,
                             OverlayPhase::Reading}) {
    LoopFixture f;
    f.Overlay.State = state;
    f.Program.Quit = true;
    f.Tick();
    EXPECT_EQ(f.Program.Ends, 1) << static_cast<int>(state);
    EXPECT_EQ(f.View.Status, "?");
    EXPECT_TRUE(f.Table.CardReads.empty());
  }
}

// The model's seat count is copied from the room record on each tick, so a change in the record
// shows after the next tick.
TEST(ReadingLoopGate, SeatCountFollowsTheTable) {
  LoopFixture f;
  f.Room.SeatCount = 6;
  f.Tick();
  EXPECT_EQ(f.E.Model.SeatCount, 6);
  f.Room.SeatCount = 9;
  f.Tick();
  EXPECT_EQ(f.E.Model.SeatCount, 9);
}

// Only room 69 places the data bar during a tick; the default room 7 does not.
TEST(ReadingLoopGate, Room69KeepsTheDataBarOnItsPane) {
  LoopFixture f;
  f.Room.RoomId = 69;
  f.Tick();
  EXPECT_EQ(f.View.Places, 1);
  LoopFixture other;
  other.Tick();
  EXPECT_EQ(other.View.Places, 0);
}

// --- Client-family pause tests ----------------------------------------------

TEST(ReadingLoopPause, FamiliesPauseAndResume) {
  const Colour dark = MakeRGB(10, 10, 10);
  const Colour dim = MakeRGB(25, 25, 25);  // bright for room 56's extra point only
  // The pixels set per case, the pane handle, the covering result, whether the tick pauses, and
  // the status expected when it does.
  struct Case {
    const char* what;
    int16_t room;
    std::vector<std::pair<std::pair<int32_t, int32_t>, Colour>> pixels;
    WindowHandle flashPane;
    CoverResult covered;
    bool paused;
    const char* status;  // when paused
  } cases[] = {
      {"casino, group A dark", 57, {{{204, 213}, dark}, {{601, 213}, dark}}, 100, CoverResult::Clear, true,
       "User prompt"},
      {"casino, group A one bright", 57, {{{204, 213}, dark}}, 100, CoverResult::Clear, false, ""},
      {"casino, group C dark", 57, {{{206, 286}, dark}, {{603, 286}, dark}}, 100, CoverResult::Clear, true,
       "User prompt"},
      {"casino room 56, extra dark", 56, {{{782, 51}, dark}}, 100, CoverResult::Clear, true, "User prompt"},
      {"casino room 56, extra dim is bright enough", 56, {{{782, 51}, dim}}, 100, CoverResult::Clear, false, ""},
      {"casino room 57, extra point not looked at", 57, {{{782, 51}, dark}}, 100, CoverResult::Clear, false, ""},
      {"main client prompt", 9, {{{523, 180}, 0}, {{285, 180}, 0}, {{285, 185}, dark}}, 100, CoverResult::Clear, true,
       "User prompt"},
      {"main client, third black too", 9, {{{523, 180}, 0}, {{285, 180}, 0}, {{285, 185}, 0}}, 100,
       CoverResult::Clear, false, ""},
      {"main client, one not black", 9, {{{523, 180}, 0}, {{285, 180}, dark}, {{285, 185}, dark}}, 100,
       CoverResult::Clear, false, ""},
      {"pacific, board card 3 unreadable, clear", 3, {{{100, 203}, kUnreadable}}, 100, CoverResult::Clear, true,
       "User prompt"},
      {"pacific, board card 3 unreadable, covered", 3, {{{100, 203}, kUnreadable}}, 100,
       CoverResult::OtherWindow, false, ""},
      {"pacific, board card 3 read", 3, {}, 100, CoverResult::Clear, false, ""},
      {"carbon, table left the main window", 75, {}, 555, CoverResult::Clear, true,
       "(Pausing until Game returns to main window)"},
      {"carbon, in the main window", 75, {}, 100, CoverResult::Clear, false, ""},
  };
  // The status starts empty, so a paused case shows that the pause itself wrote its text.
  for (const Case& c : cases) {
    LoopFixture f;
    f.Room.RoomId = c.room;
    for (const auto& p : c.pixels) f.Table.Pixels[p.first] = p.second;
    f.Windows.FlashPane = c.flashPane;
    f.Windows.Covered = c.covered;
    f.View.Status = "";
    f.Overlay.DataBarHomeLeft = 40;
    f.Overlay.DataBarHomeTop = 300;
    f.Table.Hole(3, "AS", "KD");
    f.Tick();
    SCOPED_TRACE(c.what);
    // This family pause parks the data bar and leaves ReadingPaused alone; that flag belongs to
    // the visibility tests below.
    EXPECT_EQ(f.Overlay.DataBarParked, c.paused);
    if (c.paused) {
      EXPECT_EQ(f.View.Status, c.status);
      EXPECT_TRUE(f.Table.CardReads.empty());
      EXPECT_EQ(f.View.Prompts, 0);  // the data bar keeps what it showed
      EXPECT_FALSE(f.Overlay.ReadingPaused);
    } else if (c.covered == CoverResult::Clear) {
      EXPECT_EQ(f.View.Status, "");
      EXPECT_EQ(f.E.Model.HoleCards[1], C("AS"));
    }
  }
}

// The pause does not replace a status text that is already there.
TEST(ReadingLoopPause, EarlierStatusTextStays) {
  LoopFixture f;
  f.Room.RoomId = 57;
  f.Table.Pixels[{204, 213}] = f.Table.Pixels[{601, 213}] = MakeRGB(0, 0, 0);
  f.View.Status = "(Waiting for user location)";
  f.Tick();
  EXPECT_EQ(f.View.Status, "(Waiting for user location)");
}

// The bar stays where it is while paused. When the pause ends it moves once to its home (40, 300),
// the region is marked dirty, and the status is cleared. Further unpaused ticks move nothing.
TEST(ReadingLoopPause, DataBarComesHomeOnceWhenThePauseEnds) {
  LoopFixture f;
  f.Room.RoomId = 57;
  f.Overlay.DataBarHomeLeft = 40;
  f.Overlay.DataBarHomeTop = 300;
  f.Table.Pixels[{204, 213}] = f.Table.Pixels[{601, 213}] = MakeRGB(0, 0, 0);
  f.Tick();
  f.Tick();
  EXPECT_TRUE(f.Overlay.DataBarParked);
  EXPECT_TRUE(f.View.Moves.empty());
  f.Table.Pixels.clear();
  f.Tick();
  EXPECT_FALSE(f.Overlay.DataBarParked);
  EXPECT_TRUE(f.Overlay.RegionDirty);
  ASSERT_EQ(f.View.Moves.size(), 1u);
  EXPECT_EQ(f.View.Moves[0], std::make_pair(40, 300));
  EXPECT_EQ(f.View.Status, "");
  f.Overlay.RegionDirty = false;
  f.Tick();
  EXPECT_EQ(f.View.Moves.size(), 1u);
  EXPECT_FALSE(f.Overlay.RegionDirty);
}

// --- Visibility tests ---------------------------------------------------------

TEST(ReadingLoopVisibility, CoveringResults) {
  // The covering result maps to a status text and a pause. A paused tick draws the prompt once and
  // reads no cards. Room 7 checks its sample points, room 69 uses the grid, and rooms 2 and 75
  // never call the covering test. Standing showdown labels excuse covering by the overlay, except
  // in room 69.
  struct Case {
    const char* what;
    int16_t room;
    CoverResult covered;
    bool showdownShown;
    const char* status;  // "" passes
  } cases[] = {
      {"clear", 7, CoverResult::Clear, false, ""},
      {"covered", 7, CoverResult::OtherWindow, false, "Game window covered"},
      {"by the overlay", 7, CoverResult::Overlay, false, "I am covering game window"},
      {"by the overlay while showdown labels stand", 7, CoverResult::Overlay, true, ""},
      {"covered while showdown labels stand", 7, CoverResult::OtherWindow, true, "Game window covered"},
      {"no window at a point", 7, CoverResult::NoWindow, false, "Game window offscreen"},
      {"unreadable rectangle", 7, CoverResult::Unreadable, false, "Game window covered"},
      {"sibling pane", 7, CoverResult::SiblingPane, false, "Game window covered"},
      {"69 grid clear", 69, CoverResult::Clear, false, ""},
      {"69 grid covered", 69, CoverResult::OtherWindow, false, "Game window covered"},
      {"69 grid by the overlay", 69, CoverResult::Overlay, false, "I am covering game window"},
      {"69 grid by the overlay, showdown labels", 69, CoverResult::Overlay, true, "I am covering game window"},
      {"69 grid no window", 69, CoverResult::NoWindow, false, "Game window covered"},
      {"69 grid unreadable", 69, CoverResult::Unreadable, false, "Game window covered"},
      {"69 grid sibling pane", 69, CoverResult::SiblingPane, false, "User prompt"},
      {"party gaming: no covering test", 2, CoverResult::OtherWindow, false, ""},
      {"carbon: no covering test", 75, CoverResult::OtherWindow, false, ""},
  };
  for (const Case& c : cases) {
    LoopFixture f;
    f.Room.RoomId = c.room;
    f.Windows.Covered = c.covered;
    f.Overlay.ShowdownShown = c.showdownShown;
    f.Table.Hole(3, "AS", "KD");
    f.Tick();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(f.View.Status, c.status);
    // A non-empty expected status marks a paused case.
    const bool paused = *c.status != 0;
    EXPECT_EQ(f.Overlay.ReadingPaused, paused);
    EXPECT_EQ(f.View.Prompts, paused ? 1 : 0);
    EXPECT_EQ(f.Table.CardReads.empty(), paused);
    if (c.room == 69) {
      ASSERT_EQ(f.Windows.CoverCalls.size(), 1u);
      EXPECT_FALSE(f.Windows.CoverCalls[0]);  // the grid test
    } else if (c.room == 7) {
      ASSERT_EQ(f.Windows.CoverCalls.size(), 1u);
      EXPECT_TRUE(f.Windows.CoverCalls[0]);  // the sample points
    } else {
      EXPECT_TRUE(f.Windows.CoverCalls.empty());
    }
  }
}

// Room 2 pauses on show state 1. Room 75 pauses only left of -600, so -600 itself passes. Room 69
// pauses at any negative left. A failed rectangle read skips the offscreen test. In room 69, a
// lobby pane that differs from the table while the table has no window of its own pauses with the
// quoted title; the title "Simulator 3" does not pause.
TEST(ReadingLoopVisibility, WindowStates) {
  struct Case {
    const char* what;
    int16_t room;
    int16_t showState;
    bool rectOk;
    int32_t left;
    bool bodogOwn;
    WindowHandle bodogPane;
    const char* title;
    const char* status;
  } cases[] = {
      {"party minimised", 2, 1, true, 10, true, 100, "T", "Game window minimized"},
      {"party shown", 2, 0, true, 10, true, 100, "T", ""},
      {"carbon far left", 75, 0, true, -601, true, 100, "T", "Game window offscreen"},
      {"carbon just inside", 75, 0, true, -600, true, 100, "T", ""},
      {"carbon, no rectangle", 75, 0, false, -900, true, 100, "T", ""},
      {"69 left of the screen", 69, 0, true, -1, true, 100, "T", "Game window offscreen"},
      {"69 no rectangle: no test", 69, 0, false, -1, true, 100, "T", ""},
      {"69 lobby shows another table", 69, 0, true, 10, false, 555, "Main Table",
       "(Pausing until Game \"Main Table\" returns to main window)"},
      {"69 lobby shows another table, simulator", 69, 0, true, 10, false, 555, "Simulator 3", ""},
      {"69 lobby shows this table", 69, 0, true, 10, false, 100, "Main Table", ""},
      {"69 in its own window", 69, 0, true, 10, true, 555, "Main Table", ""},
  };
  for (const Case& c : cases) {
    LoopFixture f;
    f.Room.RoomId = c.room;
    f.Room.TableTitle = c.title;
    f.Windows.ShowState = c.showState;
    f.Windows.RectOk = c.rectOk;
    f.Windows.Rect.left = c.left;
    f.Windows.BodogOwn = c.bodogOwn;
    f.Windows.BodogPane = c.bodogPane;
    f.Tick();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(f.View.Status, c.status);
    EXPECT_EQ(f.Overlay.ReadingPaused, *c.status != 0);
  }
}

// Room 4 checks the point (376, 184): the felt colour passes, and the grey colour pauses as
// covered.
TEST(ReadingLoopVisibility, Room4Felt) {
  for (bool green : {true, false}) {
    LoopFixture f;
    f.Room.RoomId = 4;
    f.Table.Pixels[{376, 184}] = green ? MakeRGB(20, 120, 40) : MakeRGB(90, 100, 90);
    f.Tick();
    EXPECT_EQ(f.View.Status, green ? "" : "Game window covered");
    EXPECT_EQ(f.Overlay.ReadingPaused, !green);
  }
}

// Each paused tick draws the prompt, giving 2 after two ticks. The first clear tick clears the
// pause and draws the prompt once more, and later ticks draw none.
TEST(ReadingLoopVisibility, PauseClearedOnceReadingRuns) {
  LoopFixture f;
  f.Windows.Covered = CoverResult::OtherWindow;
  f.Tick();
  f.Tick();
  EXPECT_EQ(f.View.Prompts, 2);
  f.Windows.Covered = CoverResult::Clear;
  f.Tick();
  EXPECT_FALSE(f.Overlay.ReadingPaused);
  EXPECT_EQ(f.View.Prompts, 3);  // the prompt is repainted without the error page
  f.Tick();
  EXPECT_EQ(f.View.Prompts, 3);
}

// Rooms 75, 2 and 13 pause as covered when a pixel read fails, unless showdown labels stand; room
// 7 ignores the failure. Because this check comes after the cards are read, the hole card is read
// in every case, and only the amounts are skipped when paused.
TEST(ReadingLoopVisibility, FailedPixelReadsOfTheFamiliesWithoutCoveringTest) {
  struct Case {
    int16_t room;
    bool failed, labels;
    bool paused;
  } cases[] = {
      {75, true, false, true}, {2, true, false, true}, {13, true, false, true},
      {75, true, true, false}, {75, false, false, false}, {7, true, false, false},
  };
  for (const Case& c : cases) {
    LoopFixture f;
    f.Room.RoomId = c.room;
    f.Table.Failed = c.failed;
    f.View.LabelsStand = c.labels;
    f.Table.Hole(3, "AS", "KD");
    f.Tick();
    SCOPED_TRACE(c.room);
    EXPECT_EQ(f.Overlay.ReadingPaused, c.paused);
    EXPECT_EQ(f.View.Status, c.paused ? "Game window covered" : "");
    // The test comes after the cards and seats are read.
    EXPECT_EQ(f.E.Model.HoleCards[1], C("AS"));
    EXPECT_EQ(f.Amounts.PotText.empty(), c.paused);
  }
}

// --- Dealer ---------------------------------------------------------------------

TEST(ReadingLoopDealer, TwoReadingsMoveTheButton) {
  // The known dealer, the scripted readings, the expected dealer, and how many reads were made. A
  // first reading equal to the known seat ends after one read. A differing first reading brings a
  // second read, and that second reading becomes the dealer, so {5, 6} gives 6 and {5, 4} gives 4.
  struct Case {
    const char* what;
    int16_t known;
    std::vector<int16_t> reads;
    int16_t dealer;
    int readCount;
  } cases[] = {
      {"same", 4, {4}, 4, 1},
      {"moved", 4, {5, 5}, 5, 2},
      {"flicker", 4, {5, 4}, 4, 2},
      {"two different new readings: the second counts", 4, {5, 6}, 6, 2},
      {"no button twice", 4, {0, 0}, 0, 2},
      {"first button", 0, {7, 7}, 7, 2},
  };
  for (const Case& c : cases) {
    LoopFixture f;
    f.E.Model.DealerSeat = c.known;
    for (int16_t r : c.reads) f.Table.DealerReads.push(r);
    f.Table.Dealer = 9;  // a third reading would see this
    f.Tick();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(f.E.Model.DealerSeat, c.dealer);
    EXPECT_EQ(f.Table.DealerReadCount, c.readCount);
  }
}

// Dealer 4 against the known 0 takes two reads and moves the button, which requests a refresh. The
// next tick reads 4 once and requests nothing.
TEST(ReadingLoopDealer, NewDealerRequestsARefresh) {
  LoopFixture f;
  f.Table.Dealer = 4;
  f.Tick();
  EXPECT_TRUE(f.Requested());
  f.Tick();
  EXPECT_FALSE(f.Requested());
}

// --- Hole cards ---------------------------------------------------------------

TEST(ReadingLoopHoleCards, NewHand) {
  // SeatState is preset with leftover values from an earlier hand, and hand phase 0 makes any pair
  // a new hand.
  LoopFixture f;
  f.E.Model.SeatState = {0, 1, 3, 2, 4, 0, 1, 0, 0, 0, 5};
  f.E.Model.BarContent.HandText = "Pair of Aces";
  f.Loop.HandPhase = 0;
  f.Table.Hole(3, "AS", "KD");
  f.Table.Seats[1] = f.Table.Seats[6] = SeatCards::Yes;
  f.Tick();
  EXPECT_EQ(f.Loop.HandPhase, 1);
  EXPECT_EQ(f.E.Model.RememberedHoleCards[1], C("AS"));
  EXPECT_EQ(f.E.Model.RememberedHoleCards[2], C("KD"));
  EXPECT_EQ(f.E.Model.HoleCards[1], C("AS"));
  EXPECT_EQ(f.E.Model.HoleCards[2], C("KD"));
  // Every other seat starts again at 0 before the seat test deals it in.
  EXPECT_EQ(f.E.Model.SeatState, (std::array<int16_t, 11>{0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(f.Table.CacheClears, 1);
  EXPECT_EQ(f.E.Model.BarContent.Card1Text, "AS");
  EXPECT_EQ(f.E.Model.BarContent.Card2Text, "KD");
  EXPECT_EQ(f.E.Model.BarContent.HandText, "A-K Offsuit");
  EXPECT_TRUE(f.E.Model.KnownCards[C("AS")]);
  EXPECT_TRUE(f.E.Model.KnownCards[C("KD")]);
  EXPECT_TRUE(f.Requested());
  EXPECT_EQ(f.View.Folded, "3 (0 folded)");

  // The same pair in the next tick is the same hand.
  f.Table.Seats[6] = SeatCards::No;
  f.Tick();
  EXPECT_EQ(f.Table.CacheClears, 1);
  EXPECT_EQ(f.Seat(1), 1);
  EXPECT_EQ(f.Seat(6), 2);  // folded pre-flop
  EXPECT_TRUE(f.Requested());
  f.Tick();
  EXPECT_FALSE(f.Requested());

  // A new pair is a new hand; the other seats start again.
  f.Table.Hole(3, "7C", "2H");
  f.Tick();
  EXPECT_EQ(f.Table.CacheClears, 2);
  EXPECT_EQ(f.Seat(6), 0);
  EXPECT_EQ(f.Seat(1), 1);
  EXPECT_EQ(f.E.Model.BarContent.HandText, "7-2 Offsuit");
}

// Hand phase 0 makes even the same pair start a new hand, resetting seat 6. Card order matters:
// (KD, AS) is not the same pair as (AS, KD), so the seats reset again.
TEST(ReadingLoopHoleCards, SamePairAfterAFoldIsANewHand) {
  LoopFixture f;
  f.Table.Hole(3, "AS", "KD");
  f.Tick();
  f.Loop.HandPhase = 0;  // as after a fold
  f.E.Model.SeatState[6] = 3;
  f.Tick();
  EXPECT_EQ(f.Loop.HandPhase, 1);
  EXPECT_EQ(f.Seat(6), 0);
  // Reversed order is another pair.
  f.E.Model.SeatState[6] = 3;
  f.Table.Hole(3, "KD", "AS");
  f.Tick();
  EXPECT_EQ(f.Seat(6), 0);
}

// The fold code follows the number of board cards: none gives 2, three gives 3, four gives 4 and
// five gives 5.
TEST(ReadingLoopHoleCards, FoldPerBettingRound) {
  struct Case {
    std::initializer_list<const char*> board;
    int16_t foldCode;
  } cases[] = {
      {{}, 2},
      {{"2C", "7D", "9H"}, 3},
      {{"2C", "7D", "9H", "JS"}, 4},
      {{"2C", "7D", "9H", "JS", "3C"}, 5},
  };
  for (const Case& c : cases) {
    LoopFixture f;
    f.Table.Hole(3, "AS", "KD");
    f.Table.Board(c.board);
    f.Table.Seats[1] = f.Table.Seats[5] = SeatCards::Yes;
    f.Tick();
    ASSERT_EQ(f.Loop.HandPhase, 1);
    // Clears the new hand's request, so the check after the fold sees only the fold's own request.
    f.Requested();
    // His cards are gone and his seat shows none.
    f.Table.Hole(3, "??", "??");
    f.Tick();
    SCOPED_TRACE(c.foldCode);
    EXPECT_EQ(f.Loop.HandPhase, 0);
    EXPECT_EQ(f.Seat(3), c.foldCode);
    EXPECT_EQ(f.E.Model.RememberedHoleCards[1], 0);
    EXPECT_EQ(f.E.Model.RememberedHoleCards[2], 0);
    EXPECT_EQ(f.E.Model.HoleCards[1], 0);
    EXPECT_EQ(f.E.Model.BarContent.HandText, "Not in hand");
    EXPECT_EQ(f.E.Model.BarContent.AdviceGauge, kNoGauge);
    EXPECT_EQ(f.E.Model.BarContent.WinOddsText, "");
    EXPECT_EQ(f.E.Model.BarContent.Card1Text, "??");
    EXPECT_TRUE(f.Requested());
    EXPECT_EQ(std::count(f.E.View.Log.begin(), f.E.View.Log.end(), "ClearOuts"), 1);
    EXPECT_EQ(f.View.Folded, "2 (1 folded)");
    // The others keep playing.
    EXPECT_EQ(f.Seat(1), 1);
    EXPECT_EQ(f.Seat(5), 1);
    // Later ticks without cards change nothing more but keep the display.
    f.Tick();
    EXPECT_FALSE(f.Requested());
    EXPECT_EQ(f.Seat(3), c.foldCode);
    EXPECT_EQ(std::count(f.E.View.Log.begin(), f.E.View.Log.end(), "ClearOuts"), 2);
  }
}

// With cards kept after a fold, the missing faces move the hand to phase 2. The seat stays dealt
// in, the remembered pair stands in for this tick's cards, and the unchanged model requests no
// refresh.
TEST(ReadingLoopHoleCards, KeepAfterFold) {
  LoopFixture f;
  f.E.Opt.KeepCardsAfterFold = true;
  f.Table.Hole(3, "AS", "KD");
  f.Table.Board({"2C", "7D", "9H"});
  f.Table.Seats[5] = SeatCards::Yes;
  f.Tick();
  f.Requested();
  f.Table.Hole(3, "??", "??");
  f.Tick();
  EXPECT_EQ(f.Loop.HandPhase, 2);
  EXPECT_EQ(f.Seat(3), 1);  // still in the hand for the engine
  // The tick's cards are the remembered pair.
  EXPECT_EQ(f.E.Model.HoleCards[1], C("AS"));
  EXPECT_EQ(f.E.Model.HoleCards[2], C("KD"));
  EXPECT_EQ(f.E.Model.BarContent.Card1Text, "AS");
  EXPECT_TRUE(f.E.Model.KnownCards[C("AS")]);
  EXPECT_TRUE(f.E.Model.KnownCards[C("KD")]);
  EXPECT_NE(f.E.Model.BarContent.HandText, "Not in hand");
  EXPECT_FALSE(f.Requested());  // nothing changed for the engine
  EXPECT_EQ(f.View.Folded, "2 (0 folded)");
  f.Tick();
  EXPECT_EQ(f.Loop.HandPhase, 2);
  // A new pair starts a new hand.
  f.Table.Hole(3, "QH", "QC");
  f.Tick();
  EXPECT_EQ(f.Loop.HandPhase, 1);
  EXPECT_EQ(f.E.Model.HoleCards[1], C("QH"));
}

// One misread of his faces while his seat still shows cards changes nothing:
// the hand's folds stay and no new hand starts when the faces come back.
TEST(ReadingLoopHoleCards, MisreadKeepsTheHand) {
  // The check runs under both keep options and with the user's own seat reading Yes or Unknown.
  for (bool keep : {false, true}) {
    for (SeatCards mine : {SeatCards::Yes, SeatCards::Unknown}) {
      LoopFixture f;
      f.E.Opt.KeepCardsAfterFold = keep;
      f.Table.Hole(3, "AS", "KD");
      f.Table.Board({"2C", "7D", "9H"});
      f.Table.Seats[1] = f.Table.Seats[5] = f.Table.Seats[8] = SeatCards::Yes;
      f.Tick();
      f.Table.Seats[8] = SeatCards::No;
      f.Tick();
      // Seat 8 folded on the flop, and before records that fold so the misreads can be compared
      // against it.
      ASSERT_EQ(f.Seat(8), 3);
      f.Requested();
      const auto before = f.E.Model.SeatState;
      const int drawsBefore = static_cast<int>(f.E.View.DataBarDraws.size());
      // A pointer over his faces: unreadable, equal or one-sided codes.
      f.Table.Seats[3] = mine;
      for (auto misread : {std::make_pair("??", "??"), std::make_pair("AS", "AS")}) {
        f.Table.Hole(3, misread.first, misread.second);
        f.Tick();
        SCOPED_TRACE(std::string(keep ? "keep " : "") + misread.first + misread.second);
        EXPECT_EQ(f.Loop.HandPhase, 1);
        EXPECT_EQ(f.E.Model.SeatState, before);
        EXPECT_EQ(f.E.Model.HoleCards[1], C("AS"));
        EXPECT_EQ(f.E.Model.RememberedHoleCards[2], C("KD"));
        EXPECT_FALSE(f.Requested());
        EXPECT_EQ(static_cast<int>(f.E.View.DataBarDraws.size()), drawsBefore);
      }
      // The faces are back: the same hand goes on with its folds.
      f.Table.Hole(3, "AS", "KD");
      f.Tick();
      EXPECT_EQ(f.E.Model.SeatState, before);
      EXPECT_EQ(f.Table.CacheClears, 1);
      EXPECT_FALSE(f.Requested());
    }
  }
}

// With the second hole card reading 0, the tick stops after the user's two cards. The flop is not
// stored, seat 5 keeps its state, and card 2 keeps KD.
TEST(ReadingLoopHoleCards, OneCardReadEndsTheTick) {
  LoopFixture f;
  f.Table.Hole(3, "AS", "KD");
  f.Table.Seats[5] = SeatCards::Yes;
  f.Tick();
  f.Requested();
  const auto reads = f.Table.CardReads.size();
  f.Table.Cards[{3, 2}] = 0;
  f.Table.Seats[5] = SeatCards::No;
  f.Table.Board({"2C", "7D", "9H"});
  f.Tick();
  // Only his two cards were read; nothing changed.
  EXPECT_EQ(f.Table.CardReads.size(), reads + 2);
  EXPECT_EQ(f.E.Model.BoardCards[1], 0);
  EXPECT_EQ(f.Seat(5), 1);
  EXPECT_EQ(f.E.Model.HoleCards[2], C("KD"));
  EXPECT_FALSE(f.Requested());
}

// In room 75 a flag of "u" or "U" becomes "y" when the answer is 1 and "n" when it is 0. Any other
// answer leaves "u". An existing "y" stays as it is, and debug mode leaves the flag untouched.
TEST(ReadingLoopHoleCards, CarbonRealMoneyFlag) {
  struct Case {
    const char* flag;
    int16_t answer;
    const char* after;
    bool debug;
  } cases[] = {
      {"u", 1, "y", false}, {"U", 0, "n", false}, {"u", 7, "u", false},
      {"y", 0, "y", false}, {"u", 1, "u", true},
  };
  for (const Case& c : cases) {
    LoopFixture f;
    f.Room.RoomId = 75;
    f.Room.RealMoneyFlag = c.flag;
    f.Table.CarbonMoney = c.answer;
    f.Ctx.DebugMode = c.debug;
    f.Tick();
    EXPECT_EQ(f.Room.RealMoneyFlag, c.after) << c.flag << c.answer;
  }
}

// In debug mode, non-empty ini values replace the hole cards and board card 2. A lowercase "9c"
// parses as 9C. An unparsable hole card gives no card and ends the tick, while an unparsable board
// value falls back to the table read, 7D.
TEST(ReadingLoopHoleCards, DebugCards) {
  struct Case {
    const char* what;
    const char* card1;
    const char* card2;
    const char* comm2;
    CardCode hole1, hole2, board2;
  } cases[] = {
      {"both from the ini, nothing on the table", "AS", "KD", "", C("AS"), C("KD"), 0},
      {"one from the ini, one read", "AS", "", "", C("AS"), C("QH"), 0},
      {"unparsable gives no card", "XX", "KD", "", 0, C("KD"), 0},
      {"board card from the ini", "", "", "9c", C("JC"), C("QH"), C("9C")},
      {"unparsable board card is read", "", "", "Z", C("JC"), C("QH"), C("7D")},
  };
  for (const Case& c : cases) {
    LoopFixture f;
    f.Ctx.DebugMode = true;
    f.Program.Ini["PlayerCard1"] = c.card1;
    f.Program.Ini["PlayerCard2"] = c.card2;
    f.Program.Ini["CommCard2"] = c.comm2;
    // The table supplies card 1 only when the ini gives none.
    if (*c.card1 == 0) f.Table.Cards[{3, 1}] = C("JC");
    f.Table.Cards[{3, 2}] = C("QH");
    if (*c.comm2) f.Table.Board({"2C", "7D", "9H"});
    f.Tick();
    SCOPED_TRACE(c.what);
    if (c.hole1 == 0) {
      // One card: the tick ends there.
      EXPECT_EQ(f.E.Model.HoleCards[1], 0);
      EXPECT_EQ(f.E.Model.HoleCards[2], 0);
      continue;
    }
    EXPECT_EQ(f.E.Model.HoleCards[1], c.hole1);
    EXPECT_EQ(f.E.Model.HoleCards[2], c.hole2);
    EXPECT_EQ(f.E.Model.BoardCards[2], c.board2);
  }
  // Outside debug mode the ini is not asked.
  LoopFixture f;
  f.Program.Ini["PlayerCard1"] = "AS";
  f.Program.Ini["PlayerCard2"] = "KD";
  f.Tick();
  EXPECT_EQ(f.E.Model.HoleCards[1], 0);
}

// --- Board and other seats ---------------------------------------------------

TEST(ReadingLoopSeats, FoldsAndUnknownReads) {
  // An Unknown read keeps a seat's state, and a fold gets the code of its betting round. The
  // folded text leaves out seat 5, whose read was unknown: the five seats 1, 2, 3, 5 and 9 become
  // three in play.
  LoopFixture f;
  f.Table.Hole(3, "AS", "KD");
  for (int s : {1, 2, 5, 9}) f.Table.Seats[s] = SeatCards::Yes;
  f.Tick();
  EXPECT_EQ(f.View.Folded, "5 (0 folded)");
  // Pre-flop seat 2 folds; seat 5 cannot be read and keeps its state.
  f.Table.Seats[2] = SeatCards::No;
  f.Table.Seats[5] = SeatCards::Unknown;
  f.Tick();
  EXPECT_EQ(f.Seat(2), 2);
  EXPECT_EQ(f.Seat(5), 1);
  EXPECT_EQ(f.View.Folded, "3 (1 folded)");
  // On the turn seat 9 folds; a folded seat keeps its code; an empty seat stays 0.
  f.Table.Board({"2C", "7D", "9H", "JS"});
  f.Table.Seats[5] = SeatCards::Yes;
  f.Table.Seats[9] = SeatCards::No;
  f.Tick();
  EXPECT_EQ(f.Seat(9), 4);
  EXPECT_EQ(f.Seat(2), 2);
  EXPECT_EQ(f.Seat(7), 0);
  EXPECT_EQ(f.View.Folded, "3 (2 folded)");
  EXPECT_EQ(f.E.Model.HandStage, 3);
  // A seat past the table's size is never asked.
  f.Room.SeatCount = 6;
  f.Table.Seats[9] = SeatCards::Yes;
  f.Tick();
  EXPECT_EQ(f.Seat(9), 4);
}

// A new flop requests a refresh, sets the hand stage to 2 and marks the board cards as known. An
// unchanged board requests nothing. An empty board drops the known cards and requests a refresh
// again.
TEST(ReadingLoopSeats, BoardChangesRequestARefresh) {
  LoopFixture f;
  f.Table.Hole(3, "AS", "KD");
  f.Tick();
  f.Requested();
  f.Table.Board({"2C", "7D", "9H"});
  f.Tick();
  EXPECT_TRUE(f.Requested());
  EXPECT_EQ(f.E.Model.BoardCards[3], C("9H"));
  EXPECT_TRUE(f.E.Model.KnownCards[C("7D")]);
  EXPECT_EQ(f.E.Model.HandStage, 2);
  f.Tick();
  EXPECT_FALSE(f.Requested());
  // Known cards are this tick's only.
  f.Table.Board({});
  f.Tick();
  EXPECT_FALSE(f.E.Model.KnownCards[C("7D")]);
  EXPECT_TRUE(f.Requested());
}

// --- Blinds ---------------------------------------------------------------------

TEST(ReadingLoopBlinds, Walk) {
  // FindBlindSeats walks seats 1 to 10 whatever the seat count (here 6), and counts any non-zero
  // state, folded codes included. In "three dealt", after dealer 3 the next dealt seat is 5, which
  // becomes the small blind; then seats 6 to 10 are empty, so the walk wraps to seat 1 for the big
  // blind. Heads up, the dealer is the small blind unless the dbb flag is set.
  struct Case {
    const char* what;
    int16_t dealer;
    std::array<int16_t, 11> states;
    bool dbb;
    int16_t sb, bb;
  } cases[] = {
      {"three dealt", 3, {0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0}, false, 5, 1},
      {"wrap from 10 to 1", 9, {0, 2, 0, 1, 0, 0, 0, 0, 0, 1, 1}, false, 10, 1},
      {"folded seats count", 1, {0, 1, 3, 2, 0, 0, 0, 0, 0, 0, 0}, false, 2, 3},
      {"heads up", 3, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, false, 3, 7},
      {"heads up, dealer is BB", 3, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, true, 7, 3},
      {"nobody else", 3, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, false, 0, 0},
      {"no dealer", 0, {0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, false, 0, 0},
      {"the walk covers ten seats on a six-seat table", 6, {0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0}, false, 9, 1},
  };
  for (const Case& c : cases) {
    TableModel m;
    m.DealerSeat = c.dealer;
    m.SeatState = c.states;
    m.SeatCount = 6;
    // Both start at -1, so an expected 0 shows the function wrote them.
    int16_t sb = -1, bb = -1;
    FindBlindSeats(m, c.dbb, sb, bb);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sb, c.sb);
    EXPECT_EQ(bb, c.bb);
  }
}

// The option chkDBB reaches the blind search through the tick, with seats 3 and 8 heads up.
TEST(ReadingLoopBlinds, HeadsUpAtTheTable) {
  for (bool dbb : {false, true}) {
    LoopFixture f;
    f.E.Opt.chkDBB = dbb;
    f.Table.Dealer = 3;
    f.Table.Hole(3, "AS", "KD");
    f.Table.Seats[8] = SeatCards::Yes;
    f.Tick();
    EXPECT_EQ(f.Loop.SmallBlindSeat, dbb ? 8 : 3);
    EXPECT_EQ(f.Loop.BigBlindSeat, dbb ? 3 : 8);
  }
}

// The blinds are found again only when the dealer or seats change, so the values zeroed here stay
// zero.
TEST(ReadingLoopBlinds, OnlyOnAChange) {
  LoopFixture f;
  f.Table.Dealer = 3;
  f.Table.Hole(3, "AS", "KD");
  f.Table.Seats[8] = SeatCards::Yes;
  f.Tick();
  f.Loop.SmallBlindSeat = f.Loop.BigBlindSeat = 0;
  f.Tick();  // nothing changed
  EXPECT_EQ(f.Loop.SmallBlindSeat, 0);
  EXPECT_EQ(f.Loop.BigBlindSeat, 0);
}

// --- Showdown ---------------------------------------------------------------------

TEST(ReadingLoopShowdown, RevealedHandsShowAndSkipTheRest) {
  // Seat 5 shows QH QC and seat 8 shows no faces. Seat 5 and the user's seat 3 make two revealed
  // hands, which is enough to show the showdown.
  LoopFixture f;
  f.Table.Hole(3, "AS", "KD");
  f.Table.Board({"2C", "7D", "9H", "JS", "3C"});
  f.Table.Seats[5] = f.Table.Seats[8] = SeatCards::Yes;
  f.Table.Hole(5, "QH", "QC");
  f.Tick();
  f.Requested();
  EXPECT_EQ(f.Loop.RevealedSeatCount, 2);
  EXPECT_EQ(f.View.Showdowns, 1);
  EXPECT_TRUE(f.Overlay.ShowdownShown);
  EXPECT_EQ(f.Loop.ShowdownCards[5][1], C("QH"));
  EXPECT_EQ(f.Loop.ShowdownCards[5][2], C("QC"));
  EXPECT_EQ(f.Loop.ShowdownCards[3][1], C("AS"));
  EXPECT_TRUE(f.E.Model.KnownCards[C("QC")]);
  EXPECT_TRUE(f.E.Model.KnownCards[C("3C")]);
  // Amounts and the score wait while the showdown is shown.
  EXPECT_EQ(f.Amounts.Reads, 0);
  EXPECT_EQ(f.E.Model.MyHandScore, 0);
  // The showdown walk reads up to seat 10's first card, which is the last read of the tick.
  EXPECT_EQ(f.Table.CardReads.back(), std::make_pair(10, 1));
  // Seats past the table's size have no cards.
  f.Loop.ShowdownCards[9][1] = 44;
  f.Room.SeatCount = 8;
  f.Tick();
  EXPECT_EQ(f.Loop.ShowdownCards[9][1], 0);
  EXPECT_EQ(f.View.Showdowns, 2);

  // The cards are gone: the labels are parked and reading goes on.
  f.Table.Cards[{5, 1}] = f.Table.Cards[{5, 2}] = 0;
  f.Loop.ShowdownSimDone = true;
  f.Overlay.RegionDirty = false;
  f.Tick();
  EXPECT_EQ(f.View.Parks, 1);
  EXPECT_TRUE(f.Overlay.RegionDirty);
  EXPECT_FALSE(f.Overlay.ShowdownShown);
  EXPECT_FALSE(f.Loop.ShowdownSimDone);
  EXPECT_EQ(f.Amounts.Reads, 1);
  EXPECT_GT(f.E.Model.MyHandScore, 0);
}

// A showdown is looked for once the river is out, or on the turn when only the user's own seat is
// left in the hand, and never in room 75. Whether seat 10's first card was read shows whether it
// was looked for.
TEST(ReadingLoopShowdown, WhenItIsLookedFor) {
  struct Case {
    const char* what;
    int16_t room;
    std::initializer_list<const char*> board;
    std::vector<int> othersWithCards;
    bool looked;
  } cases[] = {
      {"river out", 7, {"2C", "7D", "9H", "JS", "3C"}, {5, 8}, true},
      {"turn, two in the hand", 7, {"2C", "7D", "9H", "JS"}, {5}, false},
      {"turn, one left in the hand", 7, {"2C", "7D", "9H", "JS"}, {}, true},
      {"carbon never", 75, {"2C", "7D", "9H", "JS", "3C"}, {5}, false},
  };
  for (const Case& c : cases) {
    LoopFixture f;
    f.Room.RoomId = c.room;
    f.Table.Hole(3, "AS", "KD");
    f.Table.Board(c.board);
    for (int s : c.othersWithCards) f.Table.Seats[s] = SeatCards::Yes;
    f.Tick();
    SCOPED_TRACE(c.what);
    bool seat10Read = false;
    for (auto r : f.Table.CardReads) seat10Read = seat10Read || r == std::make_pair(10, 1);
    EXPECT_EQ(seat10Read, c.looked);
  }
}

// A single revealed hand shows nothing. When a seat's first card reads 0, its second card is not
// read, so the old 17 stays.
TEST(ReadingLoopShowdown, OneRevealedHandIsNoShowdown) {
  LoopFixture f;
  f.Table.Hole(3, "AS", "KD");
  f.Table.Board({"2C", "7D", "9H", "JS", "3C"});
  f.Table.Cards[{5, 1}] = C("QH");  // card 2 unread: its old value stays
  f.Loop.ShowdownCards[5][2] = 17;
  f.Tick();
  EXPECT_EQ(f.Loop.RevealedSeatCount, 1);
  EXPECT_EQ(f.Loop.ShowdownCards[5][2], 0);  // read as no card
  EXPECT_EQ(f.View.Showdowns, 0);
  f.Table.Cards[{5, 1}] = 0;
  f.Loop.ShowdownCards[5][2] = 17;
  f.Tick();
  EXPECT_EQ(f.Loop.ShowdownCards[5][2], 17);
}

// --- Score and hand text --------------------------------------------------------

TEST(ReadingLoopScore, HandTexts) {
  // Pocket aces before the flop get their own text. After the flop the text comes from
  // HandScoreText of the score. Out of the hand, the board alone is still scored while the text
  // reads "Not in hand".
  LoopFixture f;
  f.Table.Hole(3, "AS", "AD");
  f.Tick();
  EXPECT_EQ(f.E.Model.BarContent.HandText, "Pocket Aces");
  f.Table.Board({"AC", "7D", "7H"});
  f.Table.Seats[5] = SeatCards::Yes;
  f.Tick();
  EXPECT_GT(f.E.Model.MyHandScore, 0);
  EXPECT_EQ(f.E.Model.BarContent.HandText, HandScoreText(f.Texts, f.E.Model.MyHandScore));
  // Not in the hand: the board alone is scored, the text stays.
  f.Table.Hole(3, "??", "??");
  f.Tick();
  EXPECT_EQ(f.E.Model.BarContent.HandText, "Not in hand");
  EXPECT_GT(f.E.Model.MyHandScore, 0);
}

// --- Amounts --------------------------------------------------------------------

TEST(ReadingLoopAmounts, ReadEveryTickWhileInTheHand) {
  // Both amounts are read on every tick while in the hand. Half a unit shows as ".5", with no
  // leading zero.
  LoopFixture f;
  f.Table.Hole(3, "AS", "KD");
  f.Amounts.Pot = 1250 * kMoneyScale;
  f.Amounts.Call = kMoneyScale / 2;
  f.Tick();
  f.Tick();
  EXPECT_EQ(f.Amounts.Reads, 2);
  EXPECT_EQ(f.Amounts.PotText, "1250");
  EXPECT_EQ(f.Amounts.CallText, ".5");
  EXPECT_EQ(f.E.Model.PotSize, 1250 * kMoneyScale);
}

// --- Failures ---------------------------------------------------------------------

TEST(ReadingLoopFailure, EscapingFailureIsNamedAndEndsTheProgram) {
  // A table whose card reads throw. The timer entry catches the failure, records one message
  // containing the thrown text, and calls FailAndEnd, while RunReadingTick lets the exception
  // escape.
  struct Failing : testing::FakeTable {
    CardCode ReadCard(int16_t, int16_t) override { throw std::runtime_error("Corvlib.dll could not be loaded"); }
  };
  LoopFixture f;
  Failing table;
  // A second context that shares the fixture's parts and amounts ports but reads from the failing
  // table.
  ReadingLoopContext ctx{f.E.Ctx, f.Overlay, f.Loop, f.Room, table, f.Windows, f.Program, f.View, f.Ctx.Amounts};
  ctx.Texts = &f.Texts;
  tmrAutoWatcher_Timer(ctx);
  ASSERT_EQ(f.Program.Failures.size(), 1u);
  EXPECT_NE(f.Program.Failures[0].find("Corvlib.dll"), std::string::npos);
  EXPECT_THROW(RunReadingTick(ctx), std::runtime_error);
}

}  // namespace
}  // namespace ts
