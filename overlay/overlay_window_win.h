#pragma once
// The overlay window: the top bar and the data bar over the attached table,
// the seat buttons and the showdown labels; its parts live in
// overlay_window_win.cpp (attach, refusal, detach), follow_win.cpp,
// data_bar_win.cpp, seat_selection_win.cpp and showdown_win.cpp.
#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/engine_context.h"
#include "engine/table_model.h"
#include "overlay/held_table_win.h"
#include "overlay/overlay_state.h"
#include "overlay/scheme_art_win.h"
#include "overlay/seat_detection.h"
#include "overlay/showdown.h"
#include "overlay/startup.h"
#include "overlay/table_refusal.h"
#include "platform/forms_win.h"
#include "reading/cards/card_reading.h"
#include "reading/cards/table_layout.h"
#include "reading/identify/identify_win.h"
#include "reading/identify/realmoney_win.h"
#include "reading/reading_context.h"
#include "reading/tooltips/table_seats.h"
#include "reading/tooltips/tooltip_readers.h"
#include "reading/tooltips/tooltips.h"
#include "reading/windows/window_helpers.h"
#include "services/language.h"

namespace ts {

struct Satellites;

// What the overlay window reads and writes, all living as long as it.
struct OverlayWindowParts {
  const StartupValues& Startup;
  // The program folder with its trailing backslash (the table layouts' file
  // lies there).
  const std::wstring& ProgramFolder;
  const LanguageTable& Texts;
  // The engine: the table model, the options, the refresh state and the
  // showdown's random draws, yields and clock.
  EngineContext& Engine;
  // The attach: the reading context, identification's and the real-money
  // test's environments, what table-size detection keeps, the table held.
  ReadingContext& Reading;
  Win32IdentifyEnv& Identify;
  Win32RealMoneyEnv& RealMoney;
  TooltipReaders& Tooltips;
  ToolTipReaderState& TooltipReader;
  TableSeatsState& SeatsState;
  HeldTable& Table;
  // The table the next activation attaches to; the attach takes it.
  HWND& PendingTable;
  // Seat selection: the layout texts (read once from the program folder's
  // file), the installed layout with its card memory, and the settings
  // application the options are kept under.
  TableLayoutSet& Layouts;
  bool& LayoutsLoaded;
  CardReadState& Cards;
  const std::string& SettingsApp;
  Satellites& Sats;
  // Seams the tests set: the yields of the attach's settling step, and the
  // seat detection (empty: the real one).
  const int& AttachSettleYields;
  const DetectSeatsFn& DetectSeats;
};

// The overlay window: the top bar and the data bar over the attached table.
class OverlayWindow {
 public:
  explicit OverlayWindow(const OverlayWindowParts& parts) : parts_(parts), table_(parts.Table) {}
  // Events, set by the program: the window's timers started (the reading
  // loop starts with them); the window loaded; the seat buttons and the
  // showdown labels parked (the option panels park with them); the table
  // detached in a start through the attach window (the attach window shows).
  std::function<void()> onTimersStarted;
  std::function<void()> onLoaded;
  std::function<void()> onParked;
  std::function<void()> onDetached;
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
  // The satellites' pictures and colours of scheme 0..2 (others are ignored).
  void ApplySchemeToSatellites(int16_t scheme);
  // What a satellite's close glyph does: clears its box.
  void ClearSatelliteBox(int index);
  Image& SeatButton(int16_t seat) { return imgHere_[static_cast<size_t>(seat - 1)]; }
  Label& ChangeSeatLabel() { return lblChangeSeat_; }

 private:
  HWND FollowedWindow() const;  // the table's window for the timers
  void ShowWithTable();
  bool PlaceOverTable(const WindowInfo& info);
  void FitTopBarToWidth();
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

  OverlayWindowParts parts_;
  Form form_;
  OverlayState st_;
  HeldTable& table_;
  PictureBox picTopBar_, picDataBar_;
  Label lblExit_, lblHelp_, lblOptions_, lblAdviceLevels_, lblDetach_, lblChangeSeat_, statusLabel_;
  std::array<Image, 10> imgHere_;
  std::array<Label, 10> lblShowdown_;
  Timer tmrSyncWithWindow_, tmrWatchactiveWindow_;
  int32_t picTopBarHeight_ = 24;
  TableRefusal lastRefusal_ = TableRefusal::None;
};

}  // namespace ts
