#pragma once
// The main program's windows: the overlay window with its four satellites, the
// attach window and the URL-mode form, over one
// OverlayProgram that owns the start-up values, the table held and the
// engine. Tests build an OverlayProgram and drive it in-process.
#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/system_seams.h"
#include "engine/hole_tables.h"
#include "overlay/reading_loop_win.h"
#include "overlay/forms_view_win.h"
#include "overlay/overlay_state.h"
#include "overlay/satellites_win.h"
#include "overlay/scheme_art_win.h"
#include "overlay/menus_win.h"
#include "overlay/showdown.h"
#include "overlay/startup.h"
#include "overlay/table_refusal.h"
#include "platform/forms_win.h"
#include "platform/handles_win.h"
#include "platform/random.h"
#include "reading/cards/card_reading.h"
#include "reading/identify/identify_win.h"
#include "reading/core/pixels_win.h"
#include "reading/identify/realmoney_win.h"
#include "reading/reading_context.h"
#include "reading/tooltips/table_seats.h"
#include "reading/tooltips/tooltip_readers.h"
#include "reading/tooltips/tooltips.h"
#include "reading/windows/window_helpers.h"

namespace ts {

struct OverlayProgram;

// What the room reader's seat detection gives besides the seat count and
// layout it writes into the reading context's Room: the status texts that
// replace the pot and call readings.
struct SeatDetection {
  std::string PotOverrideText;
  std::string CallOverrideText;
};
// The seat detection of a freshly identified table (info, override text);
// tests put their own in place of the real detection.
using DetectSeatsFn = std::function<SeatDetection(WindowInfo& info, const std::string& text)>;
// Keeps the seat count that room identification put into the Room.
SeatDetection KeepIdentifiedSeats(WindowInfo& info, const std::string& text);

// The table the overlay holds: its window and the one device context of it,
// which the table readers read through the reading context.
struct HeldTable {
  HWND TableWindow = nullptr;
  // The table's process and executable path, learnt at the attach.
  KnownProcess Process;
  WindowDC TableDC;
  DcPixelSource Surface;
};

// The overlay's own state (the overlay window's fields): overlay/overlay_state.h.

// The overlay window: the top bar and the data bar over the attached table.
class OverlayWindow {
 public:
  explicit OverlayWindow(OverlayProgram& app) : app_(app) {}
  void Load();  // creates the hidden form (once)
  Form& Window() { return form_; }
  OverlayState& State() { return st_; }
  HeldTable& Table() { return table_; }

  void FormActivate();
  void AttachToTable();
  void ShowCannotReadTable(TableRefusal reason);
  void lblDetach_Click();
  void lblExit_Click();
  void FormUnload();
  void SyncWithWindow();   // tmrSyncWithWindow_Timer
  void WatchActiveWindow();  // tmrWatchactiveWindow_Timer
  void BringPokerWindowToFront();
  HWND WindowAtPoint(int32_t x, int32_t y);
  bool IsFormCovered(Form& f);
  void MoveFormOffTable(Form& f);
  void ParkSourceImages();
  Timer& SyncTimer() { return tmrSyncWithWindow_; }
  Timer& WatchTimer() { return tmrWatchactiveWindow_; }
  PictureBox& DataBar() { return picDataBar_; }
  PictureBox& TopBar() { return picTopBar_; }
  Label& StatusLabel() { return statusLabel_; }
  int32_t TopBarHeight() const { return picTopBarHeight_; }
  // The reason of the last refusal since the last attach.
  TableRefusal LastRefusal() const { return lastRefusal_; }
  // The showdown display (showdown_win.cpp): places the labels over the
  // seats that show their cards; gives the caption lblFolded takes, nothing
  // when the labels stand as they were.
  std::optional<std::string> ShowShowdown(const ShowdownHands& hands, bool& simDone, const TableLayout& layout,
                                          CardReadEnv& seatButtons);
  Label& ShowdownLabelOf(int seat) { return lblShowdown_[static_cast<size_t>(seat - 1)]; }
  Image& SeatButtonOf(int seat) { return imgHere_[static_cast<size_t>(seat - 1)]; }
  // The top bar's links (lblExit, lblChangeSeat, lblDetach, lblAdviceLevels,
  // lblOptions, lblHelp) and the seat buttons, for the option menus.
  Label& HelpLink() { return lblHelp_; }
  Label& OptionsLink() { return lblOptions_; }
  Label& AdviceLevelsLink() { return lblAdviceLevels_; }
  std::array<Label*, 6> TopBarLinks() {
    return {&lblExit_, &lblChangeSeat_, &lblDetach_, &lblAdviceLevels_, &lblOptions_, &lblHelp_};
  }
  std::array<Image, 10>& SeatButtons() { return imgHere_; }

