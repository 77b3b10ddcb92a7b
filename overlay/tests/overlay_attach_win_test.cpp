// The overlay in-process against the simulated client: attaching, refusing,
// detaching and following the table.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "overlay/overlay_program_win.h"
#include "overlay/seat_selection.h"
#include "overlay/tests/overlay_fixture_win.h"
#include "platform/app_win.h"
#include "platform/dialogs.h"
#include "platform/handles_win.h"
#include "reading/identify/identify.h"
#include "reading/core/rooms.h"
#include "reading/core/table_pixels.h"
#include "tools/tablesim/driver_win.h"
#include "platform/window_handle_win.h"

namespace ts {
namespace {

using sim::SimClient;
using sim::WaitFor;

RECT RectOf(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  return r;
}

class OverlayAttach : public OverlayFixture {
 protected:
  HWND Held() { return app_->OverlayWin.Table().Window(); }
  Form& Overlay() { return app_->OverlayWin.Window(); }
};

TEST_F(OverlayAttach, AttachTitlesPlacesAndHoldsOneDeviceContext) {
  auto sim = SimClient::Start("ultimatebet");
  ASSERT_TRUE(sim) << SimClient::LastError();
  HWND table = sim->Window("table");
  std::vector<DialogRequest> boxes;
  ScopedDialogHook hook([&](const DialogRequest& r) {
    boxes.push_back(r);
    return DialogReply{kOk, ""};
  });
  Attach(table);
  ASSERT_EQ(Held(), table) << "refusal " << static_cast<int>(app_->OverlayWin.LastRefusal());
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(app_->Reading.Room.RoomId, 8);
  EXPECT_EQ(Overlay().Title(), OverlayTitleFor(ToWindowHandle(table)));
  EXPECT_NE(app_->OverlayWin.Table().DC(), nullptr);
  EXPECT_EQ(app_->Reading.Reader.TableDC, &app_->OverlayWin.Table().Surface());
  // Room 8 chooses the seat itself as soon as it is attached.
  EXPECT_EQ(app_->OverlayWin.State().State, OverlayPhase::Reading);
  EXPECT_EQ(app_->Model.MySeat,
            AutoSeatFor(8, app_->Reading.Room.LayoutMode, app_->Reading.Room.SeatCount));
  EXPECT_GT(app_->Model.MySeat, 0);
  EXPECT_TRUE(app_->OverlayWin.SyncTimer().Enabled());
  // The overlay stands on the table, its top bar just above it.
  const RECT t = RectOf(table);
  EXPECT_TRUE(Overlay().Visible());
  EXPECT_EQ(Overlay().Left(), t.left);
  EXPECT_EQ(Overlay().Top(), t.top - app_->OverlayWin.TopBarHeight());
  EXPECT_EQ(Overlay().Width(), t.right - t.left + 1);
  // The data bar of room 8's normal layout.
  POINT origin{0, 0};
  ClientToScreen(table, &origin);
  const OverlayState& st = app_->OverlayWin.State();
  EXPECT_EQ(st.TableOriginX, origin.x - t.left);
  EXPECT_EQ(st.TableOriginY, origin.y - t.top + app_->OverlayWin.TopBarHeight());
  EXPECT_EQ(app_->OverlayWin.DataBar().Left(), st.TableOriginX + 275);
  EXPECT_EQ(app_->OverlayWin.DataBar().Top(), st.TableOriginY + 182);
  EXPECT_EQ(st.DataBarHomeLeft, st.TableOriginX + 275);

  // Detach: the table and its context are let go, the attach window comes back.
  app_->OverlayWin.lblDetach_Click();
  EXPECT_EQ(Held(), nullptr);
  EXPECT_EQ(app_->OverlayWin.Table().DC(), nullptr);
  EXPECT_EQ(app_->Reading.Reader.TableDC, nullptr);
  EXPECT_TRUE(app_->Refresh.ShuttingDown);
  EXPECT_EQ(Overlay().Title(), "Tablesage []");
  EXPECT_FALSE(Overlay().Visible());
  EXPECT_TRUE(app_->AttachWin.Window().Visible());
  // A second attach works and clears the shutdown mark.
  app_->AttachWin.Window().Hide();
  Attach(table);
  ASSERT_EQ(Held(), table);
  EXPECT_FALSE(app_->Refresh.ShuttingDown);
  EXPECT_EQ(Overlay().Title(), OverlayTitleFor(ToWindowHandle(table)));
}

TEST_F(OverlayAttach, AServedTableIsRefusedWithAMessage) {
  auto sim = SimClient::Start("ultimatebet");
  ASSERT_TRUE(sim) << SimClient::LastError();
  HWND table = sim->Window("table");
  // Another overlay's window, titled in other case.
  const std::string title = "TABLESAGE [" + std::to_string(reinterpret_cast<uintptr_t>(table)) + "]";
  UniqueWindow other(
      CreateWindowA("STATIC", title.c_str(), WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
  ASSERT_TRUE(other);
  std::vector<DialogRequest> boxes;
  {
    ScopedDialogHook hook([&](const DialogRequest& r) {
      boxes.push_back(r);
      return DialogReply{kOk, ""};
    });
    Attach(table);
  }
  other.Reset();
  EXPECT_EQ(Held(), nullptr);
  EXPECT_EQ(app_->OverlayWin.LastRefusal(), TableRefusal::NotIdentified);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].prompt, "Unable to Identify Table");
  EXPECT_EQ(boxes[0].title, "Error");
  EXPECT_FALSE(app_->OverlayWin.SyncTimer().Enabled());
  EXPECT_EQ(app_->OverlayWin.Table().DC(), nullptr);
  EXPECT_TRUE(app_->AttachWin.Window().Visible());
}

TEST_F(OverlayAttach, InHandleModeARefusalEndsWithoutAMessage) {
  app_->Startup.StartedWithHandle = true;
  std::vector<DialogRequest> boxes;
  ScopedDialogHook hook([&](const DialogRequest& r) {
    boxes.push_back(r);
    return DialogReply{kOk, ""};
  });
  EXPECT_THROW(Attach(ToHwnd(12345)), ProgramEnded);
  EXPECT_EQ(ended_, 1);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Held(), nullptr);
}

TEST_F(OverlayAttach, ATableTooHighGoesDownKeepingItsSize) {
  auto sim = SimClient::Start("ultimatebet");
  ASSERT_TRUE(sim) << SimClient::LastError();
  HWND table = sim->Window("table");
  sim->Send("move table 40 10");
  ASSERT_TRUE(WaitFor([&] { return RectOf(table).top == 10; }));
  const RECT before = RectOf(table);
  Attach(table);
  ASSERT_EQ(Held(), table);
  const RECT after = RectOf(table);
  EXPECT_EQ(after.top, app_->OverlayWin.TopBarHeight());
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.right - after.left, before.right - before.left);
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
  EXPECT_EQ(Overlay().Top(), 0);
}

