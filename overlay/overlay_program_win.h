#pragma once
// The main program's object: the start-up values, the reading context, the
// engine and the windows (the overlay window with its four satellites, the
// attach window, the URL mode's window), built once by the program's entry.
// Tests build one and drive it in-process.
#include <windows.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/hole_tables.h"
#include "engine/system_seams.h"
#include "overlay/attach_window_win.h"
#include "overlay/call_url_window_win.h"
#include "overlay/forms_view_win.h"
#include "overlay/held_table_win.h"
#include "overlay/menus_win.h"
#include "overlay/option_settings.h"
#include "overlay/overlay_window_win.h"
#include "overlay/reading_loop_win.h"
#include "overlay/satellites_win.h"
#include "overlay/seat_detection.h"
#include "overlay/startup.h"
#include "platform/forms_win.h"
#include "platform/random.h"
#include "reading/cards/card_reading.h"
#include "reading/cards/table_layout.h"
#include "reading/identify/identify_win.h"
#include "reading/identify/realmoney_win.h"
#include "reading/reading_context.h"
#include "reading/tooltips/table_seats.h"
#include "reading/tooltips/tooltip_readers.h"
#include "reading/tooltips/tooltips.h"
#include "services/language.h"

namespace ts {

// Everything the main program owns, built once by Main.
struct OverlayProgram {
  OverlayProgram();
  ~OverlayProgram();
  OverlayProgram(const OverlayProgram&) = delete;
  OverlayProgram& operator=(const OverlayProgram&) = delete;

  StartupValues Startup;
  std::wstring AppFolderWide;  // the program folder with its trailing backslash
  std::string SiteAddress;     // kSiteAddress; tests point it elsewhere
  // Yields of the attach's settling step (10 000 in the program).
  int AttachSettleYields = 10000;
  // Empty: the attach detects the table's size and layout
  // (DetectAttachedTableSeats).
  DetectSeatsFn DetectSeats;

  // The user-interface text table, filled at start-up.
  LanguageTable Texts;
  // The reading state of the table held, and room identification's
  // environment over its window state.
  ReadingContext Reading;
  // The table held, which links Reading's pixel reader to its device context
  // while attached.
  HeldTable Table{Reading.Reader};
  Win32IdentifyEnv IdentifyEnv{Reading.Windows};
  // The real-money test's environment (it holds the probe device context).
  Win32RealMoneyEnv RealMoney;
  // What table-size detection keeps between attaches.
  TooltipReaders Tooltips;
  ToolTipReaderState TooltipReader;
  TableSeatsState SeatsState;

  // The engine and its state.
  TableModel Model;
  Options Opt;
  RefreshState Refresh;
  FormsEngineView View{Sats, OverlayWin, Model, Opt};
  HoleTables Tables;
  SystemClock Time;
  FunctionYielder Pump;
  Random Generator;
  SeededRandomSource RandomDraws;
  std::unique_ptr<EngineContext> Engine;
  Timer tmrCheckRefresh;

  // The table the next activation of the overlay attaches to.
  HWND PendingTable = nullptr;

  // Seat selection: the layout texts (read from the data file beside the
  // program at the confirming click until one read succeeds, unless already
  // filled), the
  // installed layout of the attached table with its card memory, and the
  // settings application the overlay's options are kept under.
  TableLayoutSet Layouts;
  bool LayoutsLoaded = false;
  CardReadState Cards;
  std::string SettingsApp{kOptionsApp};

  Satellites Sats;
  // The reading loop (tmrAutoWatcher), started with the overlay's form.
  ReadingLoop Watcher;
  OverlayWindow OverlayWin;
  // The option panels of the overlay window and the options' handlers,
  // loaded (reading the options) when the overlay window has loaded.
  OptionPanels Menus;
  AttachWindow AttachWin{Startup, Reading, IdentifyEnv};
  CallUrlWindow CallUrl{Startup};

  // Loads the overlay (the attach window's exit unloads it, which ends the
  // program) and shows the attach window.
  void ShowAttachWindow();
  // Shows the overlay, whose next activation attaches to `table`.
  void ShowOverlayFor(HWND table);

 private:
  // Sets the windows' events: what one window does to another goes
  // through here.
  void WireWindows();
  // The attach window's Attach button: the table's hand and amounts are
  // recognised afresh, and the overlay attaches to it.
  void TakeTableFromAttachWindow(HWND table);
};

// Main: the three start-up modes over `arguments` (the command line without
// the program path). Returns after showing the first window (or loading the
// URL form); the message loop runs the program from then on.
void RunMain(OverlayProgram& app, const std::string& arguments);

// Opens the user manual in the browser, owned by the overlay (loaded hidden
// for it when needed).
void OpenUserManual(OverlayProgram& app);

}  // namespace ts
