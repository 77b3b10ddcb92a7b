// The reading loop's interfaces over its parts: the readers of the
// reading context, the window helpers, the program folder's files and the
// overlay's and satellites' controls; and the timer that runs the ticks.
#include "overlay/reading_loop_win.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

#include "overlay/debug_settings_win.h"
#include "overlay/overlay_window_win.h"
#include "overlay/satellites_win.h"
#include "overlay/parked.h"
#include "platform/app_win.h"
#include "platform/dialogs.h"
#include "platform/unique_handle.h"
#include "reading/amounts/amount_buttons_win.h"
#include "reading/amounts/amount_controls_win.h"
#include "reading/amounts/amount_field.h"
#include "reading/amounts/amount_read_env.h"
#include "reading/amounts/amount_texts.h"
#include "reading/amounts/amount_to_call.h"
#include "reading/amounts/pot_call_area.h"
#include "reading/amounts/pot_reader.h"
#include "reading/amounts/read_areas.h"
#include "reading/cards/card_reading.h"
#include "reading/cards/card_reading_win.h"
#include "reading/core/captured_area.h"
#include "reading/identify/realmoney.h"
#include "reading/seats/dealer_button.h"
#include "reading/seats/seat_cards.h"
#include "reading/seats/seat_probe.h"
#include "reading/tooltips/tooltip_readers_win.h"
#include "reading/windows/client_finders_win.h"
#include "reading/windows/window_helpers_win.h"
#include "services/files_win.h"
#include "platform/window_handle_win.h"