TEST_F(OverlayAttach, FollowsMovesMinimisingAndDetachesOnWidthOrClose) {
  auto sim = SimClient::Start("ultimatebet");
  ASSERT_TRUE(sim) << SimClient::LastError();
  HWND table = sim->Window("table");
  Attach(table);
  ASSERT_EQ(Held(), table);
  // Satellites at known places, one of them shown.
  int i = 0;
  for (Form* f : app_->Sats.All()) f->Move(900 + 10 * i, 100 + 20 * i), ++i;
  // Shown as the follow step shows it, without taking the activation.
  ShowWindow(app_->Sats.Chart.Hwnd(), SW_SHOWNOACTIVATE);
  const RECT t = RectOf(table);
  sim->Send("move table " + std::to_string(t.left + 15) + " " + std::to_string(t.top - 8));
  EXPECT_TRUE(WaitFor([&] { return Overlay().Left() == t.left + 15; }));
  EXPECT_EQ(Overlay().Top(), t.top - 8 - app_->OverlayWin.TopBarHeight());
  i = 0;
  for (Form* f : app_->Sats.All()) {
    EXPECT_EQ(f->Left(), 900 + 10 * i + 15) << i;
    EXPECT_EQ(f->Top(), 100 + 20 * i - 8) << i;
    ++i;
  }
  // Minimised: everything hides; restored: the overlay comes back.
  sim->Send("minimize table");
  EXPECT_TRUE(WaitFor([&] { return !Overlay().Visible() && !app_->Sats.Chart.Visible(); }));
  EXPECT_EQ(Held(), table);
  sim->Send("restore table");
  EXPECT_TRUE(WaitFor([&] { return Overlay().Visible(); }));
  // A height change keeps it attached.
  const RECT r = RectOf(table);
  sim->Send("move table " + std::to_string(r.left) + " " + std::to_string(r.top) + " " +
            std::to_string(r.right - r.left) + " " + std::to_string(r.bottom - r.top + 20));
  sim::WaitFor([] { return false; }, 400);
  EXPECT_EQ(Held(), table);
  // A width change detaches.
  sim->Send("move table " + std::to_string(r.left) + " " + std::to_string(r.top) + " " +
            std::to_string(r.right - r.left + 50) + " " + std::to_string(r.bottom - r.top));
  EXPECT_TRUE(WaitFor([&] { return Held() == nullptr; }));
  EXPECT_EQ(Overlay().Title(), "Tablesage []");
  // Attached again, the table closing detaches.
  app_->AttachWin.Window().Hide();
  Attach(table);
  ASSERT_EQ(Held(), table);
  sim->Send("destroy table");
  EXPECT_TRUE(WaitFor([&] { return Held() == nullptr; }));
  EXPECT_TRUE(app_->AttachWin.Window().Visible());
}

}  // namespace
}  // namespace ts

