// The program object and the start-up of the main program in its three
// modes, with the small services of the start-up.
#include "overlay/overlay_program_win.h"

#include <bit>

#include "engine/analysis.h"
#include "features/formhelpers_win.h"
#include "features/update_win.h"
#include "features/web_addresses.h"
#include "overlay/debug_settings_win.h"
#include "platform/app_win.h"
#include "platform/dialogs.h"
#include "platform/like.h"
#include "platform/text1252.h"
#include "platform/text1252_win.h"
#include "reading/glyphs/amount_glyphs.h"
#include "reading/windows/window_helpers_win.h"
#include "reading/windows/client_finders_win.h"
#include "scorer/scorer_loader.h"
#include "services/files_win.h"
#include "services/language.h"
#include "services/registry_win.h"
#include "platform/window_handle_win.h"

namespace ts {
namespace {

// The old runtime's Timer: seconds since midnight in single precision.
float SecondsSinceMidnight() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return static_cast<float>(t.wHour * 3600 + t.wMinute * 60 + t.wSecond + t.wMilliseconds / 1000.0);
}

}  // namespace

OverlayProgram::OverlayProgram()
    : SiteAddress(kSiteAddress),
      Pump([] { DoEvents(); }),
      RandomDraws(Generator),
      Engine(new EngineContext{Model, Opt, Refresh, View, Tables, Time, Pump, RandomDraws}),
      Watcher({*Engine, Reading, Table, Cards, Tooltips, TooltipReader, Texts, Startup, AppFolderWide, OverlayWin,
               Sats.PotOdds}),
      OverlayWin({Startup, AppFolderWide, Texts, *Engine, Reading, IdentifyEnv, RealMoney, Tooltips, TooltipReader,
                  SeatsState, Table, PendingTable, Layouts, LayoutsLoaded, Cards, SettingsApp, Sats,
                  AttachSettleYields, DetectSeats}),
      Menus({*Engine, OverlayWin, Sats, Startup, SettingsApp}) {
  WireWindows();
}

OverlayProgram::~OverlayProgram() { tmrCheckRefresh.SetEnabled(false); }

void OpenUserManual(OverlayProgram& app) {
  app.OverlayWin.Load();
  OpenWebPage(app.Startup.UserManualUrl, app.OverlayWin.Window().Hwnd());
}

void OverlayProgram::WireWindows() {
  OverlayWin.onTimersStarted = [this] { Watcher.Start(); };
  OverlayWin.onLoaded = [this] { Menus.Load(); };
  OverlayWin.onParked = [this] { Menus.Park(); };
  OverlayWin.onDetached = [this] { ShowAttachWindow(); };
  Menus.onHelp = [this] { OpenUserManual(*this); };
  AttachWin.onAttach = [this](HWND table) { TakeTableFromAttachWindow(table); };
  AttachWin.onHelp = [this] { OpenUserManual(*this); };
  AttachWin.onUnload = [this] { OverlayWin.Window().Unload(); };
}

void OverlayProgram::ShowAttachWindow() {
  OverlayWin.Load();
  AttachWin.Load();
  AttachWin.Window().Show();
}

void OverlayProgram::ShowOverlayFor(HWND table) {
  PendingTable = table;
  OverlayWin.Load();
  OverlayWin.State().OverlayReady = 0;
  OverlayWin.Window().Show();
}

void OverlayProgram::TakeTableFromAttachWindow(HWND table) {
  if (!table) {
    PendingTable = nullptr;
    return;
  }
  Model.SeatState.fill(0);
  Model.KnownCards.fill(false);
  Model.HoleCards.fill(0);
  Model.RememberedHoleCards.fill(0);
  Model.BoardCards.fill(0);
  Model.FoldedByStage.fill(0);
  Model.MySeat = 0;
  // A table taken from there has its amounts recognised afresh.
  Reading.Amounts.Flags.PotReadEnabled = false;
  Reading.Amounts.Flags.DollarAmounts = false;
  ShowOverlayFor(table);
}