namespace ts {

// The ports over the loop's parts. Everything is looked up at the time of the
// call: the table, its room and its layout change at every attach.
struct ReadingLoop::Ports : TableReadPort,
                            TableWindowPort,
                            ReadingProgramPort,
                            ReadingLoopView,
                            AmountReadPort,
                            AmountsView {
  const ReadingLoopParts& parts;
  ReadingLoopState& loop;
  Timer& watchTimer;
  Win32CardReadEnv cardEnv;
  Win32TooltipReaderEnv tipEnv;
  Win32AmountControlsEnv controlsEnv;
  Win32ButtonControlsEnv buttonsEnv;
  // The captures the table readers read: for the whole tick one capture of
  // the rectangle enclosing the places the tick before read (cards, seats,
  // dealer, bands, amounts), with the recorder that notes this tick's; and
  // the amount readers' areas while the amounts are read (served from the
  // first where it holds them). Each over the surface the readers read when
  // it opened.
  struct OpenCaptures {
    const PixelSource* surface = nullptr;
    std::unique_ptr<CaptureChain> chain;
  };
  OpenCaptures amountCaptures;
  // The tick's capture is kept between ticks while it reads the same surface
  // at the same size: its buffer (a table's worth of pixels) is then
  // allocated once, not twice a second.
  std::unique_ptr<CapturedArea> tableCapture;
  const PixelSource* tableCaptureSurface = nullptr;
  int32_t tableCaptureWidth = 0, tableCaptureHeight = 0;
  std::unique_ptr<ReadRecorder> recorder;
  std::optional<AmountRegion> tableReadBounds;
  ReadingLoopContext ctx;

  Ports(const ReadingLoopParts& p, ReadingLoopState& l, Timer& t)
      : parts(p),
        loop(l),
        watchTimer(t),
        cardEnv(p.Reading.Reader, p.Reading.Room, p.Reading.Windows),
        tipEnv(p.TooltipReader),
        ctx{p.Engine, p.Overlay.State(), l, p.Reading.Room, *this, *this, *this, *this,
            AmountsStepPorts{*this, *this, p.Reading.Amounts.Flags.PotReadEnabled}} {
    ctx.Texts = &p.Texts;
  }

  ReadingContext& R() { return parts.Reading; }
  TableModel& Model() { return parts.Engine.Model; }
  CardReadState& Cards() { return parts.Cards; }
  OverlayWindow& Overlay() { return parts.Overlay; }
  WindowHandle Table() const { return parts.Table.Handle(); }

  SeatReadInputs SeatInputs() {
    SeatReadInputs in{R().Reader, R().Room, Cards().Layout, cardEnv};
    in.SimulatorMode = R().Identify.SimulatorMode;
    in.CarbonHeight573 = R().Identify.CarbonHeight573;
    in.FullTiltViewStyle = R().Windows.FullTiltViewStyle;
    return in;
  }

  // --- TableReadPort ---
  CardCode ReadCard(int16_t seat, int16_t card) override {
    CardReadContext c{R().Reader, R().Room, R().Glyphs, Cards(), cardEnv, R().Identify.CarbonHeight573,
                      R().Windows.FullTiltViewStyle};
    HoleCardMemory hole;
    hole.MySeat = Model().MySeat;
    hole.RememberedHoleCards[0] = Model().RememberedHoleCards[1];
    hole.RememberedHoleCards[1] = Model().RememberedHoleCards[2];
    return ts::ReadCard(c, seat, card, hole);
  }
  SeatCards SeatHasCards(int16_t seat) override { return ts::SeatHasCards(SeatInputs(), seat); }
  int16_t FindDealerButtonSeat() override { return ts::FindDealerButtonSeat(SeatInputs()); }
  TablePoint CardPoint(int16_t seat, int16_t card) override {
    if (seat < 0 || seat > 10 || card < 1 || card > 5) return {};
    return Cards().Layout.CardPos[seat][card];
  }
  Colour ReadTablePixel(int32_t x, int32_t y) override { return R().Reader.ReadTablePixel(x, y); }
  bool PixelReadFailed() override { return R().Reader.PixelReadFailed; }
  int16_t IsCarbonRealMoney() override { return ts::IsCarbonRealMoney(R().Room.RoomId, R().Reader); }
  bool CarbonHeight573() override { return R().Identify.CarbonHeight573; }
  void ClearCardCache() override { Cards().ClearCardCache(); }

  // --- TableWindowPort ---
  WindowHandle TableWindow() override { return Table(); }
  bool TableWindowRect(WindowRect& r) override {
    RECT rc{};
    if (!Table() || !GetWindowRect(ToHwnd(Table()), &rc)) return false;
    r = {rc.left, rc.top, rc.right, rc.bottom};
    return true;
  }
  int16_t TableShowState() override { return GetWindowShowState(Table()); }
  CoverResult CheckTableCovered(bool seatPoints) override {
    return ts::CheckTableCovered(R().Windows, Table(), seatPoints, CurrentCoverFacts(R().Room, Model().MySeat),
                                 Cards().Layout, ToWindowHandle(Overlay().Window().Hwnd()));
  }
  WindowHandle FindFlashTablePane() override {
    return ts::FindFlashTablePane(R().Windows, Table(), R().Identify.SimulatorMode, Table());
  }
  WindowHandle FindBodogTablePane() override { return ts::FindBodogTablePane(R().Windows, 0); }
  bool BodogOwnWindow() override { return R().Windows.BodogSeparateWindow; }

  // --- ReadingProgramPort ---
  bool QuitFileExists() override { return PathExists(parts.ProgramFolder + L"die.now"); }
  std::string ReadDebugSetting(std::string_view key) override {
    return ts::ReadDebugSetting(parts.ProgramFolder, std::string(key));
  }
  void EndProgram() override { Overlay().Window().Unload(); }
  void FailAndEnd(const std::string& what) override {
    // Nothing reads the table any more while the message stands.
    watchTimer.SetEnabled(false);
    MsgBox("The table could not be read: " + what, kCritical);
    ts::EndProgram(1);
  }

  // --- ReadingLoopView ---
  void SetStatusText(std::string_view text) override {
    Overlay().StatusLabel().SetCaption(std::string(text));
  }
  std::string StatusText() override { return Overlay().StatusLabel().Caption(); }
  void PlaceDataBar() override { Overlay().PlaceDataBar(Cards().Layout.CardPos[0][1]); }
  void MoveDataBar(int32_t left, int32_t top) override { Overlay().DataBar().Move(left, top); }
  void DrawDataBarPrompt() override { Overlay().DrawDataBarPrompt(); }
  void SetFoldedText(std::string_view text) override { parts.PotOdds.lblFolded.SetCaption(std::string(text)); }
  bool ShowdownLabelsStand() override {
    for (int s = 1; s <= 10; ++s)
      if (Overlay().ShowdownLabelOf(s).Left() < kParkedLeft) return true;
    return false;
  }
  bool ParkShowdownLabels() override {
    bool moved = false;
    for (int s = 1; s <= 10; ++s) {
      Label& l = Overlay().ShowdownLabelOf(s);
      if (l.Left() >= kParkedLeft) continue;
      l.Move(kParkedLeft, 0);
      moved = true;
    }
    return moved;
  }
  void ShowShowdown() override {
    const std::optional<std::string> folded =
        Overlay().ShowShowdown(loop.ShowdownCards, loop.ShowdownSimDone, Cards().Layout, cardEnv);
    if (folded) SetFoldedText(*folded);
  }

  // --- AmountsView ---
  void SetPotSizeText(std::string_view text) override { parts.PotOdds.lblPotSize.SetCaption(std::string(text)); }
  void SetAmountToCallText(std::string_view text) override {
    parts.PotOdds.lblAmt2Call.SetCaption(std::string(text));
  }

  // --- AmountReadPort ---
  AmountTable AmountTableNow() {
    AmountTable t;
    t.RoomId = R().Room.RoomId;
    t.SeatCount = R().Room.SeatCount;
    t.MySeat = Model().MySeat;
    t.SimulatorMode = R().Identify.SimulatorMode;
    t.SimulatorHeight = R().Identify.SimulatorWindowInfo.Height;
    t.CarbonHeight573 = R().Identify.CarbonHeight573;
    t.TableDC = R().Reader.TableDC;
    t.TableWindow = Table();
    return t;
  }
  template <typename Read>
  Money ReadAmounts(Read read) {
    const AmountTable table = AmountTableNow();
    const SeatReadInputs seats = SeatInputs();
    AmountReadParts amountParts;
    amountParts.Table = &table;
    amountParts.State = &R().Amounts;
    amountParts.Tooltips = &parts.Tooltips;
    amountParts.TipTable.TableWindow = Table();
    amountParts.TipTable.SeatCount = R().Room.SeatCount;
    amountParts.TipTable.ViewStyle = R().Windows.FullTiltViewStyle;
    amountParts.TipTable.Pixels = &R().Reader;
    amountParts.TipTable.Glyphs = &R().Glyphs;
    amountParts.Glyphs = &R().Glyphs;
    amountParts.TipEnv = &tipEnv;
    amountParts.Controls = &controlsEnv;
    amountParts.Buttons = &buttonsEnv;
    amountParts.Seats = &seats;
    amountParts.ColumnClassifier = R().ColumnClassifier;
    TableAmountReadEnv env(amountParts);
    AmountReadInputs in{table, R().Reader, R().Amounts, env};
    in.LayoutMode = R().Room.LayoutMode;
    in.RealMoney = R().Room.RealMoneyFlag == "y";
    return read(in);
  }
  bool DetectDollarAmounts() override {
    const AmountTable table = AmountTableNow();
    if (!table.TableDC) return false;
    return ts::DetectDollarAmounts(table, R().Amounts.Flags, OcrLineReader(*table.TableDC, table.RoomId, R().Glyphs));
  }
  Money ReadPot() override {
    return ReadAmounts([](const AmountReadInputs& in) { return ts::ReadPot(in); });
  }
  Money ReadAmountToCall() override {
    return ReadAmounts([](const AmountReadInputs& in) { return ts::ReadAmountToCall(in); });
  }
  // The readers (and the table's pixel reader) read the tick's captures
  // while the amounts are read; every answer equals the window's.
  void OpenTickCapture() override {
    CloseTickCapture();
    const PixelSource* surface = R().Reader.TableDC;
    if (!surface) return;
    const AmountTable table = AmountTableNow();
    std::vector<AmountRegion> areas;
    AmountRegion enclosing;
    if (AmountReadArea(table, enclosing)) areas.push_back(enclosing);
    int32_t dx = 0, dy = 0;
    R().Reader.FrameOffset(dx, dy);
    for (const AmountRegion& r : PotAndCallReadAreas(table, R().Room.LayoutMode, dx, dy)) areas.push_back(r);
    Open(amountCaptures, areas);
  }
  void CloseTickCapture() override { Close(amountCaptures); }

  // The whole tick reads its table from one capture of where the tick before
  // read; where this one reads is noted for the next.
  void OpenTableCaptures() {
    CloseTableCaptures();
    const PixelSource* surface = R().Reader.TableDC;
    if (!surface) return;
    int32_t width = 0, height = 0;
    if (tableReadBounds && ReadWindowSize(width, height)) {
      if (!tableCapture || tableCaptureSurface != surface || tableCaptureWidth != width ||
          tableCaptureHeight != height) {
        tableCapture = std::make_unique<CapturedArea>(*surface, width, height);
        tableCaptureSurface = surface;
        tableCaptureWidth = width;
        tableCaptureHeight = height;
      }
      const AmountRegion& b = *tableReadBounds;
      if (tableCapture->OpenReadable(b.x1, b.y1, b.x2, b.y2)) R().Reader.TableDC = tableCapture.get();
    }
    recorder = std::make_unique<ReadRecorder>(*R().Reader.TableDC);
    R().Reader.TableDC = recorder.get();
  }
  void CloseTableCaptures() {
    if (!recorder) return;
    // A tick that let go of the table (a detach in a yield) teaches nothing.
    const bool same = R().Reader.TableDC == recorder.get();
    if (same) R().Reader.TableDC = &recorder->Surface();
    tableReadBounds = same ? recorder->Bounds() : std::nullopt;
    recorder.reset();
    if (!tableCapture) return;
    if (R().Reader.TableDC == tableCapture.get()) R().Reader.TableDC = tableCaptureSurface;
    tableCapture->Close();
  }

  // The client size of the window whose surface the readers read.
  bool ReadWindowSize(int32_t& width, int32_t& height) {
    RECT client{};
    if (!Table() || !GetClientRect(ToHwnd(TableReadWindow(Table(), R().Room.RoomId)), &client)) return false;
    width = client.right;
    height = client.bottom;
    return true;
  }

  // Captures the areas of the surface the readers read now and has them read
  // the captures instead.
  void Open(OpenCaptures& c, const std::vector<AmountRegion>& areas) {
    const PixelSource* surface = R().Reader.TableDC;
    int32_t width = 0, height = 0;
    if (areas.empty() || !surface || !ReadWindowSize(width, height)) return;
    c.surface = surface;
    c.chain = std::make_unique<CaptureChain>(*surface, width, height, areas);
    R().Reader.TableDC = &c.chain->Top();
  }
  void Close(OpenCaptures& c) {
    // A detach during a reader's yield has let go of the table: leave that.
    if (c.chain && R().Reader.TableDC == &c.chain->Top()) R().Reader.TableDC = c.surface;
    c.surface = nullptr;
    c.chain.reset();
  }
};

ReadingLoop::ReadingLoop(const ReadingLoopParts& parts) : parts_(parts) {}

ReadingLoop::~ReadingLoop() { tmrAutoWatcher_.SetEnabled(false); }

void ReadingLoop::Start() {
  if (!ports_) ports_ = std::make_unique<Ports>(parts_, loop_, tmrAutoWatcher_);
  tmrAutoWatcher_.SetInterval(500);
  tmrAutoWatcher_.onTimer = [this] { Tick(); };
  tmrAutoWatcher_.SetEnabled(true);
}

void ReadingLoop::Tick() {
  if (!ports_) ports_ = std::make_unique<Ports>(parts_, loop_, tmrAutoWatcher_);
  ports_->ctx.DebugMode = parts_.Startup.DebugMode;
  ports_->OpenTableCaptures();
  const ScopeExit close([this] { ports_->CloseTableCaptures(); });
  tmrAutoWatcher_Timer(ports_->ctx);
}

}  // namespace ts
