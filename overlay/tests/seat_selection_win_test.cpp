// Seat selection and the satellites in-process against the simulated client:
// the confirming click, the seat buttons, the seat click, "Change Seat", the
// close glyphs and one refresh through the forms' engine view.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/analysis.h"
#include "engine/refresh.h"
#include "engine/score_hand.h"
#include "overlay/overlay_program_win.h"
#include "overlay/seat_selection.h"
#include "overlay/tests/overlay_fixture_win.h"
#include "platform/app_win.h"
#include "platform/dialogs.h"
#include "platform/handles_win.h"
#include "platform/settings.h"
#include "platform/text1252_win.h"
#include "reading/cards/card_reading.h"
#include "reading/cards/table_layout.h"
#include "reading/cards/table_layout_win.h"
#include "tools/tablesim/driver_win.h"

namespace ts {
namespace {

using sim::SimClient;

constexpr const char* kTestApp = "TablesageSeatTest";

// A left click at (x, y) of a window's client area, as the mouse gives it.
void ClickAt(HWND w, int x, int y) {
  const LPARAM at = MAKELPARAM(x, y);
  SendMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(w, WM_LBUTTONUP, 0, at);
}

// A windowless control's click: on its container's window, at its centre.
void ClickControl(const Control& c, HWND container) {
  const RECT r = c.RectPx();
  ClickAt(container, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

class SeatSelection : public OverlayFixture {
 protected:
  void SetUp() override {
    for (const char* key : {"ShowChart", "ShowOuts", "ShowPotOdds", "ShowTopHands", "IgnorePairs"})
      DeleteSetting(kTestApp, kOptionsSection, key);
    OverlayFixture::SetUp();
  }
  void BeforeLoad() override {
    app_->SettingsApp = kTestApp;
    std::string error;
    ASSERT_TRUE(LoadTableLayoutFile(kTableLayoutFileName, app_->Layouts, error)) << error;
    app_->LayoutsLoaded = true;
  }

  // Attaches to the simulated client's table, taken as a table of `seats`
  // seats in layout mode 1.
  void Attach(SimClient& sim, int16_t seats) {
    app_->DetectSeats = [this, seats](WindowInfo&, const std::string&) {
      app_->Reading.Room.SeatCount = seats;
      app_->Reading.Room.LayoutMode = 1;
      return SeatDetection{};
    };
    table_ = sim.Window("table");
    OverlayFixture::Attach(table_);
    ASSERT_EQ(app_->OverlayWin.Table().Window(), table_)
        << "refusal " << static_cast<int>(app_->OverlayWin.LastRefusal());
  }
  void ClickDataBar() { ClickAt(app_->OverlayWin.DataBar().Hwnd(), 5, 5); }
  // The click with the message boxes it shows answered and kept.
  std::vector<DialogRequest> ClickDataBarKeepingBoxes() {
    std::vector<DialogRequest> boxes;
    ScopedDialogHook hook([&](const DialogRequest& r) {
      boxes.push_back(r);
      return DialogReply{kOk, ""};
    });
    ClickDataBar();
    return boxes;
  }
  void ClickSeat(int16_t seat) { ClickControl(app_->OverlayWin.SeatButton(seat), Overlay().Hwnd()); }
  void ClickChangeSeat() {
    ClickControl(app_->OverlayWin.ChangeSeatLabel(), app_->OverlayWin.TopBar().Hwnd());
  }
  Form& Overlay() { return app_->OverlayWin.Window(); }
  // The satellite boxes: chart, draws, info window, top hands.
  void Tick(bool chart, bool outs, bool potOdds, bool topHands) {
    // As the user ticks them on the Options panel, before the overlay's
    // first activation (nothing written yet).
    app_->Menus.Box(OptionBox::ShowChart).SetValue(chart ? 1 : 0);
    app_->Menus.Box(OptionBox::ShowOuts).SetValue(outs ? 1 : 0);
    app_->Menus.Box(OptionBox::ShowPotOdds).SetValue(potOdds ? 1 : 0);
    app_->Menus.Box(OptionBox::ShowTopHands).SetValue(topHands ? 1 : 0);
  }
  OverlayPhase State() { return app_->OverlayWin.State().State; }
  // The layout the file gives the attached table.
  TableLayout FileLayout(int16_t room, int16_t seats) {
    TableLayout l;
    const std::string* text = app_->Layouts.Find({room, seats, 1});
    EXPECT_NE(text, nullptr);
    if (text) LoadTableLayout(*text, l, false);
    return l;
  }
  bool InRegion(const Control& c) {
    UniqueRegion rgn(CreateRectRgn(0, 0, 0, 0));
    const int kind = GetWindowRgn(Overlay().Hwnd(), rgn.Get());
    const RECT r = c.RectPx();
    // The region is in window coordinates; the overlay has no frame.
    return kind != ERROR && PtInRegion(rgn.Get(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }

  HWND table_ = nullptr;
};

TEST_F(SeatSelection, ButtonsAtTheFirstCardPointsThenTheSeatPlacesAndShowsTheTickedSatellites) {
  auto sim = SimClient::Start("poker-exe");
  ASSERT_TRUE(sim) << SimClient::LastError();
  // "Show Hand Odds" and "Show Top Hands" ticked, the others not.
  Tick(true, false, false, true);
  Attach(*sim, 6);
  const int16_t room = app_->Reading.Room.RoomId;
  ASSERT_EQ(room, 16);
  ASSERT_EQ(State(), OverlayPhase::WaitingForUser);
  for (int16_t s = 1; s <= 10; ++s) EXPECT_EQ(app_->OverlayWin.SeatButton(s).Left(), 10000) << s;

  // The confirming click: the layout goes in place, a button over each seat.
  ClickDataBar();
  ASSERT_EQ(State(), OverlayPhase::SeatSelection);
  EXPECT_EQ(app_->Model.MySeat, 0);
  const TableLayout layout = FileLayout(room, 6);
  for (int16_t s = 1; s <= 6; ++s) {
    EXPECT_EQ(app_->Cards.Layout.CardPos[s][1], layout.CardPos[s][1]) << s;
    const Image& b = app_->OverlayWin.SeatButton(s);
    EXPECT_EQ(b.Left(), layout.CardPos[s][1].X) << s;
    EXPECT_EQ(b.Top(), layout.CardPos[s][1].Y) << s;
    EXPECT_EQ(b.Width(), 60);
    EXPECT_EQ(b.Height(), 40);
    EXPECT_TRUE(InRegion(b)) << "seat " << s << " is not clickable";
  }
  for (int16_t s = 7; s <= 10; ++s) EXPECT_EQ(app_->OverlayWin.SeatButton(s).Left(), 10000) << s;
  // The data bar asks again only in state 1.
  ClickDataBar();
  EXPECT_EQ(State(), OverlayPhase::SeatSelection);

  // The seat: reading may start; the buttons go, the satellites take their places.
  ClickSeat(3);
  EXPECT_EQ(app_->Model.MySeat, 3);
  ASSERT_EQ(State(), OverlayPhase::Reading);
  for (int16_t s = 1; s <= 10; ++s) EXPECT_EQ(app_->OverlayWin.SeatButton(s).Left(), 10000) << s;
  Satellites& sats = app_->Sats;
  const int right = Overlay().Left() + Overlay().Width();
  EXPECT_EQ(sats.Chart.Left(), right);
  EXPECT_EQ(sats.Chart.Top(), Overlay().Top());
  EXPECT_EQ(sats.Outs.Left(), right);
  EXPECT_EQ(sats.Outs.Top(), Overlay().Top() + sats.Chart.Height());
  EXPECT_EQ(sats.PotOdds.Left(), right);
  EXPECT_EQ(sats.PotOdds.Top(), Overlay().Top() + sats.Chart.Height() + sats.Outs.Height());
  EXPECT_EQ(sats.TopHands.Left(), Overlay().Left() - sats.TopHands.Width());
  EXPECT_EQ(sats.TopHands.Top(), Overlay().Top());
  EXPECT_TRUE(sats.Chart.Visible());
  EXPECT_TRUE(sats.TopHands.Visible());
  EXPECT_FALSE(sats.Outs.Visible());
  EXPECT_FALSE(sats.PotOdds.Visible());
  // The satellites stay out of the taskbar: owned windows that do not ask
  // for a button of their own.
  for (Form* f : sats.All()) {
    EXPECT_NE(GetWindow(f->Hwnd(), GW_OWNER), nullptr);
    EXPECT_FALSE(GetWindowLongW(f->Hwnd(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
  }
  // A button clicked while seated changes nothing.
  app_->OverlayWin.imgHere_Click(5);
  EXPECT_EQ(app_->Model.MySeat, 3);

  // "Change Seat": the buttons come back, the seat is forgotten, the
  // satellites stay as they are.
  ClickChangeSeat();
  EXPECT_EQ(State(), OverlayPhase::SeatSelection);
  EXPECT_EQ(app_->Model.MySeat, 0);
  for (int16_t s = 1; s <= 6; ++s)
    EXPECT_EQ(app_->OverlayWin.SeatButton(s).Left(), layout.CardPos[s][1].X) << s;
  EXPECT_TRUE(sats.Chart.Visible());
  // A second "Change Seat" during the selection only hands the focus back.
  ClickChangeSeat();
  EXPECT_EQ(State(), OverlayPhase::SeatSelection);
  ClickSeat(6);
  EXPECT_EQ(app_->Model.MySeat, 6);
  EXPECT_EQ(State(), OverlayPhase::Reading);
}

TEST_F(SeatSelection, ATableWithoutALayoutIsToldAndStaysWaiting) {
  auto sim = SimClient::Start("poker-exe");
  ASSERT_TRUE(sim) << SimClient::LastError();
  Attach(*sim, 9);  // the file has no 9-seat layout for this room
  const int16_t room = app_->Reading.Room.RoomId;
  ASSERT_EQ(app_->Layouts.Find({room, 9, 1}), nullptr);
  const std::vector<DialogRequest> boxes = ClickDataBarKeepingBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Tablesage");
  EXPECT_EQ(boxes[0].style & kCritical, kCritical);
  EXPECT_EQ(boxes[0].prompt, "This table cannot be read: " +
                                 MissingLayoutError(Narrow1252(TableLayoutFilePath()), {room, 9, 1}) + ".");
  EXPECT_FALSE(app_->LayoutsLoaded);  // the next click reads the file again
  EXPECT_EQ(State(), OverlayPhase::WaitingForUser);
  EXPECT_EQ(app_->Model.MySeat, 0);
  for (int16_t s = 1; s <= 10; ++s) EXPECT_EQ(app_->OverlayWin.SeatButton(s).Left(), 10000) << s;
  EXPECT_EQ(app_->Cards.Layout.CardPos[1][1], (TablePoint{}));
}

TEST_F(SeatSelection, ThePausedLoopsChangeSeatDetaches) {
  auto sim = SimClient::Start("poker-exe");
  ASSERT_TRUE(sim) << SimClient::LastError();
  Attach(*sim, 6);
  ClickDataBar();
  ClickSeat(2);
  ASSERT_EQ(State(), OverlayPhase::Reading);
  app_->OverlayWin.StatusLabel().SetCaption("(Pausing until Game returns to main window)");
  app_->OverlayWin.lblChangeSeat_Click();
  EXPECT_EQ(app_->OverlayWin.Table().Window(), nullptr);
  EXPECT_TRUE(app_->AttachWin.Window().Visible());
}

TEST_F(SeatSelection, UltimateBetPicksItsSeatAtAttach) {
  auto sim = SimClient::Start("ultimatebet");
  ASSERT_TRUE(sim) << SimClient::LastError();
  Tick(false, false, true, false);
  Attach(*sim, 10);
  ASSERT_NE(app_->Layouts.Find({8, 10, 1}), nullptr);
  // Half the seats, no button.
  EXPECT_EQ(app_->Model.MySeat, 5);
  EXPECT_EQ(State(), OverlayPhase::Reading);
  for (int16_t s = 1; s <= 10; ++s) EXPECT_EQ(app_->OverlayWin.SeatButton(s).Left(), 10000) << s;
  EXPECT_TRUE(app_->Sats.PotOdds.Visible());
  EXPECT_FALSE(app_->Sats.Chart.Visible());
  // The seat cannot be changed there.
  ClickChangeSeat();
  EXPECT_EQ(State(), OverlayPhase::Reading);
  EXPECT_EQ(app_->Model.MySeat, 5);
}

TEST_F(SeatSelection, ACloseGlyphClearsItsBoxHidesAndWritesNo) {
  auto sim = SimClient::Start("poker-exe");
  ASSERT_TRUE(sim) << SimClient::LastError();
  Tick(true, true, true, true);
  Attach(*sim, 6);
  ClickDataBar();
  ClickSeat(1);
  ASSERT_EQ(State(), OverlayPhase::Reading);
  Satellites& sats = app_->Sats;
  for (Form* f : sats.All()) ASSERT_TRUE(f->Visible());
  ClickControl(sats.Outs.lblClose, sats.Outs.Hwnd());
  EXPECT_FALSE(sats.Outs.Visible());
  EXPECT_EQ(GetSetting(kTestApp, kOptionsSection, "ShowOuts"), "No");
  EXPECT_FALSE(app_->OverlayWin.State().ShowSatellite[kSatOuts]);
  EXPECT_FALSE(app_->Opt.chkShowOuts);
  EXPECT_TRUE(sats.Chart.Visible());
  EXPECT_EQ(GetSetting(kTestApp, kOptionsSection, "ShowChart", "(none)"), "(none)");
  ClickControl(sats.TopHands.lblClose, sats.TopHands.Hwnd());
  EXPECT_FALSE(sats.TopHands.Visible());
  EXPECT_EQ(GetSetting(kTestApp, kOptionsSection, "ShowTopHands"), "No");
  // Ticked again (as the box does it), the window comes back.
  app_->Opt.chkShowOuts = true;
  app_->OverlayWin.ShowSatellitesPerOptions();
  EXPECT_TRUE(sats.Outs.Visible());
  EXPECT_FALSE(sats.TopHands.Visible());
}

TEST_F(SeatSelection, ADroppedSatelliteLeavesTheTableAndTheSchemeReachesTheSatellites) {
  auto sim = SimClient::Start("poker-exe");
  ASSERT_TRUE(sim) << SimClient::LastError();
  Attach(*sim, 6);
  Satellites& sats = app_->Sats;
  RECT t{};
  GetWindowRect(table_, &t);
  // Dropped over the table: out beside it; dropped clear of it: left there.
  sats.Outs.Move(t.left + 100, t.top + 100);
  sats.Outs.onDropped();
  RECT o{};
  GetWindowRect(sats.Outs.Hwnd(), &o);
  RECT overlap{};
  EXPECT_FALSE(IntersectRect(&overlap, &o, &t));
  sats.Outs.Move(t.right + 40, t.top + 10);
  sats.Outs.onDropped();
  EXPECT_EQ(sats.Outs.Left(), t.right + 40);
  EXPECT_EQ(sats.Outs.Top(), t.top + 10);

  SchemeArt& art = app_->OverlayWin.Art;
  for (int scheme : {0, 1, 2}) {
    app_->OverlayWin.ApplyColorScheme(scheme);
    const SchemeColorSet& c = app_->Startup.Schemes[static_cast<size_t>(scheme)];
    EXPECT_TRUE(sats.Chart.imgBackground.GetPicture() == art.Get(SchemePicture::kOdds, scheme)) << scheme;
    EXPECT_TRUE(sats.Outs.imgBackground.GetPicture() == art.Get(SchemePicture::kOuts, scheme)) << scheme;
    EXPECT_TRUE(sats.PotOdds.imgBackground.GetPicture() == art.Get(SchemePicture::kPotOdds, scheme)) << scheme;
    EXPECT_TRUE(sats.TopHands.imgBackground.GetPicture() == art.Get(SchemePicture::kTopHands, scheme)) << scheme;
    EXPECT_EQ(sats.PotOdds.lblPotOddsVsCaption.BackColor(), c.CaptionBack);
    EXPECT_EQ(sats.PotOdds.lblPotOddsVsCaption.ForeColor(), c.CaptionText);
    EXPECT_EQ(sats.TopHands.lblYouCaption.BackColor(), c.CaptionBack);
    EXPECT_EQ(sats.Chart.lblClose.ForeColor(), c.LinkText);
    // The caption backdrops belong to the "Black" scheme.
    for (const Image& bar : sats.PotOdds.imgMidBar) EXPECT_EQ(bar.Visible(), scheme == 1) << scheme;
  }
  // The verdict backdrop starts as "drawing out"'s and follows the engine.
  EXPECT_TRUE(sats.PotOdds.imgMidBar[2].GetPicture() == art.VsPicture(1));
  app_->View.SetMidBarPicture(2);
  EXPECT_TRUE(sats.PotOdds.imgMidBar[2].GetPicture() == art.VsPicture(2));
  EXPECT_FALSE(art.VsPicture(2).Empty());
}

TEST_F(SeatSelection, IgnorePairsWritesItsKey) {
  OutsForm& outs = app_->Sats.Outs;
  outs.chkIgnorePairs.SetValue(1);
  EXPECT_EQ(GetSetting(kTestApp, kOptionsSection, "IgnorePairs"), "Yes");
  EXPECT_TRUE(app_->Opt.chkIgnorePairs);
  outs.chkIgnorePairs.SetValue(0);
  EXPECT_EQ(GetSetting(kTestApp, kOptionsSection, "IgnorePairs"), "No");
  EXPECT_FALSE(app_->Opt.chkIgnorePairs);
}

// Any pixel of the box that is not its white background.
bool HasInk(PictureBox& box) {
  for (int y = 0; y < box.Height(); ++y)
    for (int x = 0; x < box.Width(); ++x)
      if (box.Point(x, y) != 0xFFFFFF) return true;
  return false;
}

TEST_F(SeatSelection, OneRefreshFillsTheFourSatellites) {
  auto sim = SimClient::Start("poker-exe");
  ASSERT_TRUE(sim) << SimClient::LastError();
  Attach(*sim, 6);
  ClickDataBar();
  ClickSeat(3);
  ASSERT_EQ(State(), OverlayPhase::Reading);
  // The model below is set by hand: the reading loop must not read the table over it.
  app_->Watcher.WatchTimer().SetEnabled(false);
  Satellites& sats = app_->Sats;
  // Loading left the value labels blank.
  EXPECT_EQ(sats.PotOdds.lblPosition.Caption(), "");
  EXPECT_EQ(sats.Chart.lblMe[0].Caption(), "");
  EXPECT_FALSE(HasInk(sats.TopHands.picTopCards));

  // Six in the hand, the button on seat 6; A-K of spades with a flop that
  // gives a flush draw and a straight draw.
  LoadHoleTables(app_->Tables);
  app_->Engine->Steps = AnalysisSteps();
  TableModel& m = app_->Model;
  m.SeatCount = 6;
  m.SeatState.fill(0);
  for (int s = 1; s <= 6; ++s) m.SeatState[s] = kSeatInHand;
  m.DealerSeat = 6;
  m.HoleCards = {0, ParseCardText("AS"), ParseCardText("KS")};
  m.BoardCards = {0, ParseCardText("QS"), ParseCardText("JS"), ParseCardText("2H"), 0, 0};
  m.KnownCards.fill(false);
  for (CardCode c : {m.HoleCards[1], m.HoleCards[2], m.BoardCards[1], m.BoardCards[2], m.BoardCards[3]})
    m.KnownCards[c] = true;
  HandCards mine;
  int k = 0;
  for (CardCode c : {m.HoleCards[1], m.HoleCards[2], m.BoardCards[1], m.BoardCards[2], m.BoardCards[3]})
    mine.Cards[static_cast<size_t>(++k)].Card = c;
  ASSERT_TRUE(FillHandSuitsRanks(mine, 7));
  m.MyHandScore = ScoreHand(mine, false, 5);
  m.BarContent.HandText = "Ace High";
  RefreshStuff(*app_->Engine);

  // The info window.
  PotOddsForm& p = sats.PotOdds;
  EXPECT_EQ(p.lblPosition.Caption(), "Early");
  EXPECT_NE(p.lblWinOdds[0].Caption(), "");
  EXPECT_NE(p.lblHandRank.Caption(), "");
  EXPECT_NE(p.lblDrawOut.Caption(), "");
  EXPECT_EQ(p.lblHand.Caption(), m.BarContent.HandText);
  EXPECT_EQ(p.lblAdvice.Caption(), m.BarContent.AdviceText);
  EXPECT_NE(p.lblAdvice.Caption(), "");
  // The chart: the player's flush chance on row 4 ("Flush").
  EXPECT_NE(sats.Chart.lblMe[4].Caption(), "");
  EXPECT_NE(sats.Chart.lblThem[0].Caption(), "");
  // The draws: eight spades make the flush, the ten of spades the straight
  // flush; the total counts every out.
  OutsForm& o = sats.Outs;
  EXPECT_EQ(o.lblOutCount[4].Caption(), "8");
  EXPECT_EQ(o.lblOutCount[7].Caption(), "1");
  EXPECT_TRUE(HasInk(o.picCardList[4]));
  EXPECT_NE(o.lblOutTot.Caption(), "");
  // The top hands: the list and the player's rank.
  EXPECT_TRUE(HasInk(sats.TopHands.picTopCards));
  EXPECT_NE(sats.TopHands.lblMyRank.Caption(), "");

  // ClearIt empties the counts and the card boxes and keeps the captions.
  o.ClearIt();
  EXPECT_EQ(o.lblOutCount[4].Caption(), "");
  EXPECT_EQ(o.lblOutTot.Caption(), "");
  EXPECT_FALSE(HasInk(o.picCardList[4]));
  EXPECT_EQ(o.lblCategory[4].Caption(), "Flush");
  EXPECT_EQ(o.lblTotalCaption.Caption(), "Total:");
}

// The layout data file read at the confirming click from the program's
// folder: missing or damaged, one message box says what is wrong and the
// overlay keeps waiting; the next click reads the file again, so a repaired
// file serves at once.
class SeatSelectionLayoutFile : public SeatSelection {
 protected:
  void BeforeLoad() override {
    app_->SettingsApp = kTestApp;
    wchar_t temp[MAX_PATH];
    const DWORD n = GetTempPathW(MAX_PATH, temp);
    folder_ = std::wstring(temp, n) + L"ts_layout_file_" + std::to_wstring(GetCurrentProcessId()) + L"\\";
    CreateDirectoryW(folder_.c_str(), nullptr);
    app_->AppFolderWide = folder_;
  }
  void TearDown() override {
    SeatSelection::TearDown();
    DeleteFileW(File().c_str());
    RemoveDirectoryW(folder_.c_str());
  }
  std::wstring File() const { return folder_ + L"TableLayouts.txt"; }
  // Puts content in place of the layout file.
  void PutFile(const std::string& content) {
    UniqueFileHandle h(CreateFileW(File().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    DWORD put = 0;
    ASSERT_TRUE(h && ::WriteFile(h.Get(), content.data(), static_cast<DWORD>(content.size()), &put, nullptr));
  }

  std::wstring folder_;
};

TEST_F(SeatSelectionLayoutFile, MissingOrDamagedFileIsToldAndReadAgainAtTheNextClick) {
  auto sim = SimClient::Start("poker-exe");
  ASSERT_TRUE(sim) << SimClient::LastError();
  Attach(*sim, 6);
  ASSERT_EQ(State(), OverlayPhase::WaitingForUser);
  const std::string name = Narrow1252(File());

  // No file: one box naming it, titled as the program's other errors.
  std::vector<DialogRequest> boxes = ClickDataBarKeepingBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Tablesage");
  EXPECT_EQ(boxes[0].style & kCritical, kCritical);
  EXPECT_NE(boxes[0].prompt.find(name + ": cannot be read"), std::string::npos) << boxes[0].prompt;
  EXPECT_EQ(State(), OverlayPhase::WaitingForUser);

  // A damaged file: the box names the first bad line and its fault, and no
  // line of the file is taken.
  ASSERT_TRUE(CopyFileW(TableLayoutFilePath().c_str(), File().c_str(), FALSE));
  {
    UniqueFileHandle h(CreateFileW(File().c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    const std::string bad = "\n16 7 1 " + std::string(360, '1') + "\n";
    DWORD put = 0;
    ASSERT_TRUE(h && WriteFile(h.Get(), bad.data(), static_cast<DWORD>(bad.size()), &put, nullptr));
  }
  boxes = ClickDataBarKeepingBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].prompt.find(name + ", line "), std::string::npos) << boxes[0].prompt;
  EXPECT_EQ(State(), OverlayPhase::WaitingForUser);
  EXPECT_TRUE(app_->Layouts.Texts.empty());

  // Repaired: the next click reads it and the seat buttons come.
  ASSERT_TRUE(CopyFileW(TableLayoutFilePath().c_str(), File().c_str(), FALSE));
  boxes = ClickDataBarKeepingBoxes();
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(State(), OverlayPhase::SeatSelection);
  EXPECT_TRUE(app_->LayoutsLoaded);
}

// A file that reads as good but holds no layout for the table (empty, or cut
// at a line end before the table's line) is told as well, and read again.
TEST_F(SeatSelectionLayoutFile, AFileWithoutTheTablesLayoutIsToldAndReadAgainAtTheNextClick) {
  auto sim = SimClient::Start("poker-exe");
  ASSERT_TRUE(sim) << SimClient::LastError();
  Attach(*sim, 6);
  const TableLayoutKey key{app_->Reading.Room.RoomId, 6, 1};
  const std::string told = "This table cannot be read: " + MissingLayoutError(Narrow1252(File()), key) + ".";
  std::string shipped;
  {
    std::ifstream f(std::filesystem::path(TableLayoutFilePath()), std::ios::binary);
    shipped.assign(std::istreambuf_iterator<char>(f), {});
  }
  const size_t line = shipped.find("\n" + std::to_string(key.RoomId) + " 6 1 ");
  ASSERT_NE(line, std::string::npos);
  for (const std::string& content : {std::string(), shipped.substr(0, line + 1)}) {
    PutFile(content);
    const std::vector<DialogRequest> boxes = ClickDataBarKeepingBoxes();
    ASSERT_EQ(boxes.size(), 1u) << content.size();
    EXPECT_EQ(boxes[0].title, "Tablesage");
    EXPECT_EQ(boxes[0].style & kCritical, kCritical);
    EXPECT_EQ(boxes[0].prompt, told);
    EXPECT_EQ(State(), OverlayPhase::WaitingForUser);
    EXPECT_FALSE(app_->LayoutsLoaded);
  }
  PutFile(shipped);
  EXPECT_TRUE(ClickDataBarKeepingBoxes().empty());
  EXPECT_EQ(State(), OverlayPhase::SeatSelection);
  EXPECT_TRUE(app_->LayoutsLoaded);
}

// What the box quotes from a bad line is short, however long the line's
// word; the line number stays exact.
TEST_F(SeatSelectionLayoutFile, ALongWordIsQuotedShort) {
  auto sim = SimClient::Start("poker-exe");
  ASSERT_TRUE(sim) << SimClient::LastError();
  Attach(*sim, 6);
  PutFile("# layouts\n\n" + std::string(1 << 20, '7') + " 6 1 " + std::string(360, '1') + "\n");
  const std::vector<DialogRequest> boxes = ClickDataBarKeepingBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].prompt.find(Narrow1252(File()) + ", line 3: \"7777"), std::string::npos) << boxes[0].prompt;
  EXPECT_LT(boxes[0].prompt.size(), Narrow1252(File()).size() + 120) << boxes[0].prompt;
  EXPECT_EQ(State(), OverlayPhase::WaitingForUser);
}

}  // namespace
}  // namespace ts