  // --- The data bar and the colour scheme (overlay/data_bar_win.cpp) ---
  // The page for the state: "Error" while reading pauses, the start page in
  // state 1, the seat question in state 5, the seated background in state 6;
  // then the window region is rebuilt.
  void DrawDataBarPrompt();
  // Repaints the seated display from `bar` (the info window's hand and advice
  // labels are the forms' EngineView's to fill).
  void DrawDataBar(const DataBarContent& bar);
  // Prints text as the hand line without clearing the bar.
  void DrawHandText(const std::string& text);
  // Room 69: keeps the bar under the first board card of the table layout
  // (CardPos(0, 1)), parked while the client shows something else.
  void PlaceDataBar(const TablePoint& firstBoardCard);
  // Applies a scheme 0..2 in full (others are ignored): the top bar, data bar
  // and seat-button pictures, the top bar's colours, Art.onApplied, and the
  // data bar repainted. Writes no setting.
  void ApplyColorScheme(int scheme);
  SchemeArt Art;

  // Seat selection and the satellites (seat_selection_win.cpp).
  void picDataBar_Click();  // in state 1: the table's layout in place, then the seat buttons
  bool BeginSeatSelection();  // the click's work; false (state kept) when the table has no layout
  void StartSeatSelection();
  void imgHere_Click(int16_t index);
  void lblChangeSeat_Click();
  // Places the satellites around the overlay (twips); shows the satellites
  // whose boxes (Options' chkShow*) are ticked in state 6, hides the others.
  void PlaceSatellites();
  void ShowSatellitesPerOptions();
  // What a satellite's close glyph does: clears its box.
  void ClearSatelliteBox(int index);
  Image& SeatButton(int16_t seat) { return imgHere_[static_cast<size_t>(seat - 1)]; }
  Label& ChangeSeatLabel() { return lblChangeSeat_; }

 private:
  HWND FollowedWindow() const;  // the table's window for the timers
  void ReleaseTable();
  std::string TitleHandleText() const;
  // The steps of Load.
  void CreateWindowFrame();
  void CreateTopBar();
  void CreateDataBarAndSeatControls();
  void WireEvents();
  void StartTimers();
  // The steps of AttachToTable.
  void ClearForAttach();
  void TakePendingTable();
  WindowInfo IdentifyTable();
  std::optional<TableRefusal> CheckTableReadable(WindowInfo& info);
  void MeasureTableOrigin(const WindowInfo& info);
  void TakeTableDC();
  bool DetectSeatsAtAttach(WindowInfo& info);  // false when the program is to end
  void TakeRealMoneyFlag(const WindowInfo& info);
  void PlaceDataBarAtRoomOffset(const WindowInfo& info);
  void MoveTableBelowTopBar(WindowInfo& info);
  void BeginFollowing();
  void LoadSatellites();
  void WireSeatSelection();
  // The data bar's canvas for a drawing; what DrawDataBar drew last is
  // forgotten, as the drawing changes it.
  PictureBoxBarCanvas BarCanvas();

