/*
 * Each fake implements one port of the reading loop. It exposes public fields that a test sets
 * before a tick, and counters or logs that the test reads after it. LoopFixture builds the engine
 * fixture and one of each fake, then wires them into a single ReadingLoopContext with a default
 * scene already set. Tick runs one timer pass over that context, and Requested reports and clears
 * the engine's refresh request. A test can therefore change any fake between ticks and watch what
 * the next pass reads, writes and skips.
 */
#pragma once
// Fakes of the reading loop's interfaces: a table whose cards, seats, button
// and pixels a test sets, its window, the program around the loop and the
// overlay's writes, and one loop context over them.
#include <map>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "engine/tests/recording_view.h"
#include "overlay/reading_loop.h"

namespace ts::testing {

// Seat 0 holds the board. Board writes its cards 1 to 5, and Hole writes a seat's cards 1 and 2.
class FakeTable : public TableReadPort {
 public:
  // A pair that is not in the map reads as 0.
  std::map<std::pair<int, int>, CardCode> Cards;  // (seat, card)
  // Only seats 1 to 10 are answered from this array; seat 0 and seats out of range always report
  // No.
  std::array<SeatCards, 11> Seats{};              // No unless set
  int16_t Dealer = 0;
  // Once the queue is empty every read returns Dealer. This lets a test script two different
  // successive readings of the button.
  std::queue<int16_t> DealerReads;  // read first, then Dealer
  // Keyed by table coordinates; any point not listed reads as DefaultPixel.
  std::map<std::pair<int32_t, int32_t>, Colour> Pixels;
  Colour DefaultPixel = MakeRGB(20, 120, 40);  // felt
  bool Failed = false;
  // The value returned for the real-money question.
  int16_t CarbonMoney = -1;
  bool Carbon573 = false;
  int CacheClears = 0;
  int DealerReadCount = 0;
  // Every ReadCard call in order. Tests use it to see which cards a tick read and where the tick
  // stopped.
  std::vector<std::pair<int, int>> CardReads;

  void Hole(int seat, const char* c1, const char* c2) {
    Cards[{seat, 1}] = ParseCardText(c1);
    Cards[{seat, 2}] = ParseCardText(c2);
  }
  // All five board slots are cleared to 0 first, so a three-card list leaves cards 4 and 5 empty.
  void Board(std::initializer_list<const char*> cards) {
    for (int i = 1; i <= 5; ++i) Cards[{0, i}] = 0;
    int i = 1;
    for (const char* c : cards) Cards[{0, i++}] = ParseCardText(c);
  }

  CardCode ReadCard(int16_t seat, int16_t card) override {
    CardReads.emplace_back(seat, card);
    auto it = Cards.find({seat, card});
    return it == Cards.end() ? 0 : it->second;
  }
  SeatCards SeatHasCards(int16_t seat) override { return seat >= 1 && seat <= 10 ? Seats[seat] : SeatCards::No; }
  int16_t FindDealerButtonSeat() override {
    ++DealerReadCount;
    if (DealerReads.empty()) return Dealer;
    const int16_t d = DealerReads.front();
    DealerReads.pop();
    return d;
  }
  // A distinct point for each card. Seat 0 card 3, for example, is (100, 203), the point the
  // board-card pause case darkens.
  TablePoint CardPoint(int16_t seat, int16_t card) override { return {100 + seat, 200 + card}; }
  Colour ReadTablePixel(int32_t x, int32_t y) override {
    auto it = Pixels.find({x, y});
    return it == Pixels.end() ? DefaultPixel : it->second;
  }
  bool PixelReadFailed() override { return Failed; }
  int16_t IsCarbonRealMoney() override { return CarbonMoney; }
  bool CarbonHeight573() override { return Carbon573; }
  void ClearCardCache() override { ++CacheClears; }
};

class FakeWindows : public TableWindowPort {
 public:
  // Both pane handles start equal to this handle. Tests set another handle, such as 555, to make a
  // pane differ from the table.
  WindowHandle Table = 100;
  bool RectOk = true;
  // An 800 by 600 window at (10, 10), returned with RectOk as the success flag.
  WindowRect Rect{10, 10, 810, 610};
  int16_t ShowState = 0;
  CoverResult Covered = CoverResult::Clear;
  std::vector<bool> CoverCalls;  // the seat-point flag of each call
  WindowHandle FlashPane = 100;
  WindowHandle BodogPane = 100;
  bool BodogOwn = true;

