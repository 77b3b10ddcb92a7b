// End to end: the simulated room-7 table (tablesim) and Tablesage.exe run as
// processes of their own; the test takes the seat with real mouse clicks,
// plays a hand street by street in tablesim's command language and reads the
// overlay through its test hook. Each street is checked against the engine
// run here on the model the table should give.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/analysis.h"
#include "engine/hand.h"
#include "engine/hole_tables.h"
#include "engine/preflop.h"
#include "engine/refresh.h"
#include "engine/score_hand.h"
#include "engine/system_seams.h"
#include "engine/tests/recording_view.h"
#include "overlay/amounts_step.h"
#include "overlay/reading_loop.h"
#include "overlay/showdown.h"
#include "platform/handles_win.h"
#include "platform/tests/event_wait.h"
#include "platform/unique_handle.h"
#include "platform/window_handle_win.h"
#include "platform/window_win.h"
#include "reading/cards/card_reading.h"
#include "reading/cards/table_layout.h"
#include "reading/core/table_pixels.h"
#include "reading/windows/window_helpers_win.h"
#include "services/language.h"
#include "tools/tablesim/busy_machine.h"
#include "tools/tablesim/driver_win.h"
#include "tools/tsdriver/overlay_client_win.h"

namespace ts {
namespace {

using driver::Get;
using driver::HookState;
using driver::OverlayProcess;
using sim::SimClient;

constexpr int16_t kMySeat = 3;
constexpr int16_t kOpponent = 7;
constexpr DWORD kWaitMs = test::kEventWaitMs;

// The overlay's satellites on, as a user would tick them.
void WriteSatelliteSettings(const char* value) {
  UniqueKey k;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\VB and VBA Program Settings\\Tablesage\\Settings", 0, nullptr,
                      0, KEY_SET_VALUE, nullptr, k.Put(), nullptr) != ERROR_SUCCESS)
    return;
  for (const char* key : {"ShowChart", "ShowOuts", "ShowPotOdds", "ShowTopHands"})
    RegSetValueExA(k.Get(), key, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                   static_cast<DWORD>(strlen(value) + 1));
}

std::string Dump(const HookState& s) {
  std::string out;
  for (const auto& [k, v] : s)
    if (k.rfind("imgHere", 0) != 0 && k.rfind("lblShowdown", 0) != 0) out += "  " + k + "=" + v + "\n";
  return out;
}

// The table and the overlay over it, the player seated at kMySeat by mouse.
class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadLanguage(texts_, 0);  // the hand names, as the program loads them
    WriteSatelliteSettings("Yes");
  }
  LanguageTable texts_;
  void TearDown() override {
    overlay_.reset();
    sim_.reset();
    WriteSatelliteSettings("No");
  }

  // Starts both programs and takes the seat; false with the reason.
  ::testing::AssertionResult Seat(const std::string& overlayExe = "") {
    sim_ = SimClient::Start("pokerroom");
    if (!sim_) return ::testing::AssertionFailure() << SimClient::LastError();
    table_ = sim_->Window("table");
    sim_->Send("move table 60 40");
    overlay_ = OverlayProcess::Start(table_, overlayExe);
    if (!overlay_) return ::testing::AssertionFailure() << OverlayProcess::LastError();
    HookState s;
    if (!overlay_->WaitForValue("OverlayState", "1", kWaitMs, &s))
      return ::testing::AssertionFailure() << "not attached:\n" << Dump(s);
    HookRect r;
    if (!driver::RectOf(s, "picDataBar", r) || !driver::ClickMiddle(r))
      return ::testing::AssertionFailure() << "no click on the data bar";
    if (!overlay_->WaitForValue("OverlayState", "5", kWaitMs, &s))
      return ::testing::AssertionFailure() << "no seat selection:\n" << Dump(s);
    const std::string button = "imgHere." + std::to_string(kMySeat) + ".Rect";
    if (!driver::RectOf(s, button, r) || !driver::ClickMiddle(r))
      return ::testing::AssertionFailure() << "no click on the seat";
    if (!overlay_->WaitFor([](const HookState& st) { return Get(st, "MySeat") == "3" && Get(st, "OverlayState") == "6"; },
                           kWaitMs, &s))
      return ::testing::AssertionFailure() << "not seated:\n" << Dump(s);
    return ::testing::AssertionSuccess();
  }

  bool Send(const std::string& commands) {
    const bool ok = sim_->Send(commands) != 0;
    EXPECT_TRUE(ok) << commands << ": " << sim_->Log();
    return ok;
  }

  std::unique_ptr<SimClient> sim_;
  std::unique_ptr<OverlayProcess> overlay_;
  HWND table_ = nullptr;
};