  // What DrawDataBar drew last while nothing else drew on the bar since: the
  // same again paints the same pixels (the reading tick draws the bar every
  // half second), so it is left as it stands.
  struct DrawnBar {
    DataBarContent Content;
    DataBarLook Look;
    int16_t Scheme = 0;
    double Width = 0, Height = 0;
    bool operator==(const DrawnBar&) const = default;
  };
  std::optional<DrawnBar> drawnBar_;

  OverlayProgram& app_;
  Form form_;
  OverlayState st_;
  HeldTable table_;
  PictureBox picTopBar_, picDataBar_;
  Label lblExit_, lblHelp_, lblOptions_, lblAdviceLevels_, lblDetach_, lblChangeSeat_, statusLabel_;
  std::array<Image, 10> imgHere_;
  std::array<Label, 10> lblShowdown_;
  Timer tmrSyncWithWindow_, tmrWatchactiveWindow_;
  int32_t picTopBarHeight_ = 24;
  TableRefusal lastRefusal_ = TableRefusal::None;
};

// The attach window.
class AttachWindow {
 public:
  explicit AttachWindow(OverlayProgram& app) : app_(app) {}
  void Load();
  Form& Window() { return form_; }
  void FormActivate();
  void CheckUnder();  // tmrCheckUnder_Timer
  void DragForm();
  void ShowAttachButton();
  void imgAttach_Click();
  void lblExit_Click();
  HWND FoundWindow() const { return foundWindow_; }
  Image& AttachButton() { return imgAttach_; }
  Label& Prompt() { return lblDropForm_; }
  Label& Version() { return lblVer_; }
  Timer& CheckTimer() { return tmrCheckUnder_; }
  const Picture& AttachPicture(int i) const { return attachSrc_[static_cast<size_t>(i)]; }

 private:
  OverlayProgram& app_;
  Form form_;
  Image imgBakPic_, imgAttach_;
  Label lblExit_, lblHelp_, lblVer_, lblDropForm_;
  std::array<Picture, 2> attachSrc_;
  Timer tmrCheckUnder_;
  HWND foundWindow_ = nullptr;
};

// The URL-mode window: loaded, never shown.
class CallUrlForm {
 public:
  explicit CallUrlForm(OverlayProgram& app) : app_(app) {}
  void Load();
  void FetchTimer_Timer();
  void CloseButton_Click();

 private:
  OverlayProgram& app_;
  Form form_;
  CommandButton closeButton_;
  Timer fetchTimer_;
  bool ticked_ = false;
};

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
  FormsEngineView View{*this};
  HoleTables Tables;
  SystemClock Time;
  FunctionYielder Pump;
  Random Generator;
  SeededRandomSource RandomDraws;
  std::unique_ptr<EngineContext> Engine;
  Timer tmrCheckRefresh;

  Satellites Sats;
  // The reading loop (tmrAutoWatcher), started with the overlay's form.
  ReadingLoop Watcher{*this};
  OverlayWindow OverlayWin;
  // The option panels of the overlay window and the options' handlers; OverlayWin.Load loads
  // them and reads the options.
  OptionPanels Menus{*this};
  AttachWindow AttachWin;
  CallUrlForm CallUrl;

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
};

// Main: the three start-up modes over `arguments` (the command line without
// the program path). Returns after showing the first window (or loading the
// URL form); the message loop runs the program from then on.
void RunMain(OverlayProgram& app, const std::string& arguments);

// Opens the user manual in the browser, owned by the overlay (loaded hidden
// for it when needed).
void OpenUserManual(OverlayProgram& app);

// ReadIniString of section "Debug" in AppFolder + "TS.ini"; "" when missing.
std::string ReadDebugSetting(const OverlayProgram& app, const std::string& key);

// The text of the version label: "ver: " major "." minor "." revision.
std::string VersionLabelText();

// The attach window's table description: the quoted name, the room and the
// game, "&" doubled.
std::string TableDescription(const std::string& tableName, const std::string& roomName);

}  // namespace ts