  WindowHandle TableWindow() override { return Table; }
  bool TableWindowRect(WindowRect& r) override {
    r = Rect;
    return RectOk;
  }
  int16_t TableShowState() override { return ShowState; }
  CoverResult CheckTableCovered(bool seatPoints) override {
    CoverCalls.push_back(seatPoints);
    return Covered;
  }
  WindowHandle FindFlashTablePane() override { return FlashPane; }
  WindowHandle FindBodogTablePane() override { return BodogPane; }
  bool BodogOwnWindow() override { return BodogOwn; }
};

// EndProgram and FailAndEnd only count or record their calls, so a tick keeps running after them
// and a test can inspect what happened.
class FakeProgram : public ReadingProgramPort {
 public:
  bool Quit = false;
  std::map<std::string, std::string> Ini;
  int Ends = 0;
  std::vector<std::string> Failures;

  bool QuitFileExists() override { return Quit; }
  // Any key not set reads as an empty string.
  std::string ReadDebugSetting(std::string_view key) override {
    auto it = Ini.find(std::string(key));
    return it == Ini.end() ? "" : it->second;
  }
  void EndProgram() override { ++Ends; }
  void FailAndEnd(const std::string& what) override { Failures.push_back(what); }
};

class FakeLoopView : public ReadingLoopView {
 public:
  std::string Status = "?";
  int Places = 0;
  std::vector<std::pair<int32_t, int32_t>> Moves;
  int Prompts = 0;
  std::string Folded;
  bool LabelsStand = false;
  int Parks = 0;
  int Showdowns = 0;
  OverlayState* Overlay = nullptr;  // ShowShowdown sets its ShowdownShown

  void SetStatusText(std::string_view t) override { Status = std::string(t); }
  std::string StatusText() override { return Status; }
  void PlaceDataBar() override { ++Places; }
  void MoveDataBar(int32_t l, int32_t t) override { Moves.emplace_back(l, t); }
  void DrawDataBarPrompt() override { ++Prompts; }
  void SetFoldedText(std::string_view t) override { Folded = std::string(t); }
  bool ShowdownLabelsStand() override { return LabelsStand; }
  // Parks only while labels stand, and clears them when it does. The return value says whether
  // anything was parked.
  bool ParkShowdownLabels() override {
    if (!LabelsStand) return false;
    LabelsStand = false;
    ++Parks;
    return true;
  }
  // Raises LabelsStand, so the next ParkShowdownLabels succeeds.
  void ShowShowdown() override {
    ++Showdowns;
    LabelsStand = true;
    if (Overlay) Overlay->ShowdownShown = true;
  }
};

// One object serves as both the read port and the view. Reads counts only pot reads, which tells a
// test whether the amounts step ran.
class FakeAmounts : public AmountReadPort, public AmountsView {
 public:
  Money Pot = 0, Call = 0;
  int Reads = 0;
  std::string PotText, CallText;
  bool DetectDollarAmounts() override { return true; }
  Money ReadPot() override {
    ++Reads;
    return Pot;
  }
  Money ReadAmountToCall() override { return Call; }
  void OpenTickCapture() override {}
  void CloseTickCapture() override {}
  void SetPotSizeText(std::string_view t) override { PotText = std::string(t); }
  void SetAmountToCallText(std::string_view t) override { CallText = std::string(t); }
};

// A seated player at seat 3 of a ten-seat table of room 7 (no pause test of
// its own), reading.
struct LoopFixture {
  // The members are initialised in declaration order, and Ctx takes references to all of the ones
  // above it, so Ctx must stay declared after them.
  EngineFixture E;
  OverlayState Overlay;
  ReadingLoopState Loop;
  RoomRecord Room;
  FakeTable Table;
  FakeWindows Windows;
  FakeProgram Program;
  FakeLoopView View;
  FakeAmounts Amounts;
  bool PotReadEnabled = true;
  LanguageTable Texts;  // the long rank names
  ReadingLoopContext Ctx{E.Ctx, Overlay, Loop, Room, Table, Windows, Program, View,
                         AmountsStepPorts{Amounts, Amounts, PotReadEnabled}};

  // The default scene: room 7, ten seats, the reading phase, and the user at seat 3 with cards not
  // kept after a fold.
  LoopFixture() {
    LoadLanguage(Texts, 0);
    Ctx.Texts = &Texts;
    Room.RoomId = 7;
    Room.SeatCount = 10;
    Overlay.State = OverlayPhase::Reading;
    E.Model.MySeat = 3;
    E.Opt.KeepCardsAfterFold = false;
    // Lets ShowShowdown mark the overlay state the loop reads.
    View.Overlay = &Overlay;
    E.Time.Now = 5000;
  }
  void Tick() { tmrAutoWatcher_Timer(Ctx); }
  // A refresh was requested since the last call.
  bool Requested() {
    // Clears the tick after reading it, so each call reports only requests made since the previous
    // call.
    const bool r = E.Refresh.RefreshRequestTick != 0;
    E.Refresh.RefreshRequestTick = 0;
    return r;
  }
  int16_t Seat(int s) const { return E.Model.SeatState[static_cast<size_t>(s)]; }
};

}  // namespace ts::testing