// The player's hand scored on the cards he holds and the board.
HandScore MyScore(const std::vector<CardCode>& hole, const std::vector<CardCode>& board) {
  HandCards h;
  int n = 0;
  for (CardCode c : hole) h.Cards[++n].Card = c;
  for (CardCode c : board) h.Cards[++n].Card = c;
  FillHandSuitsRanks(h, 7);
  return ScoreHand(h, false, n);
}

// The engine run in the test on the model the table should give.
struct ExpectedStreet {
  TableModel model;
  Options opt;
  RefreshState refresh;
  testing::RecordingView view;
  HoleTables tables;
  SystemClock clock;
  FunctionYielder yield{[] {}};
  Random generator{11};
  SeededRandomSource random{generator};
  std::unique_ptr<EngineContext> ctx;

  ExpectedStreet(const std::vector<CardCode>& hole, const std::vector<CardCode>& board, Money pot, Money call) {
    LoadHoleTables(tables);
    model.SeatCount = 10;
    model.MySeat = kMySeat;
    model.DealerSeat = kOpponent;
    model.SeatState[kMySeat] = model.SeatState[kOpponent] = kSeatInHand;
    model.HoleCards[1] = hole[0];
    model.HoleCards[2] = hole[1];
    for (size_t i = 0; i < board.size(); ++i) model.BoardCards[i + 1] = board[i];
    for (CardCode c : hole) model.KnownCards[c] = true;
    for (CardCode c : board) model.KnownCards[c] = true;
    model.MyHandScore = board.empty() ? 0 : MyScore(hole, board);
    model.PotSize = pot;
    model.AmountToCall = call;
    ctx.reset(new EngineContext{model, opt, refresh, view, tables, clock, yield, random});
    ctx->Steps = AnalysisSteps();
    RefreshStuff(*ctx);
  }
};

// The player's chance of winning or tying heads-up, counted over every
// opponent holding and every rest of the board (the engine's win odds with
// fold depth off count ties as wins).
double ExactHeadsUpWinOdds(const std::vector<CardCode>& hole, const std::vector<CardCode>& board) {
  std::array<bool, 53> known{};
  for (CardCode c : hole) known[c] = true;
  for (CardCode c : board) known[c] = true;
  std::vector<CardCode> deck;
  for (CardCode c = 1; c <= 52; ++c)
    if (!known[c]) deck.push_back(c);
  const size_t missing = 5 - board.size();
  auto score = [](CardCode a, CardCode b, const std::array<CardCode, 5>& full) {
    HandCards h;
    h.Cards[1].Card = a;
    h.Cards[2].Card = b;
    for (int i = 0; i < 5; ++i) h.Cards[i + 3].Card = full[static_cast<size_t>(i)];
    return ScoreHand(h, false, 7);
  };
  double good = 0, total = 0;
  const size_t n = deck.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j) {
      std::array<CardCode, 5> full{};
      for (size_t b = 0; b < board.size(); ++b) full[b] = board[b];
      auto judge = [&] {
        const HandScore mine = score(hole[0], hole[1], full), theirs = score(deck[i], deck[j], full);
        good += mine >= theirs ? 1 : 0;
        total += 1;
      };
      if (missing == 0) {
        judge();
        continue;
      }
      for (size_t k = 0; k < n; ++k) {
        if (k == i || k == j) continue;
        full[4] = deck[k];
        if (missing == 1) {
          judge();
          continue;
        }
        for (size_t l = k + 1; l < n; ++l) {
          if (l == i || l == j) continue;
          full[3] = deck[k];
          full[4] = deck[l];
          judge();
        }
      }
    }
  return good / total;
}

std::vector<CardCode> Cards(std::initializer_list<const char*> texts) {
  std::vector<CardCode> out;
  for (const char* t : texts) out.push_back(ParseCardText(t));
  return out;
}

// A percentage text "97%" as a number; -1 for anything else ("<1%", ">99%").
double Percent(const std::string& text) {
  if (text.size() < 2 || text.back() != '%' || text.find_first_not_of("0123456789.") != text.size() - 1) return -1;
  return std::stod(text.substr(0, text.size() - 1));
}

struct Street {
  const char* name;
  const char* commands;
  std::vector<CardCode> board;
  int pot, call;  // what the table's pot and call labels say
};

