// The reading loop in the program, in-process against the simulated client:
// its timer runs with the overlay's form, a seated tick reads the dealer
// button and the seats through the reading context, another window over the
// table pauses reading, the amount labels are written, and the quit file
// ends the program.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "overlay/overlay_program_win.h"
#include "overlay/tests/overlay_fixture_win.h"
#include "platform/app_win.h"
#include "platform/dialogs.h"
#include "platform/handles_win.h"
#include "platform/text1252_win.h"
#include "reading/cards/card_reading.h"
#include "reading/cards/table_layout.h"
#include "tools/tablesim/driver_win.h"
#include "platform/window_handle_win.h"

namespace ts {
namespace {

using sim::SimClient;
using sim::WaitFor;

class ReadingLoopWin : public OverlayFixture {
 protected:
  // A program folder of the test's own: the quit file goes there.
  void BeforeLoad() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    folder_ = std::wstring(temp) + L"ts_reading_loop_" + std::to_wstring(GetCurrentProcessId()) + L"\\";
    CreateDirectoryW(folder_.c_str(), nullptr);
    app_->AppFolderWide = folder_;
  }
  void SetUp() override {
    OverlayFixture::SetUp();
    app_->OverlayWin.SyncTimer().SetEnabled(false);
    app_->OverlayWin.WatchTimer().SetEnabled(false);
  }
  void TearDown() override {
    app_->Watcher.WatchTimer().SetEnabled(false);
    OverlayFixture::TearDown();
    DeleteFileW((folder_ + L"die.now").c_str());
    RemoveDirectoryW(folder_.c_str());
  }

  // Attaches to the simulated room-7 table, puts its layout in place and
  // seats the player at seat 3, as the seat selection does.
  void AttachSeated(SimClient& sim) {
    HWND table = sim.Window("table");
    ASSERT_NE(table, nullptr) << sim.Log();
    Attach(table);
    ASSERT_EQ(app_->OverlayWin.Table().Window(), table)
        << "refusal " << static_cast<int>(app_->OverlayWin.LastRefusal());
    app_->OverlayWin.SyncTimer().SetEnabled(false);
    ASSERT_EQ(app_->Reading.Room.RoomId, 7);
    TableLayoutSet layouts;
    std::string error;
    ASSERT_TRUE(LoadTableLayoutFile(kTableLayoutFileName, layouts, error)) << error;
    RECT r{};
    GetWindowRect(table, &r);
    WindowInfo info;
    info.Height = r.bottom - r.top;
    const RoomRecord& room = app_->Reading.Room;
    ASSERT_TRUE(InstallTableLayout(layouts, room.RoomId, room.SeatCount, room.LayoutMode, info, false,
                                   app_->Cards, app_->Reading.Windows.SkinYOffset));
    app_->Reading.Reader.TableWindow = ToWindowHandle(table);
    app_->Model.MySeat = 3;
    app_->OverlayWin.State().State = OverlayPhase::Reading;
  }
  std::string Status() { return app_->OverlayWin.StatusLabel().Caption(); }
  PotOddsForm& Info() { return app_->Sats.PotOdds; }

