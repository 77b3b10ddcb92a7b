// The overlay window: attaching, refusing, detaching and closing.
#include "overlay/overlay_window_win.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "features/formhelpers_win.h"
#include "overlay/follow.h"
#include "overlay/parked.h"
#include "overlay/placement.h"
#include "overlay/satellites_win.h"
#include "platform/app_win.h"
#include "platform/dialogs.h"
#include "platform/like.h"
#include "platform/text1252.h"
#include "platform/window_handle_win.h"
#include "reading/core/rooms.h"
#include "reading/core/table_pixels.h"
#include "reading/glyphs/glyph_templates.h"
#include "reading/identify/identify.h"
#include "reading/identify/identify_win.h"
#include "reading/identify/realmoney_win.h"
#include "reading/reading_context_win.h"
#include "reading/tooltips/table_seats_win.h"
#include "reading/windows/client_finders_win.h"
#include "reading/windows/window_helpers_win.h"
#include "services/language.h"

namespace ts {
namespace {

// Joined with "\r\n" by ShowCannotReadTable into the message for the TableAndLobbyCombined
// refusal.
const char* const kReason2Lines[] = {
    "I cannot read table / lobby combined window. To fix this, go to the poker window and click",
    "\"Menu->Options->General Options\", and then check \"Separate windows per game\".",
    "Then, once you close and re-open the game window, autoread will be possible.",
};

// Builds the WrongDpi message with the room's name and the program's title put in, each line
// ending in "\r\n".
std::string DpiMessage(const std::string& roomName, const std::string& appTitle) {
  return "Due to a problem with the way " + roomName + " resizes their\r\n" + "window, " + appTitle +
         " cannot read the game unless\r\n" +
         "your screen DPI setting is set to \"Normal size (96 DPI)\".\r\n" +
         "We apologize for this inconvenience.\r\n" + "Here is how to change your DPI setting:\r\n" +
         "       a. Right-click the Desktop.\r\n" + "       b. select \"Properties\", then \"Settings\"\r\n" +
         "       c. click \"Advanced\", then \"DPI Setting\"";
}

}  // namespace

// The Created check makes a second call do nothing, so the controls are never made twice. The top
// bar height is worked out first because CreateTopBar and CreateDataBarAndSeatControls both size
// from it. Parking runs after the satellites and seat selection are wired, so that onParked
// already finds them.
void OverlayWindow::Load() {
  if (form_.Created()) return;
  // 360 twips turned into pixels and rounded. At 96 DPI (15 twips per pixel) this gives 24, the
  // field's default. At 120 DPI (12 twips per pixel) it gives 30.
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
  if (onLoaded) onLoaded();
}

void OverlayWindow::CreateWindowFrame() {
  FormArgs a;
  // The same " []" title that lblDetach_Click puts back, the title of an overlay that holds no
  // table.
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
  const StartupValues& sv = parts_.Startup;
  PictureBoxArgs tb;
  tb.width = 800;
  tb.height = picTopBarHeight_;
  tb.backColor = sv.Schemes[0].CaptionBack;
  picTopBar_.Create(form_, tb);
  // Every top-bar link gets the same height, top and scheme 0 link colour, with mnemonics off so a
  // "&" shows as typed; no left is set here.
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
  // The exit link shows the close glyph in its own font at size 12 instead of a word.
  link(lblExit_, sv.CloseGlyph, 16, glyphFont);
  lblExit_.SetToolTip("Exit");
  FontSpec plain;
  link(lblHelp_, "Help", 30, plain);
  link(lblOptions_, "Options", 45, plain);
  link(lblAdviceLevels_, "Playing Style", 70, plain);
  link(lblDetach_, "Detach", 40, plain);
  link(lblChangeSeat_, "Change Seat", 70, plain);
  // The status label is made apart from the links, at a fixed left of 144 in scheme 0's status
  // colour.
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
  // The first place of the data bar, 10 pixels under the top bar. PlaceDataBarAtRoomOffset may
  // move it at the attach.
  db.top = picTopBarHeight_ + 10;
  db.width = 240;
  db.height = 44;
  db.backColor = 0x000000;
  picDataBar_.Create(form_, db);
  // Ten seat buttons and ten showdown labels start parked at kParkedLeft. Index i belongs to seat
  // i + 1, as SeatButtonOf and ShowdownLabelOf read it.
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
  // A mouse-up on the status label, the data bar, the top bar or the bare form gives the focus
  // back to the poker window.
  for (MouseHandlers* h :
       {static_cast<MouseHandlers*>(&statusLabel_), static_cast<MouseHandlers*>(&picDataBar_),
        static_cast<MouseHandlers*>(&picTopBar_), static_cast<MouseHandlers*>(&form_)})
    h->onMouseUp = [this](const MouseEvent&) { BringPokerWindowToFront(); };
  form_.onActivate = [this] { FormActivate(); };
  // A resize only marks the region; nothing is rebuilt in the handler.
  form_.onResize = [this] { st_.RegionDirty = true; };
  form_.onUnload = [this] { FormUnload(); };
}

// The sync timer gets its period here but is not enabled: BeginFollowing turns it on once a table
// is held. The watch timer runs from now on.
void OverlayWindow::StartTimers() {
  tmrSyncWithWindow_.SetInterval(100);
  // One wake-up with the engine's refresh check, which has the same period:
  // the program wakes ten times a second fewer while the table is still.
  tmrSyncWithWindow_.SetSharesWakeUps(true);
  tmrSyncWithWindow_.onTimer = [this] { SyncWithWindow(); };
  tmrWatchactiveWindow_.SetInterval(75);
  tmrWatchactiveWindow_.onTimer = [this] { WatchActiveWindow(); };
  tmrWatchactiveWindow_.SetEnabled(true);
  if (onTimersStarted) onTimersStarted();
}

// OverlayReady counts activations and stops at the int16 maximum. Only the first one attaches: 0
// becomes 1 and attaches, while 1 becomes 2 and does nothing.
void OverlayWindow::FormActivate() {
  const int16_t before = st_.OverlayReady;
  if (st_.OverlayReady < 32767) ++st_.OverlayReady;
  if (before == 0) AttachToTable();
}

// Gives nothing with no table held. Rooms for which FollowsTopLevelWindow holds are followed by
// their top-level ancestor, the others by the table window itself.
HWND OverlayWindow::FollowedWindow() const {
  if (!table_.Window()) return nullptr;
  if (FollowsTopLevelWindow(parts_.Reading.Room.RoomId))
    return ToHwnd(GetTopLevelWindow(table_.Handle()));
  return table_.Window();
}

// The window whose handle goes into the title: for Bodog the top-level window when it runs
// separate windows, otherwise the lobby found. For Carbon rooms the top-level window, and for the
// rest the table.
std::string OverlayWindow::TitleHandleText() const {
  WindowHandle h = table_.Handle();
  const int16_t room = parts_.Reading.Room.RoomId;
  if (room == kRoomBodogPoker)
    h = parts_.Reading.Windows.BodogSeparateWindow ? GetTopLevelWindow(h) : FindBodogLobby(parts_.Reading.Windows);
  else if (IsCarbonPokerRoom(room)) h = GetTopLevelWindow(h);
  return OverlayTitleFor(h);
}

// ClearForAttach and TakePendingTable clear ShuttingDown again for the next table.
void OverlayWindow::ReleaseTable() {
  // The engine stops writing before the surface it may still read goes.
  parts_.Engine.Refresh.ShuttingDown = true;
  table_.Release();
}

// lastRefusal_ is cleared first, so LastRefusal speaks only of this attach. Each refusal goes
// through ShowCannotReadTable, which detaches. A false from seat detection returns without
// detaching, as the program is to end.
void OverlayWindow::AttachToTable() {
  lastRefusal_ = TableRefusal::None;
  ClearForAttach();
  TakePendingTable();
  // The table window and the desktop settle before the room is identified.
  form_.Hide();
  // AttachSettleYields rounds of DoEvents (10 000 in the program), which tests make smaller.
  for (int i = 0; i < parts_.AttachSettleYields; ++i) DoEvents();
  WindowInfo info = IdentifyTable();
  if (const std::optional<TableRefusal> refusal = CheckTableReadable(info))
    return ShowCannotReadTable(*refusal);
  MeasureTableOrigin(info);
  TakeTableDC();
  if (!DetectSeatsAtAttach(info)) return;
  // A screen DPI other than 96 puts "DPI<>96" into both status texts, over whatever seat detection
  // set.
  if (parts_.Startup.ScreenDpi != 96) st_.PotOverrideText = st_.CallOverrideText = "DPI<>96";
  TakeRealMoneyFlag(info);
  PlaceDataBarAtRoomOffset(info);
  // Checked after the bar placement: a room id at or below kNoRoom, or no seats, is refused as
  // NotIdentified.
  if (parts_.Reading.Room.SeatCount < 1 || parts_.Reading.Room.RoomId <= kNoRoom)
    return ShowCannotReadTable(TableRefusal::NotIdentified);
  // Keeps the spot the room offset gave the bar.
  st_.DataBarHomeLeft = static_cast<int32_t>(picDataBar_.Left());
  st_.DataBarHomeTop = static_cast<int32_t>(picDataBar_.Top());
  LoadRoomGlyphs(parts_.Reading.Glyphs, parts_.Reading.Room.RoomId, parts_.Reading.Room.LayoutMode);
  DoEvents();
  MoveTableBelowTopBar(info);
  BeginFollowing();
}

// The state goes back to WaitingForUser, the seat and the remembered hole cards at indices 1 and 2
// are cleared, and the bar content is reset. Clearing ShuttingDown lets the engine write again.
void OverlayWindow::ClearForAttach() {
  // Nothing follows, moves or reads the table while the attach runs.
  tmrSyncWithWindow_.SetEnabled(false);
  st_.ReadingPaused = false;
  st_.State = OverlayPhase::WaitingForUser;
  st_.TopmostDropped = st_.TopmostApplied = st_.PlacedOnce = false;
  st_.PotOverrideText.clear();
  st_.CallOverrideText.clear();
  parts_.Engine.Model.MySeat = 0;
  parts_.Engine.Model.RememberedHoleCards[1] = parts_.Engine.Model.RememberedHoleCards[2] = 0;
  parts_.Engine.Model.BarContent = DataBarContent{};
  parts_.Engine.Model.BarContent.AdviceGauge = 0;
  parts_.Engine.Refresh.ShuttingDown = false;
}

// With nothing pending, the table already held is attached again. A different window releases the
// old one first, while the same window is held again without a release. Clearing PendingTable
// keeps the next activation from taking it again.
void OverlayWindow::TakePendingTable() {
  // The table comes from the command line or the Attach button.
  if (!parts_.PendingTable) return;
  if (table_.Window() != parts_.PendingTable) ReleaseTable();
  parts_.Engine.Refresh.ShuttingDown = false;
  table_.Hold(parts_.PendingTable);
  parts_.PendingTable = nullptr;
}

// Also called from CheckTableReadable after a PokerStars resize, so the width, room and title
// follow the new size.
WindowInfo OverlayWindow::IdentifyTable() {
  WindowInfo info = GetWindowInfo(table_.Handle(), table_.Process());
  st_.AttachWidth = info.Width;
  parts_.Reading.Room = IdentifyPokerRoom(parts_.Reading, parts_.Identify, info);
  parts_.Reading.Room.TableTitle = info.Title;
  // A Carbon client's table adopted by identification becomes the table,
  // with the device context identification took of it.
  if (WindowDC adopted = parts_.Identify.TakeAdoptedTable()) table_.Adopt(std::move(adopted));
  return info;
}

// The checks run in this order: Party Gaming's DPI, then its chat pane, then PokerStars' size,
// then identification, then the combined window. The first that fails is the refusal.
std::optional<TableRefusal> OverlayWindow::CheckTableReadable(WindowInfo& info) {
  const int16_t room = parts_.Reading.Room.RoomId;
  if (IsPartyGamingRoom(room)) {
    if (parts_.Startup.ScreenDpi != 96) return TableRefusal::WrongDpi;
    if (IsChatPaneSmall(table_.Handle())) return TableRefusal::NotFullSize;
  }
  // The PokerStars size check is skipped for any executable whose upper-cased path contains
  // "SIMULATOR".
  if (room == kRoomPokerStars && !Like(UCase(info.ExePath), "*SIMULATOR*")) {
    ResizeDialog ui;
    ui.askResize = [this] { return MsgBox(LangText(parts_.Texts, kLangResizeQuestion), kYesNo) == kYes; };
    ui.yield = [] { DoEvents(); };
    ui.tellFailed = [] { MsgBox("Unable to resize the window."); };
    // A true from EnsureDefaultTableSize refuses. Otherwise the table is identified again, as its
    // size may have changed.
    if (EnsureDefaultTableSize(table_.Handle(), ui)) return TableRefusal::NotDefaultSize;
    info = IdentifyTable();
  }
  // A Carbon table is measured from its client's top-level window.
  if (IsCarbonPokerRoom(parts_.Reading.Room.RoomId)) {
    RECT r{};
    if (GetWindowRect(ToHwnd(GetTopLevelWindow(table_.Handle())), &r)) {
      info.Left = r.left;
      info.Top = r.top;
    }
  }
  // No room, or a window for which IsOverlayAttached reports an overlay, counts as not identified.
  if (parts_.Reading.Room.RoomId == kNoRoom ||
      IsOverlayAttached(parts_.Identify, table_.Window(), parts_.Reading.Room.RoomId))
    return TableRefusal::NotIdentified;
  // A window class starting with "GFX" in an Mp room is the combined table and lobby window.
  if (Like(info.ClassName, "GFX*") && IsMpPokerRoom(parts_.Reading.Room.RoomId))
    return TableRefusal::TableAndLobbyCombined;
  return std::nullopt;
}

// The offset of the client area from the window's corner, with the top bar's height added on Y.
// Example: window top 100 and client top 130 with a 24-pixel bar give 54. Window left 200 and
// client left 204 give 4. For Carbon rooms the corner is the top-level window's, set in
// CheckTableReadable.
void OverlayWindow::MeasureTableOrigin(const WindowInfo& info) {
  POINT origin{0, 0};
  ClientToScreen(table_.Window(), &origin);
  st_.TableOriginY = (origin.y - info.Top) + picTopBarHeight_;
  st_.TableOriginX = origin.x - info.Left;
}

void OverlayWindow::TakeTableDC() {
  // The one device context of the table, which the readers read.
  table_.Attach(TableReadWindow(table_.Handle(), parts_.Reading.Room.RoomId));
}

// The seam gets an empty text. With the real detection, an ended run leaves the status texts as
// they were. Otherwise both texts are overwritten, with empty ones as well.
bool OverlayWindow::DetectSeatsAtAttach(WindowInfo& info) {
  SeatDetection seats;
  if (parts_.DetectSeats) {
    seats = parts_.DetectSeats(info, "");
  } else {
    const TableSeatsResult r =
        DetectAttachedTableSeats(parts_.Reading, info, table_.Handle(), parts_.Tooltips,
                                 parts_.TooltipReader, parts_.SeatsState, parts_.Texts);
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

// IsRealMoneyTable's answer is turned into the Room's flag by RealMoneyFlagFor.
void OverlayWindow::TakeRealMoneyFlag(const WindowInfo& info) {
  const int16_t money =
      IsRealMoneyTable(info.Title, parts_.Reading.Room.RoomId, table_.Handle(),
                       parts_.RealMoney, parts_.Reading.Glyphs, &parts_.Reading.Reader);
  parts_.Reading.Room.RealMoneyFlag = RealMoneyFlagFor(money);
}

// When PlaceDataBarFor gives no position, the bar stays where it was.
void OverlayWindow::PlaceDataBarAtRoomOffset(const WindowInfo& info) {
  PlacementFacts facts{parts_.Reading.Room.RoomId, parts_.Reading.Room.LayoutMode, parts_.Reading.Room.SeatCount,
                       parts_.Reading.Identify.SimulatorMode, info.Height};
  if (auto pos = PlaceDataBarFor(facts, st_.TableOriginX, st_.TableOriginY,
                                 static_cast<int32_t>(picDataBar_.Width())))
    picDataBar_.Move(pos->Left, pos->Top);
}

// With a 24-pixel bar the limit is 18: a table whose top is at 10 goes to 24, and one at 18 stays.
// Afterwards the info is read again, so AttachWidth follows the moved window.
void OverlayWindow::MoveTableBelowTopBar(WindowInfo& info) {
  // A table too high for the top bar goes down; its size stays.
  if (!table_.Window() || 0.75 * picTopBarHeight_ <= info.Top) return;
  HWND moved = IsCarbonPokerRoom(parts_.Reading.Room.RoomId)
                   ? ToHwnd(GetTopLevelWindow(table_.Handle()))
                   : table_.Window();
  SetWindowPos(moved, nullptr, info.Left, picTopBarHeight_, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RedrawWindow(moved, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  info = GetWindowInfo(table_.Handle(), table_.Process());
  st_.AttachWidth = info.Width;
}

// One sync runs before the timer is on, so the overlay is placed at once. When BeginSeatSelection
// returns false the state stays WaitingForUser, and DrawDataBarPrompt draws the page for whichever
// state results.
void OverlayWindow::BeginFollowing() {
  DoEvents();
  SyncWithWindow();
  tmrSyncWithWindow_.SetEnabled(true);
  // Rooms 8 and 69 choose the seat themselves, at once.
  st_.State = OverlayPhase::WaitingForUser;
  if (IsUltimateBetRoom(parts_.Reading.Room.RoomId) || parts_.Reading.Room.RoomId == kRoomBodogPoker)
    BeginSeatSelection();
  // The start page, which asks for the click once the user is seated.
  DrawDataBarPrompt();
  BringPokerWindowToFront();
  form_.SetTitle(TitleHandleText());
}

// NotIdentified and None get no message inside the switch. NotIdentified gets its own message
// after the handle-start branch. Every refusal ends in a detach.
void OverlayWindow::ShowCannotReadTable(TableRefusal reason) {
  lastRefusal_ = reason;
  const std::string room = RoomName(parts_.Reading.Room.RoomId);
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
  if (parts_.Startup.StartedWithHandle) {
    ReleaseTable();
    EndProgram(0);
  }
  if (reason == TableRefusal::NotIdentified) MsgBox("Unable to Identify Table", kOkOnly, "Error");
  lblDetach_Click();
}

// The seat buttons are moved to (kParkedLeft, 0) first, and ParkSourceImages then keeps that top.
// A start with a handle unloads the form, and FormUnload ends the program. Otherwise onDetached
// fires.
void OverlayWindow::lblDetach_Click() {
  ReleaseTable();
  form_.SetTitle(AppTitle() + " []");
  for (Image& i : imgHere_) i.Move(kParkedLeft, 0);
  ParkSourceImages();
  for (Form* f : parts_.Sats.All()) f->Hide();
  ApplyFormTransparency(form_);
  form_.Hide();
  if (parts_.Startup.StartedWithHandle) {
    form_.Unload();
    return;
  }
  if (onDetached) onDetached();
}

// Unloading runs FormUnload through onUnload.
void OverlayWindow::lblExit_Click() { form_.Unload(); }

// The table is released before the timers stop and the program ends.
void OverlayWindow::FormUnload() {
  ReleaseTable();
  tmrSyncWithWindow_.SetEnabled(false);
  tmrWatchactiveWindow_.SetEnabled(false);
  EndProgram(0);
}

// Moves only to the parked left and keeps each control's top, then clears ShowdownShown.
void OverlayWindow::ParkSourceImages() {
  for (size_t i = 0; i < imgHere_.size(); ++i) {
    imgHere_[i].Move(kParkedLeft, imgHere_[i].Top());
    lblShowdown_[i].Move(kParkedLeft, lblShowdown_[i].Top());
  }
  st_.ShowdownShown = false;
  if (onParked) onParked();
}

}  // namespace ts
