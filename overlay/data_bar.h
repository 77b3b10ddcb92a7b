#pragma once
// The data bar's drawing without the window system: what the prompt pages and
// the seated display print, in which font and colour and where, the needle's
// twelve positions, and where room 69's bar goes. Everything is painted
// through DataBarCanvas; the overlay's picture box implements it on Windows
// (overlay/data_bar_win.cpp) and the tests record the calls.
//
// Coordinates are pixels within the 240 x 44 bar, x to the right, y down.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/table_model.h"
#include "overlay/overlay_state.h"
#include "overlay/startup.h"

namespace ts {

inline constexpr int kDataBarWidth = 240;
inline constexpr int kDataBarHeight = 44;
// One suit symbol of the suit strip imgSDCH (66 x 10, six cells side by side).
inline constexpr int kSuitCellWidth = 11;
inline constexpr int kSuitCellHeight = 10;

struct BarFont {
  std::string Name;
  float Size = 8;
  bool Bold = false;
  bool operator==(const BarFont&) const = default;
};

// The fonts of the bar; the two large ones shrink on screens above 96 DPI so
// that the texts keep their pixel size.
BarFont HeadlineFont(int16_t screenDpi);  // advice and the prompt headlines
BarFont WinOddsFont(int16_t screenDpi);
BarFont LineFont();     // hand text and the prompts' second lines
BarFont VersionFont();  // the start page's version
BarFont CardFont();     // the hole cards' rank letters

// The two background pictures of the bar, one of each per colour scheme.
enum class BarPicture { kSplash, kDataBar };

class DataBarCanvas {
 public:
  virtual ~DataBarCanvas() = default;
  // Paints the current scheme's picture and keeps it as the background.
  virtual void SetBackground(BarPicture picture) = 0;
  // Clears to the background picture.
  virtual void Clear() = 0;
  // Text at (x, y), its top-left corner, without a background.
  virtual void Print(int x, int y, std::string_view text, const BarFont& font, uint32_t color) = 0;
  // The printed width of text in pixels, rounded.
  virtual int TextWidth(std::string_view text, const BarFont& font) = 0;
  virtual void Line(int x1, int y1, int x2, int y2, uint32_t color) = 0;
  // A box from corner to corner, both corners included.
  virtual void Box(int x1, int y1, int x2, int y2, uint32_t color) = 0;
  // Copies the 11 x 10 suit cell at spriteX of the suit strip to (x, y).
  virtual void CopySuit(int spriteX, int x, int y) = 0;
};

// What painting the seated display reads besides the bar's content.
struct DataBarLook {
  SchemeColorSet Colors;
  int16_t ScreenDpi = 96;
  bool FourColor = false;  // chk4Color ticked
  int16_t HandStage = 0;
  float HandRankPct = 0;
  char DecimalSeparator = '.';
  bool operator==(const DataBarLook&) const = default;
};

// --- The needle ------------------------------------------------------------

struct BarSegment {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool operator==(const BarSegment&) const = default;
};
// One needle position: two one-pixel lines side by side, or at the three
// end positions (flat left, upright, flat right) one box two pixels thick.
struct NeedleShape {
  bool IsBox = false;
  BarSegment First;   // the box, or the first line
  BarSegment Second;  // the second line (unused for a box)
  bool operator==(const NeedleShape&) const = default;
};
// The position for a gauge: none for exactly -2 (no advice), above 2 or not
// a number; below -0.75 lies flat to the left, 1.67 to 2 flat to the right.
std::optional<NeedleShape> NeedleFor(double gauge);

// --- The seated display ----------------------------------------------------

void DrawAdviceText(DataBarCanvas& c, std::string_view text, const DataBarLook& look);
void DrawHandText(DataBarCanvas& c, std::string_view text, const DataBarLook& look);
void DrawWinOddsText(DataBarCanvas& c, std::string_view text, const DataBarLook& look);
// Both cards, or nothing when either is "??" or empty.
void DrawHoleCards(DataBarCanvas& c, std::string_view card1, std::string_view card2, bool fourColor);
void DrawAdviceNeedle(DataBarCanvas& c, double gauge, uint32_t needleColor);
// The hand line: before the flop "Hand Rank: " and the rank with "%",
// otherwise the content's hand text.
std::string HandLineText(const DataBarContent& bar, const DataBarLook& look);
// Clears to the background and paints hand line, advice, cards, needle and
// win odds.
void DrawDataBar(DataBarCanvas& c, const DataBarContent& bar, const DataBarLook& look);

// --- The prompt pages ------------------------------------------------------

enum class PromptPage {
  kNothing,  // a state without a page: the bar is left as it is
  kError,    // a reading pause: "Error" and the status text
  kStart,    // state 1: the program's name, its version, the click prompt
  kSeat,     // state 5: the seat question
  kSeated,   // state 6: only the seated background
};
PromptPage PromptPageFor(bool readingPaused, OverlayPhase phase);

struct PromptTexts {
  std::string AppTitle;     // "Tablesage"
  std::string VersionText;  // "ver 1.2.3"
  std::string StatusText;   // the status label's caption, for the error page
};
// "ver " and the major, minor and revision of a six-digit version ("010203"
// gives "ver 1.2.3"); "ver " alone when the text is not six digits.
std::string PromptVersionText(std::string_view sixDigits);

void DrawPromptPage(DataBarCanvas& c, PromptPage page, const PromptTexts& texts, const DataBarLook& look);

// --- Room 69's bar ---------------------------------------------------------

// What placing room 69's bar reads.
struct BarPlacementFacts {
  bool HasTable = false;
  int16_t RoomId = 0;
  int32_t FirstBoardCardX = 0, FirstBoardCardY = 0;  // CardPos(0, 1)
  bool FullSizeTable = true;
  int32_t TableClientX = 0, TableClientY = 0;      // screen position of the table's client origin
  int32_t OverlayClientX = 0, OverlayClientY = 0;  // and of the overlay's
  std::string StatusText;                          // the status label's caption
};
struct BarPoint {
  int32_t X = 0, Y = 0;
  bool operator==(const BarPoint&) const = default;
};
// Where room 69's bar belongs in overlay pixels: under the first board card,
// or parked at x kParkedLeft while the client shows something else. Nothing for
// any other room or without a table.
std::optional<BarPoint> Room69BarPoint(const BarPlacementFacts& f);

}  // namespace ts