namespace ts {
namespace {

class AttachWindow : public OverlayAttach {
 protected:
  void SetUp() override {
    OverlayAttach::SetUp();
    app_->AttachWin.Load();
    app_->AttachWin.CheckTimer().SetEnabled(false);  // the tests tick it themselves
    ShowWindow(app_->AttachWin.Window().Hwnd(), SW_SHOWNOACTIVATE);
  }
  // Puts the attach window's top-left corner at (x, y) and runs one tick.
  void ProbeAt(int x, int y) {
    app_->AttachWin.Window().Move(x, y);
    app_->AttachWin.CheckUnder();
  }
  ts::AttachWindow& AttachWin() { return app_->AttachWin; }
};

TEST_F(AttachWindow, InsideATableTheFirstProbeFindsIt) {
  auto sim = SimClient::Start("ultimatebet");
  ASSERT_TRUE(sim) << SimClient::LastError();
  HWND table = sim->Window("table");
  sim->Send("title table \"R&D - Hold'em $1/$2\"");
  const RECT t = RectOf(table);
  ProbeAt(t.left + 200, t.top + 100);
  EXPECT_EQ(AttachWin().FoundWindow(), table);
  EXPECT_TRUE(AttachWin().AttachButton().Visible());
  EXPECT_TRUE(AttachWin().AttachButton().GetPicture() == AttachWin().AttachPicture(0));
  EXPECT_EQ(AttachWin().Prompt().Caption(), TableDescription("R&D", RoomName(8)));
  EXPECT_NE(AttachWin().Prompt().Caption().find("\"R&&D\"\r\nCarrier: "), std::string::npos);
  // The probe only looked: nothing is held.
  EXPECT_EQ(Held(), nullptr);
  EXPECT_EQ(app_->OverlayWin.Table().DC(), nullptr);
  // Off the table the prompt comes back and the button hides.
  ProbeAt(t.right + 300, t.bottom + 100);
  EXPECT_FALSE(AttachWin().AttachButton().Visible());
  EXPECT_EQ(AttachWin().Prompt().Caption(), "Drag me over game window and click \"Attach\"");
}

TEST_F(AttachWindow, Room8IsOfferedFrom501PixelsHigh) {
  auto sim = SimClient::Start("ultimatebet");
  ASSERT_TRUE(sim) << SimClient::LastError();
  HWND table = sim->Window("table");
  for (int height : {500, 501}) {
    // The snapshot's Height counts both edges.
    sim->Send("move table 30 30 800 " + std::to_string(height - 1));
    ASSERT_TRUE(WaitFor([&] { return RectOf(table).bottom - RectOf(table).top == height - 1; }));
    AttachWin().AttachButton().SetVisible(false);
    ProbeAt(100, 100);
    EXPECT_EQ(AttachWin().AttachButton().Visible(), height == 501) << height;
  }
}

TEST_F(AttachWindow, AServedTableIsPassedForAnUnservedOne) {
  auto served = SimClient::Start("ultimatebet");
  auto free = SimClient::Start("ultimatebet");
  ASSERT_TRUE(served && free) << SimClient::LastError();
  served->Send("move table 0 100 400 600");
  free->Send("move table 420 100 400 600");
  HWND a = served->Window("table"), b = free->Window("table");
  ASSERT_TRUE(WaitFor([&] { return RectOf(a).left == 0 && RectOf(b).left == 420; }));
  const std::string title = "Tablesage [" + std::to_string(reinterpret_cast<uintptr_t>(a)) + "]";
  UniqueWindow other(
      CreateWindowA("STATIC", title.c_str(), WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
  // Bottom left over the served table, bottom right over the free one.
  ProbeAt(300, 200);
  other.Reset();
  EXPECT_EQ(AttachWin().FoundWindow(), b);
  EXPECT_TRUE(AttachWin().AttachButton().Visible());
}

TEST_F(AttachWindow, TheAttachButtonHandsTheTableToTheOverlay) {
  auto sim = SimClient::Start("ultimatebet");
  ASSERT_TRUE(sim) << SimClient::LastError();
  HWND table = sim->Window("table");
  const RECT t = RectOf(table);
  ProbeAt(t.left + 200, t.top + 100);
  ASSERT_EQ(AttachWin().FoundWindow(), table);
  app_->Model.MySeat = 9;  // a seat room 8 never picks
  app_->Model.BoardCards[1] = 7;
  AttachWin().imgAttach_Click();
  EXPECT_FALSE(AttachWin().Window().Visible());
  EXPECT_FALSE(AttachWin().AttachButton().Visible());
  EXPECT_EQ(Held(), table);
  // The old seat is gone; room 8 picks its own at once.
  EXPECT_EQ(app_->Model.MySeat, AutoSeatFor(8, app_->Reading.Room.LayoutMode, app_->Reading.Room.SeatCount));
  EXPECT_EQ(app_->Model.BoardCards[1], 0);
  EXPECT_EQ(Overlay().Title(), OverlayTitleFor(ToWindowHandle(table)));
}

TEST_F(AttachWindow, ClosingWithoutTheOfferKeyEndsAtOnce) {
  EXPECT_THROW(AttachWin().lblExit_Click(), ProgramEnded);
  EXPECT_EQ(ended_, 1);
  EXPECT_FALSE(AttachWin().Window().Visible());
}

}  // namespace
}  // namespace ts

namespace ts {
namespace {

TEST_F(OverlayAttach, TheActiveWindowStepWaitsForTheAttachToFinish) {
  auto sim = SimClient::Start("ultimatebet");
  ASSERT_TRUE(sim) << SimClient::LastError();
  HWND table = sim->Window("table");
  const RECT before = RectOf(table);
  // As inside an attach after a room-70 table: the new table is set, the
  // room is still the old one's, and following has not started.
  app_->Reading.Room.RoomId = 70;
  app_->OverlayWin.Table().Hold(table);
  ASSERT_FALSE(app_->OverlayWin.SyncTimer().Enabled());
  app_->OverlayWin.WatchActiveWindow();
  sim::WaitFor([] { return false; }, 300);
  const RECT after = RectOf(table);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(after.right, before.right);
  EXPECT_EQ(after.bottom, before.bottom);
  app_->OverlayWin.Table().Release();
}

TEST_F(OverlayAttach, AnotherProgramActivatedDropsTopmostOnce) {
  auto sim = SimClient::Start("ultimatebet");
  ASSERT_TRUE(sim) << SimClient::LastError();
  HWND table = sim->Window("table");
  Attach(table);
  ASSERT_EQ(Held(), table);
  // The test runs the active-window step itself; following goes on.
  app_->OverlayWin.WatchTimer().SetEnabled(false);
  ASSERT_TRUE(app_->OverlayWin.State().PlacedOnce);
  SetForegroundWindow(table);
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == table; }));
  app_->OverlayWin.WatchActiveWindow();
  EXPECT_TRUE(app_->OverlayWin.State().TopmostApplied);
  EXPECT_FALSE(app_->OverlayWin.State().TopmostDropped);

