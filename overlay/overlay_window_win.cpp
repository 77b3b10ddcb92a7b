// The overlay window: attaching, refusing, detaching and closing.
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "features/formhelpers_win.h"
#include "overlay/follow.h"
#include "overlay/overlay_win.h"
#include "overlay/parked.h"
#include "overlay/placement.h"
#include "platform/app_win.h"
#include "platform/dialogs.h"
#include "platform/like.h"
#include "platform/text1252.h"
#include "reading/glyphs/glyph_templates.h"
#include "reading/identify/identify.h"
#include "reading/identify/identify_win.h"
#include "reading/reading_context_win.h"
#include "reading/identify/realmoney_win.h"
#include "reading/core/rooms.h"
#include "reading/core/table_pixels.h"
#include "reading/tooltips/table_seats_win.h"
#include "reading/windows/window_helpers_win.h"
#include "reading/windows/client_finders_win.h"
#include "services/language.h"
#include "platform/window_handle_win.h"

namespace ts {
namespace {

const char* const kReason2Lines[] = {
    "I cannot read table / lobby combined window. To fix this, go to the poker window and click",
    "\"Menu->Options->General Options\", and then check \"Separate windows per game\".",
    "Then, once you close and re-open the game window, autoread will be possible.",
};

std::string DpiMessage(const std::string& roomName, const std::string& appTitle) {
  return "Due to a problem with the way " + roomName + " resizes their\r\n" + "window, " + appTitle +
         " cannot read the game unless\r\n" +
         "your screen DPI setting is set to \"Normal size (96 DPI)\".\r\n" +
         "We apologize for this inconvenience.\r\n" + "Here is how to change your DPI setting:\r\n" +
         "       a. Right-click the Desktop.\r\n" + "       b. select \"Properties\", then \"Settings\"\r\n" +
         "       c. click \"Advanced\", then \"DPI Setting\"";
}

}  // namespace

SeatDetection KeepIdentifiedSeats(WindowInfo&, const std::string&) { return {}; }

void OverlayWindow::Load() {
  if (form_.Created()) return;
  picTopBarHeight_ = static_cast<int32_t>(std::nearbyint(360.0 / TwipsPerPixelY()));
  CreateWindowFrame();
  CreateTopBar();
  CreateDataBarAndSeatControls();
  WireEvents();
  StartTimers();
  form_.Load();
  LoadSatellites();
  WireSeatSelection();
  ParkSourceImages();
  app_.Menus.Load();
}

void OverlayWindow::CreateWindowFrame() {
  FormArgs a;
  a.title = AppTitle() + " []";
  a.border = BorderStyle::kNone;
  a.width = 800;
  a.height = 760;  // room for the top bar and a data bar over the tallest table
  a.scale = ScaleMode::kPixels;
  a.backColor = 0xFFFFFF;
  a.showInTaskbar = false;
  form_.Create(a);
}

void OverlayWindow::CreateTopBar() {
  const StartupValues& sv = app_.Startup;
  PictureBoxArgs tb;
  tb.width = 800;
  tb.height = picTopBarHeight_;
  tb.backColor = sv.Schemes[0].CaptionBack;
  picTopBar_.Create(form_, tb);
  auto link = [&](Label& l, const std::string& caption, int width, const FontSpec& font) {
    LabelArgs la;
    la.caption = caption;
    la.width = width;
    la.height = 16;
    la.top = 4;
    la.font = font;
    la.transparent = true;
    la.useMnemonic = false;
    la.foreColor = sv.Schemes[0].LinkText;
    l.Create(picTopBar_, la);
  };
  FontSpec glyphFont;
  glyphFont.name = sv.CloseGlyphFont;
  glyphFont.size = 12;
  link(lblExit_, sv.CloseGlyph, 16, glyphFont);
  lblExit_.SetToolTip("Exit");
  FontSpec plain;
  link(lblHelp_, "Help", 30, plain);
  link(lblOptions_, "Options", 45, plain);
  link(lblAdviceLevels_, "Playing Style", 70, plain);
  link(lblDetach_, "Detach", 40, plain);
  link(lblChangeSeat_, "Change Seat", 70, plain);
  LabelArgs la;
  la.left = 144;
  la.top = 4;
  la.width = 100;
  la.height = 16;
  la.transparent = true;
  la.foreColor = sv.Schemes[0].StatusText;
  la.useMnemonic = false;
  statusLabel_.Create(picTopBar_, la);
}

void OverlayWindow::CreateDataBarAndSeatControls() {
  PictureBoxArgs db;
  db.top = picTopBarHeight_ + 10;
  db.width = 240;
  db.height = 44;
  db.backColor = 0x000000;
  picDataBar_.Create(form_, db);
  for (size_t i = 0; i < imgHere_.size(); ++i) {
    ImageArgs ia;
    ia.left = kParkedLeft;
    ia.width = 20;
    ia.height = 20;
    ia.stretch = true;
    imgHere_[i].Create(form_, ia);
    LabelArgs la;
    la.left = kParkedLeft;
    la.width = 40;
    la.height = 16;
    lblShowdown_[i].Create(form_, la);
  }
}

void OverlayWindow::WireEvents() {
  lblExit_.onClick = [this] { lblExit_Click(); };
  lblDetach_.onClick = [this] { lblDetach_Click(); };
  for (MouseHandlers* h :
       {static_cast<MouseHandlers*>(&statusLabel_), static_cast<MouseHandlers*>(&picDataBar_),
        static_cast<MouseHandlers*>(&picTopBar_), static_cast<MouseHandlers*>(&form_)})
    h->onMouseUp = [this](const MouseEvent&) { BringPokerWindowToFront(); };
  form_.onActivate = [this] { FormActivate(); };
  form_.onResize = [this] { st_.RegionDirty = true; };
  form_.onUnload = [this] { FormUnload(); };
}

void OverlayWindow::StartTimers() {
  tmrSyncWithWindow_.SetInterval(100);
  tmrSyncWithWindow_.onTimer = [this] { SyncWithWindow(); };
  tmrWatchactiveWindow_.SetInterval(75);
  tmrWatchactiveWindow_.onTimer = [this] { WatchActiveWindow(); };
  tmrWatchactiveWindow_.SetEnabled(true);
  app_.Watcher.Start();
}

void OverlayWindow::FormActivate() {
  const int16_t before = st_.OverlayReady;
  if (st_.OverlayReady < 32767) ++st_.OverlayReady;
  if (before == 0) AttachToTable();
}

HWND OverlayWindow::FollowedWindow() const {
  if (!table_.TableWindow) return nullptr;
  if (FollowsTopLevelWindow(app_.Reading.Room.RoomId))
    return ToHwnd(GetTopLevelWindow(ToWindowHandle(table_.TableWindow)));
  return table_.TableWindow;
}

std::string OverlayWindow::TitleHandleText() const {
  WindowHandle h = ToWindowHandle(table_.TableWindow);
  const int16_t room = app_.Reading.Room.RoomId;
  if (room == kRoomBodogPoker) h = app_.Reading.Windows.BodogSeparateWindow ? GetTopLevelWindow(h) : FindBodogLobby();
  else if (IsCarbonPokerRoom(room)) h = GetTopLevelWindow(h);
  return OverlayTitleFor(h);
}

void OverlayWindow::ReleaseTable() {
  // The engine stops writing before the surface it may still read goes.
  app_.Refresh.ShuttingDown = true;
  app_.Reading.Reader.TableDC = nullptr;
  app_.Reading.Reader.TableWindow = 0;
  table_.Surface.SetDC(nullptr);
  table_.TableDC.Reset();
  table_.TableWindow = nullptr;
}

void OverlayWindow::AttachToTable() {
  lastRefusal_ = TableRefusal::None;
  ClearForAttach();
  TakePendingTable();
  // The table window and the desktop settle before the room is identified.
  form_.Hide();
  for (int i = 0; i < app_.AttachSettleYields; ++i) DoEvents();
  WindowInfo info = IdentifyTable();
  if (const std::optional<TableRefusal> refusal = CheckTableReadable(info))
    return ShowCannotReadTable(*refusal);
  MeasureTableOrigin(info);
  TakeTableDC();
  if (!DetectSeatsAtAttach(info)) return;
  if (app_.Startup.ScreenDpi != 96) st_.PotOverrideText = st_.CallOverrideText = "DPI<>96";
  TakeRealMoneyFlag(info);
  PlaceDataBarAtRoomOffset(info);
  if (app_.Reading.Room.SeatCount < 1 || app_.Reading.Room.RoomId <= kNoRoom)
    return ShowCannotReadTable(TableRefusal::NotIdentified);
  st_.DataBarHomeLeft = static_cast<int32_t>(picDataBar_.Left());
  st_.DataBarHomeTop = static_cast<int32_t>(picDataBar_.Top());
  LoadRoomGlyphs(app_.Reading.Glyphs, app_.Reading.Room.RoomId, app_.Reading.Room.LayoutMode);
  DoEvents();
  MoveTableBelowTopBar(info);
  BeginFollowing();
}

void OverlayWindow::ClearForAttach() {
  // Nothing follows, moves or reads the table while the attach runs.
  tmrSyncWithWindow_.SetEnabled(false);
  st_.ReadingPaused = false;
  st_.State = OverlayPhase::WaitingForUser;
  st_.TopmostDropped = st_.TopmostApplied = st_.PlacedOnce = false;
  st_.PotOverrideText.clear();
  st_.CallOverrideText.clear();
  app_.Model.MySeat = 0;
  app_.Model.RememberedHoleCards[1] = app_.Model.RememberedHoleCards[2] = 0;
  app_.Model.BarContent = DataBarContent{};
  app_.Model.BarContent.AdviceGauge = 0;
  app_.Refresh.ShuttingDown = false;
}

void OverlayWindow::TakePendingTable() {
  // The table comes from the command line or the Attach button.
  if (!app_.PendingTable) return;
  if (table_.TableWindow != app_.PendingTable) ReleaseTable();
  app_.Refresh.ShuttingDown = false;
  table_.TableWindow = app_.PendingTable;
  app_.PendingTable = nullptr;
}

WindowInfo OverlayWindow::IdentifyTable() {
  WindowInfo info = GetWindowInfo(ToWindowHandle(table_.TableWindow), table_.Process);
  st_.AttachWidth = info.Width;
  app_.Reading.Room = IdentifyPokerRoom(app_.Reading, app_.IdentifyEnv, info);
  app_.Reading.Room.TableTitle = info.Title;
  // A Carbon client's table adopted by identification becomes the table,
  // with the device context identification took of it.
  if (WindowDC adopted = app_.IdentifyEnv.TakeAdoptedTable()) {
    table_.TableWindow = adopted.Window();
    table_.Surface.SetDC(nullptr);
    table_.TableDC = std::move(adopted);
  }
  return info;
}

std::optional<TableRefusal> OverlayWindow::CheckTableReadable(WindowInfo& info) {
  const int16_t room = app_.Reading.Room.RoomId;
  if (IsPartyGamingRoom(room)) {
    if (app_.Startup.ScreenDpi != 96) return TableRefusal::WrongDpi;
    if (IsChatPaneSmall(ToWindowHandle(table_.TableWindow))) return TableRefusal::NotFullSize;
  }
  if (room == kRoomPokerStars && !Like(UCase(info.ExePath), "*SIMULATOR*")) {
    ResizeDialog ui;
    ui.askResize = [this] { return MsgBox(LangText(app_.Texts, kLangResizeQuestion), kYesNo) == kYes; };
    ui.yield = [] { DoEvents(); };
    ui.tellFailed = [] { MsgBox("Unable to resize the window."); };
    if (EnsureDefaultTableSize(ToWindowHandle(table_.TableWindow), ui)) return TableRefusal::NotDefaultSize;
    info = IdentifyTable();
  }
  // A Carbon table is measured from its client's top-level window.
  if (IsCarbonPokerRoom(app_.Reading.Room.RoomId)) {
    RECT r{};
    if (GetWindowRect(ToHwnd(GetTopLevelWindow(ToWindowHandle(table_.TableWindow))), &r)) {
      info.Left = r.left;
      info.Top = r.top;
    }
  }
  if (app_.Reading.Room.RoomId == kNoRoom ||
      IsOverlayAttached(app_.IdentifyEnv, table_.TableWindow, app_.Reading.Room.RoomId))
    return TableRefusal::NotIdentified;
  if (Like(info.ClassName, "GFX*") && IsMpPokerRoom(app_.Reading.Room.RoomId))
    return TableRefusal::TableAndLobbyCombined;
  return std::nullopt;
}

void OverlayWindow::MeasureTableOrigin(const WindowInfo& info) {
  POINT origin{0, 0};
  ClientToScreen(table_.TableWindow, &origin);
  st_.TableOriginY = (origin.y - info.Top) + picTopBarHeight_;
  st_.TableOriginX = origin.x - info.Left;
}

void OverlayWindow::TakeTableDC() {
  // The one device context of the table.
  const WindowHandle readWindow =
      TableReadWindow(ToWindowHandle(table_.TableWindow), app_.Reading.Room.RoomId);
  if (!table_.TableDC) table_.TableDC = WindowDC(ToHwnd(readWindow));
  table_.Surface.SetDC(table_.TableDC.Get());
  app_.Reading.Reader.TableDC = &table_.Surface;
  app_.Reading.Reader.TableWindow = readWindow;
}

bool OverlayWindow::DetectSeatsAtAttach(WindowInfo& info) {
  SeatDetection seats;
  if (app_.DetectSeats) {
    seats = app_.DetectSeats(info, "");
  } else {
    const TableSeatsResult r =
        DetectAttachedTableSeats(app_.Reading, info, ToWindowHandle(table_.TableWindow), app_.Tooltips,
                                 app_.TooltipReader, app_.SeatsState, app_.Texts);
    if (r.Ended) return false;
    // The seat rooms 8 and 69 report waits for the seat selection
    // (BeginFollowing).
    seats.PotOverrideText = r.PotOverrideText;
    seats.CallOverrideText = r.CallOverrideText;
  }
  st_.PotOverrideText = seats.PotOverrideText;
  st_.CallOverrideText = seats.CallOverrideText;
  return true;
}

void OverlayWindow::TakeRealMoneyFlag(const WindowInfo& info) {
  const int16_t money =
      IsRealMoneyTable(info.Title, app_.Reading.Room.RoomId, ToWindowHandle(table_.TableWindow),
                       app_.RealMoney, app_.Reading.Glyphs, &app_.Reading.Reader);
  app_.Reading.Room.RealMoneyFlag = RealMoneyFlagFor(money);
}

void OverlayWindow::PlaceDataBarAtRoomOffset(const WindowInfo& info) {
  PlacementFacts facts{app_.Reading.Room.RoomId, app_.Reading.Room.LayoutMode, app_.Reading.Room.SeatCount,
                       app_.Reading.Identify.SimulatorMode, info.Height};
  if (auto pos = PlaceDataBarFor(facts, st_.TableOriginX, st_.TableOriginY,
                                 static_cast<int32_t>(picDataBar_.Width())))
    picDataBar_.Move(pos->Left, pos->Top);
}

void OverlayWindow::MoveTableBelowTopBar(WindowInfo& info) {
  // A table too high for the top bar goes down; its size stays.
  if (!table_.TableWindow || 0.75 * picTopBarHeight_ <= info.Top) return;
  HWND moved = IsCarbonPokerRoom(app_.Reading.Room.RoomId)
                   ? ToHwnd(GetTopLevelWindow(ToWindowHandle(table_.TableWindow)))
                   : table_.TableWindow;
  SetWindowPos(moved, nullptr, info.Left, picTopBarHeight_, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RedrawWindow(moved, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  info = GetWindowInfo(ToWindowHandle(table_.TableWindow), table_.Process);
  st_.AttachWidth = info.Width;
}

void OverlayWindow::BeginFollowing() {
  DoEvents();
  SyncWithWindow();
  tmrSyncWithWindow_.SetEnabled(true);
  // Rooms 8 and 69 choose the seat themselves, at once.
  st_.State = OverlayPhase::WaitingForUser;
  if (IsUltimateBetRoom(app_.Reading.Room.RoomId) || app_.Reading.Room.RoomId == kRoomBodogPoker)
    BeginSeatSelection();
  // The start page, which asks for the click once the user is seated.
  DrawDataBarPrompt();
  BringPokerWindowToFront();
  form_.SetTitle(TitleHandleText());
}

void OverlayWindow::ShowCannotReadTable(TableRefusal reason) {
  lastRefusal_ = reason;
  const std::string room = RoomName(app_.Reading.Room.RoomId);
  switch (reason) {
    case TableRefusal::NotFullSize:
      MsgBox("I cannot read table unless it is full size. Please stretch the Party Poker window to full size.",
             kOkOnly, "Tablesage cannot read table");
      break;
    case TableRefusal::TableAndLobbyCombined:
      MsgBox(std::string(kReason2Lines[0]) + "\r\n" + kReason2Lines[1] + "\r\n" + kReason2Lines[2], kOkOnly,
             "Cannot read table / lobby combined window");
      break;
    case TableRefusal::WrongDpi: MsgBox(DpiMessage(room, AppTitle()), kOkOnly, "Incompatible DPI"); break;
    case TableRefusal::NotDefaultSize:
      MsgBox("I cannot read table unless it is default size.", kOkOnly, "Tablesage cannot read table");
      break;
    default: break;
  }
  if (app_.Startup.StartedWithHandle) {
    ReleaseTable();
    EndProgram(0);
  }
  if (reason == TableRefusal::NotIdentified) MsgBox("Unable to Identify Table", kOkOnly, "Error");
  lblDetach_Click();
}

void OverlayWindow::lblDetach_Click() {
  ReleaseTable();
  form_.SetTitle(AppTitle() + " []");
  for (Image& i : imgHere_) i.Move(kParkedLeft, 0);
  ParkSourceImages();
  for (Form* f : app_.Sats.All()) f->Hide();
  ApplyFormTransparency(form_);
  form_.Hide();
  if (app_.Startup.StartedWithHandle) {
    form_.Unload();
    return;
  }
  app_.AttachWin.Load();
  app_.AttachWin.Window().Show();
}

void OverlayWindow::lblExit_Click() { form_.Unload(); }

void OverlayWindow::FormUnload() {
  ReleaseTable();
  tmrSyncWithWindow_.SetEnabled(false);
  tmrWatchactiveWindow_.SetEnabled(false);
  EndProgram(0);
}

void OverlayWindow::ParkSourceImages() {
  for (size_t i = 0; i < imgHere_.size(); ++i) {
    imgHere_[i].Move(kParkedLeft, imgHere_[i].Top());
    lblShowdown_[i].Move(kParkedLeft, lblShowdown_[i].Top());
  }
  st_.ShowdownShown = false;
  app_.Menus.Park();
}

}  // namespace ts