TEST_F(EndToEnd, EachStreetShowsWhatTheEngineComputesForTheTable) {
  ASSERT_TRUE(Seat());

  const std::vector<CardCode> hole = Cards({"AS", "KD"});
  const Street streets[] = {
      {"pre-flop",
       "dealer table 7\ndeal table 7 XX XX\nseat table 7 holds\ndeal table 3 AS KD\nseat table 3 holds", {}, 3, 1},
      {"flop", "board table AH 7C 2D", Cards({"AH", "7C", "2D"}), 12, 4},
      {"turn", "board table AH 7C 2D KC", Cards({"AH", "7C", "2D", "KC"}), 28, 8},
      {"river", "board table AH 7C 2D KC AC", Cards({"AH", "7C", "2D", "KC", "AC"}), 60, 20},
  };
  for (const Street& street : streets) {
    SCOPED_TRACE(street.name);
    const Money pot = street.pot * kMoneyScale, call = street.call * kMoneyScale;
    ExpectedStreet expected(hole, street.board, pot, call);
    HandCards mine;
    mine.Cards[1].Card = hole[0];
    mine.Cards[2].Card = hole[1];
    FillHandSuitsRanks(mine, 2);
    const std::string handText =
        street.board.empty() ? StartingHandName(texts_, mine) : HandScoreText(texts_, MyScore(hole, street.board));
    const std::string handRank = expected.view.Text(EngineLabel::HandRank);

    const DWORD sent = GetTickCount();
    ASSERT_TRUE(Send(std::string(street.commands) + "\ntitle potlabel \"Pot: " + std::to_string(street.pot) +
                     "\"\ntitle calllabel \"Call " + std::to_string(street.call) + "\""));
    HookState s;
    const bool shown = overlay_->WaitFor(
        [&](const HookState& st) {
          const std::string advice = Get(st, "BarContent.AdviceText");
          return Get(st, "BarContent.HandText") == handText && !Get(st, "BarContent.WinOddsText").empty() &&
                 !advice.empty() && advice != "Thinking..." &&
                 Get(st, "PotOdds.lblHandRank") == handRank && Get(st, "PotOdds.lblPotSize") == MoneyText(pot) &&
                 Get(st, "PotOdds.lblPotOdds(0)") == expected.view.Text(EngineLabel::PotOdds);
        },
        kWaitMs, &s);
    const DWORD latency = GetTickCount() - sent;
    ASSERT_TRUE(shown) << "expected hand " << handText << ", rank " << handRank << ", pot odds "
                       << expected.view.Text(EngineLabel::PotOdds) << "\n" << Dump(s);
    std::printf("[ measure  ] %s: %lu ms from the table's paint to the overlay's results\n", street.name,
                static_cast<unsigned long>(latency));
    // A refresh that a later reading of the same street interrupted shows odds
    // of fewer rounds until the next one has run: the odds are compared once
    // no refresh runs or waits, whatever the time between the two.
    ASSERT_TRUE(overlay_->WaitForValue("RefreshIdle", "1", kWaitMs, &s)) << Dump(s);

    EXPECT_EQ(Get(s, "BarContent.Card1Text"), "AS");
    EXPECT_EQ(Get(s, "BarContent.Card2Text"), "KD");
    EXPECT_EQ(Get(s, "PotOdds.lblHand"), handText);
    EXPECT_EQ(Get(s, "PotOdds.lblFolded"), FoldedText(2, 0));
    EXPECT_EQ(Get(s, "PotOdds.lblAmt2Call"), MoneyText(call));
    EXPECT_EQ(Get(s, "PotOdds.lblFavText"), expected.view.Text(EngineLabel::FavText));
    EXPECT_EQ(Get(s, "PotOdds.lblPosition"), expected.view.Text(EngineLabel::Position));
    EXPECT_EQ(Get(s, "Outs.lblOutTot"), expected.view.Text(EngineLabel::OutTotal));
    EXPECT_EQ(Get(s, "TopHands.lblMyRank"), expected.view.Text(EngineLabel::MyRank));
    for (int row = 0; row < kChartRows; ++row)
      if (expected.view.Row(ChartColumn::Me, row) == "n/a") {
        EXPECT_EQ(Get(s, "Chart.lblMe(" + std::to_string(row) + ")"), "n/a") << "row " << row;
      }

    const double shownOdds = Percent(Get(s, "PotOdds.lblWinOdds(0)"));
    if (street.board.empty()) {
      // Before the flop the odds come from the starting-hand tables.
      EXPECT_EQ(Get(s, "PotOdds.lblWinOdds(0)"), expected.view.Text(EngineLabel::WinOdds));
    } else if (shownOdds >= 0) {
      const double p = ExactHeadsUpWinOdds(hole, street.board);
      const double se = std::sqrt(p * (1 - p) / expected.opt.SimIterations);
      EXPECT_NEAR(shownOdds / 100.0, p, 4 * se + 0.005) << "exact " << p;
    }
  }

  // The opponent shows his cards at the river: the labels stand over the two
  // seats, the player's full house the winner.
  ASSERT_TRUE(Send("deal table 7 QH QC faceup"));
  HookState s;
  ASSERT_TRUE(overlay_->WaitFor(
      [](const HookState& st) {
        return Get(st, "lblShowdown.3.Caption") == "Winner" && Get(st, "lblShowdown.7.Caption") == "X" &&
               Get(st, "lblShowdown.3.Parked") == "0" && Get(st, "lblShowdown.7.Parked") == "0";
      },
      kWaitMs, &s))
      << Dump(s);
  TableLayoutSet layouts;
  std::string error;
  ASSERT_TRUE(LoadTableLayoutFile(kTableLayoutFileName, layouts, error)) << error;
  CardReadState cards;
  int16_t skin = 0;
  ASSERT_TRUE(InstallTableLayout(layouts, 7, 10, 1, ts::GetWindowInfo(ToWindowHandle(table_)), false,
                                 cards, skin));
  POINT client{0, 0};
  ClientToScreen(table_, &client);
  int32_t dx, dy;
  FrameOffsetFor(7, 1, false, dx, dy);
  for (int seat : {3, 7}) {
    HookRect r;
    ASSERT_TRUE(driver::RectOf(s, "lblShowdown." + std::to_string(seat) + ".Rect", r));
    const int32_t cardLeft = client.x + cards.Layout.CardPos[seat][1].X + dx;
    EXPECT_GE(r.Left, cardLeft) << "seat " << seat;
    EXPECT_LT(r.Left, cardLeft + 36) << "seat " << seat;
    for (int other = 1; other <= 10; ++other)
      if (other != 3 && other != 7) {
        EXPECT_EQ(Get(s, "lblShowdown." + std::to_string(other) + ".Parked"), "1");
      }
  }
  EXPECT_EQ(Get(s, "lblShowdown.3.BackColor"), std::to_string(kShowdownGreen));
  EXPECT_EQ(Get(s, "lblShowdown.7.BackColor"), std::to_string(kShowdownRed));
}

