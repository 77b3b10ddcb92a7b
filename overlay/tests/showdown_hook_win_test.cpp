// The showdown labels and the test hook on a real overlay over the simulated
// room-7 table: in-process for the labels, and Tablesage.exe as a process of
// its own for the hook, with and without TS_TEST_HOOK.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "overlay/overlay_program_win.h"
#include "overlay/test_hook_win.h"
#include "overlay/tests/overlay_fixture_win.h"
#include "platform/app_win.h"
#include "platform/dialogs.h"
#include "platform/tests/event_wait.h"
#include "reading/cards/card_reading.h"
#include "reading/cards/card_reading_win.h"
#include "reading/cards/table_layout.h"
#include "reading/core/table_pixels.h"
#include "reading/windows/window_helpers_win.h"
#include "tools/tablesim/driver_win.h"
#include "tools/tsdriver/overlay_client_win.h"
#include "platform/window_handle_win.h"

namespace ts {
namespace {

using sim::SimClient;

class ShowdownOverlay : public OverlayFixture {};

TEST_F(ShowdownOverlay, RiverLabelsStandOverTheRevealedSeatsAndTheHookTellsThem) {
  auto sim = SimClient::Start("pokerroom");
  ASSERT_TRUE(sim) << SimClient::LastError();
  HWND table = sim->Window("table");
  Attach(table);
  ASSERT_EQ(app_->OverlayWin.Table().Window(), table)
      << "refusal " << static_cast<int>(app_->OverlayWin.LastRefusal());
  ASSERT_EQ(app_->Reading.Room.RoomId, 7);
  ASSERT_EQ(app_->Reading.Room.SeatCount, 10);

  TableLayoutSet layouts;
  std::string error;
  ASSERT_TRUE(LoadTableLayoutFile(kTableLayoutFileName, layouts, error)) << error;
  CardReadState cards;
  const WindowInfo info = ts::GetWindowInfo(ToWindowHandle(table));
  ASSERT_TRUE(InstallTableLayout(layouts, 7, 10, 1, info, false, cards, app_->Reading.Windows.SkinYOffset));
  Win32CardReadEnv env(app_->Reading.Reader, app_->Reading.Room, app_->Reading.Windows);

  // River: seats 2 and 7 tie with the same straight, seat 9 holds less.
  TableModel& m = app_->Model;
  const char* board[] = {"", "5S", "6D", "7H", "8C", "KS"};
  for (int i = 1; i <= 5; ++i) m.BoardCards[i] = ParseCardText(board[i]);
  ShowdownHands hands{};
  hands[2] = {0, ParseCardText("4C"), ParseCardText("2D")};
  hands[7] = {0, ParseCardText("4D"), ParseCardText("2C")};
  hands[9] = {0, ParseCardText("AS"), ParseCardText("AD")};
  bool simDone = false;
  const auto folded = app_->OverlayWin.ShowShowdown(hands, simDone, cards.Layout, env);
  ASSERT_TRUE(folded);
  EXPECT_EQ(*folded, "");
  EXPECT_TRUE(app_->OverlayWin.State().ShowdownShown);
  EXPECT_TRUE(app_->OverlayWin.State().RegionDirty);

  const TestHookParts parts{app_->Model, app_->OverlayWin, app_->Sats, app_->Refresh};
  const driver::HookState hook = ParseHookAnswer(FormatHookAnswer(CollectHookAnswer(parts)));
  POINT client{0, 0};
  ClientToScreen(table, &client);
  int32_t frameDx, frameDy;
  FrameOffsetFor(7, 1, false, frameDx, frameDy);
  for (int seat = 1; seat <= 10; ++seat) {
    const std::string k = "lblShowdown." + std::to_string(seat);
    const bool shown = seat == 2 || seat == 7 || seat == 9;
    EXPECT_EQ(driver::Get(hook, k + ".Parked"), shown ? "0" : "1") << seat;
    if (!shown) continue;
    EXPECT_EQ(driver::Get(hook, k + ".Caption"), seat == 9 ? "X" : "Winner") << seat;
    EXPECT_EQ(driver::Get(hook, k + ".BackColor"), std::to_string(seat == 9 ? kShowdownRed : kShowdownGreen));
    HookRect r;
    ASSERT_TRUE(driver::RectOf(hook, k + ".Rect", r)) << seat;
    // Seven pixels right of the layout's point taken from the table's client
    // origin: over the seat's first card, wherever the seat lies.
    EXPECT_EQ(r.Left, client.x + cards.Layout.CardPos[seat][1].X + 7) << seat;
    const int32_t cardLeft = client.x + cards.Layout.CardPos[seat][1].X + frameDx;
    EXPECT_GE(r.Left, cardLeft) << seat;
    EXPECT_LT(r.Left, cardLeft + 36) << seat;
    EXPECT_GT(r.Right, r.Left);
  }
  EXPECT_EQ(driver::Get(hook, "OverlayState"), "1");
  EXPECT_EQ(driver::Get(hook, "Title"), app_->OverlayWin.Window().Title());
  HookRect bar;
  ASSERT_TRUE(driver::RectOf(hook, "picDataBar", bar));
  EXPECT_EQ(bar.Right - bar.Left, static_cast<int32_t>(app_->OverlayWin.DataBar().Width()));
  // Room 7's bar stands at (285, 229) of the table's client area.
  EXPECT_EQ(bar.Left, client.x + 285);
  EXPECT_EQ(bar.Top, client.y + 229);

  // The engine's refresh cycle is idle only while no refresh runs and none
  // waits to run.
  const auto idle = [&] {
    return driver::Get(ParseHookAnswer(FormatHookAnswer(CollectHookAnswer(parts))), "RefreshIdle");
  };
  RefreshState& refresh = app_->Refresh;
  refresh.RefreshBusy = false;
  refresh.RefreshServedTick = refresh.RefreshRequestTick;
  EXPECT_EQ(idle(), "1");
  ++refresh.RefreshRequestTick;  // asked for
  EXPECT_EQ(idle(), "0");
  refresh.RefreshServedTick = refresh.RefreshRequestTick;
  refresh.RefreshBusy = true;  // running
  EXPECT_EQ(idle(), "0");
  refresh.RefreshBusy = false;
  EXPECT_EQ(idle(), "1");
}

// Tablesage.exe answers the hook only with TS_TEST_HOOK set.
TEST(TestHook, AnswersOnlyWhenSwitchedOn) {
  auto sim = SimClient::Start("pokerroom");
  ASSERT_TRUE(sim) << SimClient::LastError();
  HWND table = sim->Window("table");
  const std::string title = "Tablesage [" + std::to_string(reinterpret_cast<uintptr_t>(table)) + "]";
  {
    auto overlay = driver::OverlayProcess::Start(table);
    ASSERT_TRUE(overlay) << driver::OverlayProcess::LastError();
    driver::HookState s;
    ASSERT_TRUE(overlay->WaitForValue("Title", title, test::kEventWaitMs, &s)) << driver::Get(s, "Title");
    EXPECT_EQ(driver::Get(s, "OverlayState"), "1");
    EXPECT_EQ(driver::Get(s, "MySeat"), "0");
    EXPECT_EQ(driver::Get(s, "lblShowdown.4.Parked"), "1");
    EXPECT_EQ(driver::Get(s, "imgHere.4.Parked"), "1");
    HookRect bar;
    ASSERT_TRUE(driver::RectOf(s, "picDataBar", bar));
    RECT t{};
    GetWindowRect(table, &t);
    EXPECT_GT(bar.Left, t.left);
    EXPECT_LT(bar.Right, t.right);
  }
  auto quiet = driver::OverlayProcess::Start(table, "", false);
  ASSERT_TRUE(quiet) << driver::OverlayProcess::LastError();
  // Once the overlay stands over the table it would have answered.
  ASSERT_TRUE(sim::WaitFor([&] { return FindWindowA(nullptr, title.c_str()) != nullptr; }));
  driver::HookState s;
  EXPECT_FALSE(driver::QueryHook(quiet->ProcessId(), s));
}

}  // namespace
}  // namespace ts

