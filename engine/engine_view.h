#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/cards.h"
#include "engine/table_model.h"

namespace ts {

// Colours are 0x00BBGGRR.
inline constexpr uint32_t kColorBlack = 0x000000;
inline constexpr uint32_t kColorWhite = 0xFFFFFF;
inline constexpr uint32_t kColorRed = 0x0000FF;
inline constexpr uint32_t kColorGreen = 0x00FF00;

// One row of a top-holdings list; lists run 0..26, rows 1..25 used, best
// first. Strength is a win percentage before the flop and a HandScore after it.
struct TopHandEntry {
  CardCode Card1 = 0;
  CardCode Card2 = 0;
  float Strength = 0;
};
using TopHandList = std::array<TopHandEntry, 27>;

// Single-caption controls of the satellite windows that the engine writes.
enum class EngineLabel {
  Position,        // the info window's position: "First" .. "Last"
  PotOddsCaption,  // the info window's "Pot odds vs: ..." caption
  DrawOutCaption,  // the draw-out row's caption: "Top hand on Flop" / "Drawing Out"
  WinOdds,         // win percentage (lblWinOdds(0))
  WinOddsAgainst,  // odds against (lblWinOdds(1))
  DrawOut,         // draw-out percentage
  HandRank,        // hand-rank percentage
  Advice,          // the advice text
  FavText,         // pot-odds verdict (also coloured)
  PotOdds,         // pot odds (lblPotOdds(0))
  MyRank,          // the top-hands window's rank (three lines)
  OutTotal,        // the draws window's total
};

// The hand-odds chart's two columns (lblMe, lblThem), rows
// 0..7 for categories pair .. straight flush.
enum class ChartColumn { Me, Them };
inline constexpr int kChartRows = 8;

// One out card in a draws-window card box, placed by the engine.
struct OutCardGlyph {
  char RankChar = ' ';        // first character of the card text
  uint32_t RankColor = 0;     // SuitColor of its suit
  int RankX = 0, RankY = -1;  // MS Sans Serif 8, not bold
  int SpriteOffset = 0;       // x of the 11 x 10 cell in the suit strip imgSDCH
  int SuitX = 0, SuitY = 10;  // drawn into 10 x 9 there
};

// Everything the engine writes into the data bar and the four satellite
// windows. The forms implement it; tests record the calls. Writing a window
// never shows it.
class EngineView {
 public:
  virtual ~EngineView() = default;

  // Data bar: repaint from the content (also copies the hand text and the
  // advice text to the info window's lblHand and lblAdvice).
  virtual void DrawDataBar(const DataBarContent& bar) = 0;
  // Paints text as the hand text of the data bar without clearing it.
  virtual void DrawHandText(std::string_view text) = 0;

  virtual void SetCaption(EngineLabel label, std::string_view text) = 0;
  virtual void SetForeColor(EngineLabel label, uint32_t color) = 0;
  // The info window's imgMidBar(2) takes the picture of its imgSrcVS(source).
  virtual void SetMidBarPicture(int source) = 0;

  // Chart rows; the engine also reads back what it wrote.
  virtual void SetChartCaption(ChartColumn col, int row, std::string_view text) = 0;
  virtual std::string ChartCaption(ChartColumn col, int row) const = 0;
  virtual void SetChartBackColor(ChartColumn col, int row, uint32_t color) = 0;
  virtual uint32_t ChartBackColor(ChartColumn col, int row) const = 0;
  virtual void SetChartForeColor(ChartColumn col, int row, uint32_t color) = 0;
  virtual void SetChartBold(ChartColumn col, int row, bool bold) = 0;

  // Draws window.
  virtual void ClearOuts() = 0;  // ClearIt
  virtual void SetOutCount(int row, std::string_view text) = 0;  // lblOutCount(row)
  virtual void ClearOutCardList(int row) = 0;                    // picCardList(row).Cls
  virtual void DrawOutCard(int row, const OutCardGlyph& glyph) = 0;

  // Top-hands window (its picTopCards).
  virtual void ClearTopCards() = 0;
  virtual void DrawTopHandNumbers() = 0;
  virtual void DrawTopHands(const TopHandList& list) = 0;
};

// Colour of a suit letter: "S" black, "H" red, "D" red or (four-colour) blue
// 0xFF0000, "C" black or (four-colour) green 0x00B400; anything else black.
uint32_t SuitColor(std::string_view suit, bool fourColor);
// x of a suit's glyph in the suit strip: "S" 0, "D" 11 (44), "C" 22 (55),
// "H" 33; anything else 0. Four-colour offsets in brackets.
int SuitSpriteOffset(std::string_view suit, bool fourColor);

}  // namespace ts