  std::wstring folder_;
};

TEST_F(ReadingLoopWin, TimerRunsWithTheFormAndWaitsForTheUser) {
  EXPECT_TRUE(app_->Watcher.WatchTimer().Enabled());
  EXPECT_EQ(app_->Watcher.WatchTimer().Interval(), 500u);
  app_->OverlayWin.State().State = OverlayPhase::WaitingForUser;
  EXPECT_TRUE(WaitFor([&] { return Status() == "(Waiting for user to be ready)"; }));
  app_->OverlayWin.State().State = OverlayPhase::SeatSelection;
  EXPECT_TRUE(WaitFor([&] { return Status() == "(Waiting for user location)"; }));
}

TEST_F(ReadingLoopWin, SeatedTickReadsTheTable) {
  auto sim = SimClient::Start("pokerroom");
  ASSERT_TRUE(sim) << SimClient::LastError();
  ASSERT_NO_FATAL_FAILURE(AttachSeated(*sim));
  app_->Watcher.WatchTimer().SetEnabled(false);
  ASSERT_EQ(sim->Send("dealer table 5\nseat table 5 holds\nseat table 8 holds"), 1) << sim->Log();
  app_->Watcher.Tick();
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(app_->Model.SeatCount, 10);
  EXPECT_EQ(app_->Model.DealerSeat, 5);
  EXPECT_EQ(app_->Model.SeatState[5], 1);
  EXPECT_EQ(app_->Model.SeatState[8], 1);
  EXPECT_EQ(app_->Model.SeatState[6], 0);
  // The player's seat shows no cards: he is not in the hand.
  EXPECT_EQ(app_->Model.BarContent.HandText, "Not in hand");
  EXPECT_EQ(Info().lblFolded.Caption(), "2 (0 folded)");
  EXPECT_EQ(Info().lblPotSize.Caption(), "(Waiting)");
  EXPECT_EQ(Info().lblAmt2Call.Caption(), "(Waiting)");

  // Seat 8 lets its cards go: folded pre-flop.
  ASSERT_EQ(sim->Send("seat table 8 empty"), 1) << sim->Log();
  app_->Watcher.Tick();
  EXPECT_EQ(app_->Model.SeatState[8], 2);
  EXPECT_EQ(Info().lblFolded.Caption(), "1 (1 folded)");
}

// Debug mode's cards from the ini file: the player holds them, so the
// amounts are read (this client shows none) and shown.
TEST_F(ReadingLoopWin, DebugCardsPutThePlayerInTheHand) {
  auto sim = SimClient::Start("pokerroom");
  ASSERT_TRUE(sim) << SimClient::LastError();
  ASSERT_NO_FATAL_FAILURE(AttachSeated(*sim));
  app_->Watcher.WatchTimer().SetEnabled(false);
  const std::wstring ini = folder_ + L"TS.ini";
  ASSERT_TRUE(WritePrivateProfileStringW(L"Debug", L"PlayerCard1", L"AS", ini.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(L"Debug", L"PlayerCard2", L"KD", ini.c_str()));
  app_->Startup.DebugMode = true;
  const PixelSource* surface = app_->Reading.Reader.TableDC;
  app_->Watcher.Tick();
  DeleteFileW(ini.c_str());
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(app_->Model.HoleCards[1], ParseCardText("AS"));
  EXPECT_EQ(app_->Model.HoleCards[2], ParseCardText("KD"));
  EXPECT_EQ(app_->Model.SeatState[3], 1);
  EXPECT_EQ(app_->Model.BarContent.Card1Text, "AS");
  EXPECT_EQ(app_->Model.BarContent.HandText, "A-K Offsuit");
  EXPECT_EQ(Info().lblPotSize.Caption(), "0");
  EXPECT_EQ(Info().lblAmt2Call.Caption(), "(waiting)");
  // The tick's captures are closed again.
  EXPECT_EQ(app_->Reading.Reader.TableDC, surface);
}

// Counts what reaches the table's surface. Nothing is captured while
// readable is false; columns left of coverRight read as covered by another
// window (unreadable points; a block copy shows the cover).
struct CountingSurface : PixelSource {
  explicit CountingSurface(const PixelSource& s) : s(s) {}
  const PixelSource& s;
  bool readable = true;
  int32_t coverRight = 0;
  mutable int pixels = 0, captures = 0;
  bool Covered(int32_t x) const { return x < coverRight; }
  Colour Pixel(int32_t x, int32_t y) const override {
    ++pixels;
    return Covered(x) ? kUnreadable : s.Pixel(x, y);
  }
  bool Capture(int32_t x, int32_t y, int32_t w, int32_t h, CaptureArray& out) const override {
    ++captures;
    if (!s.Capture(x, y, w, h, out)) return false;
    for (int32_t r = 0; r < h; ++r)
      for (int32_t c = 0; c < w && Covered(x + c); ++c)
        for (int k = 0; k < 3; ++k) out.Bytes[static_cast<size_t>(r) * out.Stride + c * 3 + k] = 0x55;
    return true;
  }
  bool WhollyReadable(int32_t x, int32_t y, int32_t w, int32_t h) const override {
    return readable && !Covered(x) && s.WhollyReadable(x, y, w, h);
  }
  bool ReadableParts(int32_t x, int32_t y, int32_t w, int32_t h, std::vector<SurfaceRect>& out) const override {
    out.clear();
    if (!readable) return false;
    const int32_t left = std::max(x, coverRight);
    if (left >= x + w) return true;
    return s.ReadableParts(left, y, x + w - left, h, out);
  }
};

// What a tick reads into the model.
void ExpectSameReading(const TableModel& a, const TableModel& b, const char* what) {
  EXPECT_EQ(a.HoleCards, b.HoleCards) << what;
  EXPECT_EQ(a.BoardCards, b.BoardCards) << what;
  EXPECT_EQ(a.DealerSeat, b.DealerSeat) << what;
  EXPECT_EQ(a.SeatState, b.SeatState) << what;
  EXPECT_EQ(a.BarContent.HandText, b.BarContent.HandText) << what;
}

// A tick reads the table from one capture of where the tick before read:
// the same model, with a fraction of the window's pixel reads; also when
// another window covers a part of the table, whose points then still go to
// the window.
TEST_F(ReadingLoopWin, LaterTicksReadTheTableFromOneCapture) {
  auto sim = SimClient::Start("pokerroom");
  ASSERT_TRUE(sim) << SimClient::LastError();
  ASSERT_NO_FATAL_FAILURE(AttachSeated(*sim));
  app_->Watcher.WatchTimer().SetEnabled(false);
  ASSERT_EQ(sim->Send("dealer table 5\nseat table 5 holds\nseat table 8 holds\nseat table 3 holds\n"
                      "deal table 3 AS KD\nboard table AH 7C 2D"),
            1)
      << sim->Log();
  CountingSurface window(*app_->Reading.Reader.TableDC);
  app_->Reading.Reader.TableDC = &window;
  // Until the painting shows.
  ASSERT_TRUE(WaitFor([&] {
    app_->Watcher.Tick();
    return app_->Model.BoardCards[3] == ParseCardText("2D");
  }));
  RECT client{};
  ASSERT_TRUE(GetClientRect(sim->Window("table"), &client));
  for (const int32_t coverRight : {0, static_cast<int32_t>(client.right / 3)}) {
    const char* what = coverRight ? "a third covered" : "nothing covered";
    window.coverRight = coverRight;
    window.readable = true;
    app_->Watcher.Tick();  // learns where the covered table is read
    const TableModel first = app_->Model;
    window.pixels = window.captures = 0;
    app_->Watcher.Tick();
    EXPECT_EQ(app_->Reading.Reader.TableDC, &window);
    ExpectSameReading(app_->Model, first, what);
    if (!coverRight) EXPECT_EQ(app_->Model.DealerSeat, 5);
    EXPECT_EQ(window.captures, 1) << what;
    const int fromCapture = window.pixels;
    // The same tick with nothing captured reads everything one by one.
    window.readable = false;
    window.pixels = 0;
    app_->Watcher.Tick();
    ExpectSameReading(app_->Model, first, what);
    EXPECT_LT(fromCapture * 3, window.pixels) << what << ": from the capture " << fromCapture;
  }
}

TEST_F(ReadingLoopWin, AnotherWindowOverTheTablePausesReading) {
  auto sim = SimClient::Start("pokerroom");
  ASSERT_TRUE(sim) << SimClient::LastError();
  ASSERT_NO_FATAL_FAILURE(AttachSeated(*sim));
  app_->Watcher.WatchTimer().SetEnabled(false);
  app_->Watcher.Tick();
  ASSERT_EQ(Status(), "");
  RECT r{};
  GetWindowRect(sim->Window("table"), &r);
  // An edit box: a static control lets the window search pass through it.
  UniqueWindow cover(CreateWindowExA(WS_EX_TOPMOST, "EDIT", "cover", WS_POPUP | WS_VISIBLE, r.left, r.top,
                                     r.right - r.left, r.bottom - r.top, nullptr, nullptr, nullptr, nullptr));
  ASSERT_TRUE(cover);
  // The reading asks which window lies at points of the table.
  const POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  const HWND coverWindow = cover.Get();
  ASSERT_TRUE(WaitFor([&] { return WindowFromPoint(middle) == coverWindow; }));
  app_->Watcher.Tick();
  EXPECT_EQ(Status(), "Game window covered");
  EXPECT_TRUE(app_->OverlayWin.State().ReadingPaused);
  cover.Reset();
  ASSERT_TRUE(WaitFor([&] { return WindowFromPoint(middle) != coverWindow; }));
  app_->Watcher.Tick();
  EXPECT_EQ(Status(), "");
  EXPECT_FALSE(app_->OverlayWin.State().ReadingPaused);
}

TEST_F(ReadingLoopWin, QuitFileEndsTheProgram) {
  app_->OverlayWin.State().State = OverlayPhase::WaitingForUser;
  UniqueFileHandle quit(CreateFileW((folder_ + L"die.now").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(quit);
  quit.Reset();
  EXPECT_THROW(app_->Watcher.Tick(), ProgramEnded);
  EXPECT_EQ(ended_, 1);
}

}  // namespace
}  // namespace ts
