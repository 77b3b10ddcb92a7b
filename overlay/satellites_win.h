#pragma once
// The four satellite windows beside the table: the info window, the
// hand-odds chart, the draws window and the top-hands window. They are passive: the engine (through the forms'
// EngineView), the reading loop and the overlay write their controls. They
// own only their loading, the close glyph, dragging, clearing the draws and
// painting the top-hands list. Sizes and places are pixels at 96 DPI.
#include <windows.h>

#include <array>
#include <functional>
#include <string>

#include "overlay/top_hands.h"
#include "platform/forms_win.h"

namespace ts {

// A satellite's place in the follow and show order (OverlayState::ShowSatellite).
enum SatelliteIndex : int { kSatChart = 0, kSatOuts = 1, kSatPotOdds = 2, kSatTopHands = 3 };
inline constexpr int kSatelliteCount = 4;

// The close glyph every satellite shows at its top right.
struct SatelliteLook {
  std::string CloseGlyph = "x";
  std::string CloseGlyphFont = "Wingdings";
  Color LinkText = 0x000000;
};

// What the four windows share: borderless, white, out of the taskbar, a
// header picture at the top and the close glyph.
class SatelliteForm : public Form {
 public:
  Image imgBackground;
  Label lblClose;

  // lblClose_Click: clears the overlay's box of this satellite (the box's
  // handler writes its show key and hides the window).
  std::function<void()> onClose;
  // After the user has dragged the window: keep it off the table and hand
  // the focus back to the table.
  std::function<void()> onDropped;

  // Lets the user drag the window by its surface: the window system moves it
  // as if its caption were dragged and returns once the button is released.
  void DragAndRefocus();

 protected:
  void CreateFrame(const char* title, int width, int height, int headerWidth, int headerHeight,
                   const SatelliteLook& look);
  // The control's mouse-down drags the window.
  void DragsWindow(MouseHandlers& control);
};

// The info window (157 x 237).
class PotOddsForm : public SatelliteForm {
 public:
  void Build(const SatelliteLook& look);
  // Form_Load: every value label blank.
  void BlankValues();

  // The fixed captions, and the white backdrop under the hand and advice.
  Label lblHandBackdrop, lblHandRankCaption, lblHandRankScale, lblPlayersCaption, lblPositionCaption;
  Label lblWinOddsCaption, lblPotSizeCaption, lblAmt2CallCaption;
  // The section captions, in the scheme's caption colours.
  Label lblChanceHeader, lblPotOddsHeader;
  // The captions the engine rewrites: "Pot odds vs: ..." and the draw-out
  // row's "Drawing Out" / "Top hand on Flop".
  Label lblPotOddsVsCaption, lblDrawOutCaption;
  Label lblHand, lblAdvice, lblHandRank, lblFolded, lblPosition, lblDrawOut, lblPotSize, lblAmt2Call;
  Label lblFavText;
  std::array<Label, 2> lblWinOdds;
  Label lblPotOdds;  // lblPotOdds(0)
  // The caption backdrops, visible in the "Black" scheme only; imgMidBar(2)
  // takes the picture of imgSrcVS(0..2) with the pot-odds comparison.
  std::array<Image, 3> imgMidBar;
  std::array<Image, 3> imgSrcVS;  // parked right of the visible area
};

// The hand-odds chart (157 x 204): rows 0..7 pair .. straight flush.
class ChartForm : public SatelliteForm {
 public:
  void Build(const SatelliteLook& look);
  void BlankValues();

  std::array<Label, 8> lblMe, lblCategory, lblThem;
};

// The draws window (157 x 206).
class OutsForm : public SatelliteForm {
 public:
  void Build(const SatelliteLook& look);
  // ClearIt: every row's count and card list and the total emptied; the
  // captions stay.
  void ClearIt();

  std::array<Label, 8> lblCategory, lblOutCount;
  std::array<PictureBox, 8> picCardList;
  CheckBox chkIgnorePairs;
  Label lblTotalCaption;  // "Total:"
  Label lblOutTot;
  // chkIgnorePairs_Click, with the box's new state.
  std::function<void(bool ticked)> onIgnorePairs;
};

// The top-hands window (47 x 588).
class TopHandsForm : public SatelliteForm {
 public:
  void Build(const SatelliteLook& look);
  // Row numbers "1." .. "25." on picTopCards, nothing cleared first.
  void DrawTopHandNumbers();
  // Clears picTopCards and paints a whole list; the suit glyphs come from
  // the strip (nothing where it is empty).
  void DrawTopHands(const TopHandsDrawing& drawing, const Picture& suitStrip);

  PictureBox picTopCards;
  Label lblYouCaption;  // "You:"
  Label lblMyRank;
};

// The category captions and back colours of the chart's and the draws
// window's rows.
struct CategoryRow {
  const char* Caption;
  Color Back;
};
inline constexpr std::array<CategoryRow, 8> kCategoryRows = {{{"Pair", 0xE0E0E0},
                                                               {"2 Pair", 0xC0C0C0},
                                                               {"Trips", 0x80C0FF},
                                                               {"Str", 0x80FF80},
                                                               {"Flush", 0xFFFF80},
                                                               {"Full H", 0xFF8080},
                                                               {"4Kind", 0xFF80FF},
                                                               {"SFlush", 0x00FFFF}}};

// A colour scheme's share of the satellites.
struct SatelliteScheme {
  // The header pictures imgBackground of the chart, the draws window, the
  // info window and the top-hands window.
  Picture Odds, Outs, PotOdds, TopHands;
  Color CaptionBack = 0, CaptionText = 0;  // the info window's section captions and "You:"
  Color LinkText = 0;                      // the close glyphs
  bool MidBarsShown = false;               // the info window's caption backdrops ("Black" only)
};

// The four windows, created hidden by the overlay's loading and kept until
// the program ends.
struct Satellites {
  ChartForm Chart;
  OutsForm Outs;
  PotOddsForm PotOdds;
  TopHandsForm TopHands;
  // In the follow and show order (SatelliteIndex).
  std::array<Form*, 4> All() { return {&Chart, &Outs, &PotOdds, &TopHands}; }
  std::array<SatelliteForm*, 4> Each() { return {&Chart, &Outs, &PotOdds, &TopHands}; }
  // Creates and loads the four windows, hidden (once).
  void Load(const SatelliteLook& look);
  // Headers, caption colours, close glyphs and the info window's backdrops;
  // imgMidBar(2) without a picture yet takes imgSrcVS(1)'s.
  void ApplyScheme(const SatelliteScheme& scheme);
};

}  // namespace ts