  // Another program's window over the table.
  const RECT t = RectOf(table);
  // (A static control is transparent to point queries; a button is not.)
  const UniqueWindow otherWindow(CreateWindowA("BUTTON", "another program", WS_POPUP | WS_VISIBLE, t.left - 10,
                                               t.top - 40, t.right - t.left + 20, t.bottom - t.top + 50, nullptr,
                                               nullptr, nullptr, nullptr));
  const HWND other = otherWindow.Get();
  SetForegroundWindow(other);
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == other; }));
  app_->OverlayWin.WatchActiveWindow();
  EXPECT_TRUE(app_->OverlayWin.State().TopmostDropped);
  EXPECT_FALSE(app_->OverlayWin.State().TopmostApplied);
  EXPECT_FALSE(GetWindowLongW(Overlay().Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  // Once: the next step changes nothing.
  app_->OverlayWin.WatchActiveWindow();
  EXPECT_TRUE(app_->OverlayWin.State().TopmostDropped);
  // While it is dropped the follow step leaves the overlay where it is.
  const int left = Overlay().Left();
  sim->Send("move table " + std::to_string(RectOf(table).left + 30) + " " + std::to_string(RectOf(table).top));
  WaitFor([] { return false; }, 400);
  EXPECT_EQ(Overlay().Left(), left);
}

}  // namespace
}  // namespace ts