// What the overlay paints reads back from another process once its paint
// probes do, as the demo's screenshot relies on: the showdown labels, shown
// and parked again and again while the processor is busy, stand in their
// colours on the screen each time the wait returns.
TEST_F(EndToEnd, TheOverlaysPaintReadsBackFromAnotherProcessOnceItsProbesDo) {
  ASSERT_TRUE(Seat());
  ASSERT_TRUE(Send("dealer table 7\ndeal table 7 XX XX\nseat table 7 holds\ndeal table 3 AS KD\nseat table 3 holds\n"
                   "board table AH 7C 2D KC AC"));
  const sim::BusyMachine busy(std::max(2u, std::thread::hardware_concurrency() / 2));
  WindowDC screen(nullptr);
  auto labels = [](const char* parked) {
    return [parked](const HookState& st) {
      return Get(st, "lblShowdown.3.Parked") == parked && Get(st, "lblShowdown.7.Parked") == parked &&
             Get(st, "RegionDirty") == "0";
    };
  };
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(Send("deal table 7 QH QC faceup"));
    HookState s;
    ASSERT_TRUE(overlay_->WaitFor(labels("0"), kWaitMs, &s)) << Dump(s);
    std::string why;
    ASSERT_TRUE(overlay_->WaitUntilPainted(why)) << why;
    for (int seat : {3, 7}) {
      const std::string key = "lblShowdown." + std::to_string(seat);
      HookRect r;
      ASSERT_TRUE(driver::RectOf(s, key + ".Rect", r));
      const COLORREF back = static_cast<COLORREF>(std::stoul(Get(s, key + ".BackColor")));
      // The row under the caption's one line, at both ends and in the middle.
      for (int32_t x : {r.Left + 1, (r.Left + r.Right) / 2, r.Right - 2})
        EXPECT_EQ(GetPixel(screen.Get(), x, r.Bottom - 2), back) << "seat " << seat << " at x " << x;
    }
    ASSERT_TRUE(Send("deal table 7 XX XX"));
    ASSERT_TRUE(overlay_->WaitFor(labels("1"), kWaitMs, &s)) << Dump(s);
    ASSERT_TRUE(overlay_->WaitUntilPainted(why)) << why;
  }
}

