#pragma once
// The table-reading loop: one tick of the overlay's 500 ms timer
// tmrAutoWatcher. A tick ends the program on the quit file, waits until the
// user is seated, checks that the table can be read (the client shows its
// game view; the window is neither minimised, off screen nor covered), reads
// the dealer button, the player's cards, the board and the seats still in
// the hand, shows a showdown, derives the blinds, runs the amounts step,
// scores the player's hand and asks the engine for a refresh when anything
// changed.
//
// Portable: everything outside the model is reached through the small
// interfaces below; the program's implementations live in
// overlay/reading_loop_win.cpp, the tests' in overlay/tests.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/cards.h"
#include "engine/engine_context.h"
#include "engine/money.h"
#include "overlay/amounts_step.h"
#include "overlay/overlay_state.h"
#include "reading/core/colour.h"
#include "reading/core/rooms.h"
#include "reading/seats/seat_cards.h"
#include "reading/windows/window_helpers.h"
#include "reading/windows/table_cover.h"
#include "services/language.h"

namespace ts {

// The reading loop's own state, beside the engine's TableModel: where the
// player's hand stands, the blinds it derived and what the showdown test
// read. One instance, owned by the program.
struct ReadingLoopState {
  // 0 not in a hand; 1 his cards were read in this hand; 2 his cards
  // vanished while KeepCardsAfterFold was on and the remembered pair stands
  // in for them.
  int16_t HandPhase = 0;
  int16_t SmallBlindSeat = 0;
  int16_t BigBlindSeat = 0;
  // Cards read face up at each seat by the showdown test: [seat 1..10][card 1..2].
  std::array<std::array<CardCode, 3>, 11> ShowdownCards{};
  // Seats whose two cards were both read in the current showdown test.
  int16_t RevealedSeatCount = 0;
  // The showdown display's pre-flop simulation ran for the showdown on show;
  // cleared whenever no showdown is displayed.
  bool ShowdownSimDone = false;
};

// What a tick reads of the attached table (the readers over the reading
// context: card reading, seats in the hand, the dealer button, the table's
// pixel reader).
class TableReadPort {
 public:
  virtual ~TableReadPort() = default;
  // The card at a place: seat 0 the board (cards 1..5), seats 1..10 (cards
  // 1..2); 0 when none is read.
  virtual CardCode ReadCard(int16_t seat, int16_t card) = 0;
  virtual SeatCards SeatHasCards(int16_t seat) = 0;
  virtual int16_t FindDealerButtonSeat() = 0;
  // The layout's point of a card place (seat 0 the board).
  virtual TablePoint CardPoint(int16_t seat, int16_t card) = 0;
  // A pixel at a reading point of the table window's frame; kUnreadable
  // when it cannot be read.
  virtual Colour ReadTablePixel(int32_t x, int32_t y) = 0;
  // A table pixel read failed within the last 500 ms.
  virtual bool PixelReadFailed() = 0;
  // The Carbon client's real-money test: 1 real, 0 play money, else unknown.
  virtual int16_t IsCarbonRealMoney() = 0;
  // The Carbon client's table is 573 pixels high (room identification).
  virtual bool CarbonHeight573() = 0;
  // Forgets the cards remembered at each place (a new hand).
  virtual void ClearCardCache() = 0;
};

// What a tick asks the window system about the attached table.
class TableWindowPort {
 public:
  virtual ~TableWindowPort() = default;
  // The attached table window; 0 while none is attached.
  virtual WindowHandle TableWindow() = 0;
  // GetWindowRect of the table window; false when it fails.
  virtual bool TableWindowRect(WindowRect& r) = 0;
  // 1 minimised (GetWindowShowState of the table window).
  virtual int16_t TableShowState() = 0;
  // CheckTableCovered of the table window.
  virtual CoverResult CheckTableCovered(bool seatPoints) = 0;
  // FindFlashTablePane of the table window.
  virtual WindowHandle FindFlashTablePane() = 0;
  // The room-69 lobby's current table pane (FindBodogTablePane given 0).
  virtual WindowHandle FindBodogTablePane() = 0;
  // The room-69 table sits in a top-level window of its own.
  virtual bool BodogOwnWindow() = 0;
};

// The program around the loop: its folder's files and its end.
class ReadingProgramPort {
 public:
  virtual ~ReadingProgramPort() = default;
  // "die.now" exists in the program folder.
  virtual bool QuitFileExists() = 0;
  // A value of section "Debug" of the ini file; "" when missing.
  virtual std::string ReadDebugSetting(std::string_view key) = 0;
  // Unloads the overlay and ends the program (the quit file). The tick
  // returns at once after it (a test's port simply records it).
  virtual void EndProgram() = 0;
  // A failure escaped a tick: tell the user, naming it, and end the program.
  virtual void FailAndEnd(const std::string& what) = 0;
};

// What the loop writes on the overlay and the satellites besides the
// engine's view (which it uses for the data bar and the draws window).
class ReadingLoopView {
 public:
  virtual ~ReadingLoopView() = default;
  // The top bar's status label.
  virtual void SetStatusText(std::string_view text) = 0;
  virtual std::string StatusText() = 0;
  // Room 69: keeps the data bar on the client's table pane.
  virtual void PlaceDataBar() = 0;
  // Moves picDataBar to (left, top) in overlay pixels.
  virtual void MoveDataBar(int32_t left, int32_t top) = 0;
  // Repaints the data bar's prompt (the error page while ReadingPaused).
  virtual void DrawDataBarPrompt() = 0;
  // The info window's players line, lblFolded.
  virtual void SetFoldedText(std::string_view text) = 0;
  // Some lblShowdown label stands on the overlay (its left edge below kParkedLeft).
  virtual bool ShowdownLabelsStand() = 0;
  // Parks every standing lblShowdown label at (kParkedLeft, 0); true when one moved.
  virtual bool ParkShowdownLabels() = 0;
  // The showdown display over the revealed seats (ShowdownCards,
  // RevealedSeatCount, KnownCards); sets OverlayState::ShowdownShown when a
  // label stands.
  virtual void ShowShowdown() = 0;
};

// Everything one tick works with. Built once by the program; tests build
// their own over fakes.
struct ReadingLoopContext {
  EngineContext& Engine;  // the model, the options, the engine's view and refresh
  OverlayState& Overlay;
  ReadingLoopState& Loop;
  // The attached table's record (the reading context's Room): RoomId,
  // SeatCount, RealMoneyFlag and TableTitle.
  RoomRecord& Room;
  TableReadPort& Table;
  TableWindowPort& Windows;
  ReadingProgramPort& Program;
  ReadingLoopView& View;
  AmountsStepPorts Amounts;
  bool DebugMode = false;
  // The program's text table: the hand names of the data bar.
  const LanguageTable* Texts = nullptr;
};

// One tick of tmrAutoWatcher: the quit file ends the program; otherwise the
// reading tick runs, and a failure escaping it goes to Program.FailAndEnd
// (the message names it; the program ends).
void tmrAutoWatcher_Timer(ReadingLoopContext& ctx);

// The reading tick after the quit-file test; a failure escapes to the caller.
void RunReadingTick(ReadingLoopContext& ctx);

// The text of the info window's lblFolded: "3 (2 folded)".
std::string FoldedText(int inHand, int folded);

// The blinds, walked from the dealer over the seat states (seats
// 1..10 whatever the table size); both 0 without a dealer or a dealt seat.
// dealerIsBigBlind: "Dealer is BB when heads up" (chkDBB).
void FindBlindSeats(const TableModel& m, bool dealerIsBigBlind, int16_t& smallBlind, int16_t& bigBlind);

// The overlay's status texts.
inline constexpr const char* kWaitingForUserReady = "(Waiting for user to be ready)";
inline constexpr const char* kWaitingForUserLocation = "(Waiting for user location)";
inline constexpr const char* kUserPrompt = "User prompt";
inline constexpr const char* kGameWindowCovered = "Game window covered";
inline constexpr const char* kGameWindowOffscreen = "Game window offscreen";
inline constexpr const char* kGameWindowMinimized = "Game window minimized";
inline constexpr const char* kCoveringGameWindow = "I am covering game window";
inline constexpr const char* kPausingUntilReturn = "(Pausing until Game returns to main window)";

}  // namespace ts