namespace ts {
namespace {

TEST_F(AttachWindow, ACarbonClientUnderACornerAfterADetachIsNotTaken) {
  auto ub = SimClient::Start("ultimatebet");
  ASSERT_TRUE(ub) << SimClient::LastError();
  Attach(ub->Window("table"));
  ASSERT_NE(Held(), nullptr);
  app_->OverlayWin.lblDetach_Click();
  ASSERT_EQ(Held(), nullptr);
  ub->Send("move table 900 500");
  auto carbon = SimClient::Start("carbon");
  ASSERT_TRUE(carbon) << SimClient::LastError();
  // The synchronisation timer stays on after a detach; it must find nothing.
  const RECT t = RectOf(carbon->Window("table"));
  ShowWindow(app_->AttachWin.Window().Hwnd(), SW_SHOWNOACTIVATE);
  ProbeAt(t.left + 200, t.top + 150);
  ProbeAt(t.left + 220, t.top + 150);
  EXPECT_EQ(Held(), nullptr);
  EXPECT_EQ(app_->OverlayWin.Table().DC(), nullptr);
  EXPECT_EQ(app_->Reading.Reader.TableDC, nullptr);
  sim::WaitFor([] { return false; }, 300);
  EXPECT_FALSE(Overlay().Visible());
  EXPECT_EQ(Overlay().Title(), "Tablesage []");
}

}  // namespace
}  // namespace ts