namespace {

// The start-up values of a start that attaches (with a handle or through the
// attach window): the machine, the folder and the debug settings.
void ReadStartupValues(OverlayProgram& app, StartupInputs& in) {
  in.Now = GetTickCount();
  in.AffiliateId = ReadAffiliateId();
  in.SiteAddress = app.SiteAddress;
  in.TwipsPerPixelX = static_cast<int16_t>(TwipsPerPixelX());
  in.TwipsPerPixelY = static_cast<int16_t>(TwipsPerPixelY());
  in.Wingdings2Installed = IsFontInstalled("wingdings 2");
  app.AppFolderWide = ProgramFolder();
  if (app.AppFolderWide.empty() || app.AppFolderWide.back() != L'\\') app.AppFolderWide += L'\\';
  in.ProgramFolder = Narrow1252(app.AppFolderWide);
  in.DebugIniExists = FileExists(app.AppFolderWide + L"TS.ini");
  in.UseDebugValue = in.DebugIniExists ? ReadDebugSetting(app.AppFolderWide, "UseDebug") : "";
  app.Startup = MakeStartupValues(in);
}

// Seeds the program's random draws from the time of day and the date.
void SeedRandomDraws(OverlayProgram& app) {
  SYSTEMTIME today;
  GetLocalTime(&today);
  Random timerDraws;
  SeedSources seeds;
  seeds.Timer = SecondsSinceMidnight;
  seeds.Randomize = [&](float s) { timerDraws.Seed(std::bit_cast<uint32_t>(s)); };
  seeds.Rnd = [&] { return static_cast<float>(timerDraws.Next()); };
  seeds.Day = today.wDay;
  seeds.Month = today.wMonth;
  seeds.Year = today.wYear;
  app.Generator.Seed(std::bit_cast<uint64_t>(MakeRandomSeed(seeds)));
}

// The engine: its steps, its stamps, the amount classifier and the scorer's
// failure notice; the 100 ms refresh timer drives it.
void StartEngine(OverlayProgram& app) {
  app.Engine->Steps = AnalysisSteps();
  app.Engine->DecimalSeparator = SystemDecimalSeparator();
  InitRefreshState(*app.Engine);
  app.Reading.ColumnClassifier = kAmountGlyphClassifier;
  SetScorerFailureNotice([](const std::string& text) { MsgBox(text, kCritical); });
  app.tmrCheckRefresh.SetInterval(100);
  app.tmrCheckRefresh.SetSharesWakeUps(true);  // with the follow timer's
  app.tmrCheckRefresh.onTimer = [&app] { CheckRefresh(*app.Engine); };
  app.tmrCheckRefresh.SetEnabled(true);
}

// Handle mode: the overlay shows at once and attaches to the table named on
// the command line (a Bodog table through its pane).
void ShowOverlayForHandle(OverlayProgram& app) {
  WindowHandle table = app.Startup.HandleArg;
  const WindowInfo info = GetWindowInfo(table);
  if (Like(UCase(info.ExePath), "*BODOG*")) table = FindBodogTablePane(app.Reading.Windows, table);
  app.ShowOverlayFor(ToHwnd(table));
}

// Attach-window mode: the update check, then the attach window.
void StartWithAttachWindow(OverlayProgram& app) {
  const WebAddresses web{app.Startup.DownloadUrl, app.Startup.UserManualUrl, app.Startup.VersionFileUrl};
  CheckForUpdate(app.Texts, MainProgramUpdateCheck(AppTitle(), web, app.AppFolderWide,
                                                   [&app] { return app.AttachWin.Window().Hwnd(); }));
  app.ShowAttachWindow();
}

}  // namespace

void RunMain(OverlayProgram& app, const std::string& arguments) {
  SetAppTitle("Tablesage");
  LoadLanguage(app.Texts, 0, AppTitle());
  StartupInputs in;
  in.Arguments = arguments;
  const StartupValues first = MakeStartupValues(in);
  if (ModeForWord(first.CommandArg) == StartMode::kUrl) {
    app.Startup.CommandArg = first.CommandArg;
    app.CallUrl.Load();
    return;
  }
  ReadStartupValues(app, in);
  SeedRandomDraws(app);
  LoadHoleTables(app.Tables);
  if (app.Startup.DebugMode) MessageBeep(MB_OK);
  StartEngine(app);
  if (app.Startup.StartedWithHandle) return ShowOverlayForHandle(app);
  StartWithAttachWindow(app);
}

}  // namespace ts