// A window of another program raised over the table pauses reading until it
// goes.
class Cover : public WindowHandler {
 public:
  explicit Cover(const RECT& r) {
    WindowSpec spec;
    spec.style = WS_POPUP;
    spec.left = r.left;
    spec.top = r.top;
    spec.width = r.right - r.left;
    spec.height = r.bottom - r.top;
    window_.Reset(CreateHandledWindow(spec, this));
    SetWindowPos(window_.Get(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  }

 private:
  LRESULT OnWindowMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp) override { return DefWindowProcW(w, msg, wp, lp); }
  UniqueHandledWindow window_;
};

TEST_F(EndToEnd, AWindowRaisedOverTheTablePausesReadingUntilItGoes) {
  ASSERT_TRUE(Seat());
  ASSERT_TRUE(Send("dealer table 7\ndeal table 3 AS KD\nseat table 3 holds\nseat table 7 holds"));
  HookState s;
  ASSERT_TRUE(overlay_->WaitForValue("BarContent.HandText", "A-K Offsuit", kWaitMs, &s)) << Dump(s);
  RECT t{};
  GetWindowRect(table_, &t);
  {
    // Over the left half of the table, clear of the overlay's data bar.
    Cover cover({t.left + 40, t.top + 60, t.left + 260, t.bottom - 40});
    ASSERT_TRUE(overlay_->WaitForValue("StatusLabel", "Game window covered", kWaitMs, &s)) << Dump(s);
  }
  ASSERT_TRUE(overlay_->WaitForValue("StatusLabel", "", kWaitMs, &s)) << Dump(s);
  EXPECT_EQ(Get(s, "BarContent.HandText"), "A-K Offsuit");
}

// The texts of a message box window: its static controls.
std::string MessageTextOf(HWND box) {
  std::string text;
  ForEachChildWindow(box, [&](HWND child) {
    char cls[32] = "";
    GetClassNameA(child, cls, sizeof cls);
    if (lstrcmpiA(cls, "Static") == 0) {
      char buf[512] = "";
      GetWindowTextA(child, buf, sizeof buf);
      text += buf;
    }
  });
  return text;
}

HWND MessageBoxOf(DWORD pid) {
  HWND found = nullptr;
  ForEachWindow([&](HWND w) {
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    char cls[32] = "";
    GetClassNameA(w, cls, sizeof cls);
    if (owner == pid && lstrcmpA(cls, "#32770") == 0 && IsWindowVisible(w)) found = w;
    return found == nullptr;
  });
  return found;
}

TEST_F(EndToEnd, WithoutTheScorerLibraryTheFirstReadingTickNamesItAndTheProgramEnds) {
  // Tablesage.exe and its layout file in a folder of their own, without
  // Corvlib.dll beside them.
  char tmp[MAX_PATH];
  GetTempPathA(MAX_PATH, tmp);
  const std::string folder = std::string(tmp) + "ts-no-scorer-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string exe = folder + "\\Tablesage.exe", layouts = folder + "\\" + kTableLayoutFileName;
  const std::string own = driver::OwnFolder();
  ASSERT_TRUE(CopyFileA((own + "\\Tablesage.exe").c_str(), exe.c_str(), FALSE));
  ASSERT_TRUE(CopyFileA((own + "\\" + kTableLayoutFileName).c_str(), layouts.c_str(), FALSE));
  const ScopeExit cleanup([&] {
    overlay_.reset();
    DeleteFileA(exe.c_str());
    DeleteFileA(layouts.c_str());
    RemoveDirectoryA(folder.c_str());
  });
  ASSERT_TRUE(Seat(exe));
  HWND box = nullptr;
  ASSERT_TRUE(sim::WaitFor([&] { return (box = MessageBoxOf(overlay_->ProcessId())) != nullptr; }, kWaitMs));
  EXPECT_NE(MessageTextOf(box).find("Corvlib.dll"), std::string::npos) << MessageTextOf(box);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(WaitForSingleObject(overlay_->Process(), kWaitMs), WAIT_OBJECT_0);
}

}  // namespace
}  // namespace ts
