/*
 * Turns the bar's content, its look and the prompt state into calls on an abstract DataBarCanvas,
 * so the same layout can paint a Windows picture box or a recorder. DrawDataBar clears, then
 * paints the hand line, advice, hole cards, needle and win odds in that order. DrawPromptPage
 * picks the splash or data-bar background by page before printing. The needle maps a gauge to one
 * of twelve fixed shapes through an ordered threshold table, and Room69BarPoint converts the first
 * board card's table position into overlay pixels.
 */
#include "overlay/data_bar.h"

#include <cmath>

#include "engine/engine_view.h"
#include "engine/top_holdings.h"
#include "overlay/parked.h"
#include "platform/like.h"
#include "platform/text1252.h"
#include "reading/core/room_ids.h"

namespace ts {
namespace {

// The needle's twelve positions, from flat left (fold) over upright (between
// check and bet) to flat right (raise). A gauge below `below` takes the
// position; the last one also takes exactly 2.
struct NeedleBand {
  double below;
  NeedleShape shape;
};
constexpr NeedleShape Bar(int x1, int y1, int x2, int y2) { return {true, {x1, y1, x2, y2}, {}}; }
constexpr NeedleShape Pair(BarSegment a, BarSegment b) { return {false, a, b}; }

// The bands must stay in rising order of `below`. NeedleFor takes the first band whose limit
// exceeds the gauge, so a gauge of 0.2 passes 0.16 and lands on the 0.32 band.
constexpr std::array<NeedleBand, 12> kNeedleBands{{
    {-0.75, Bar(151, 41, 176, 42)},
    {-0.5, Pair({151, 35, 176, 38}, {151, 34, 176, 37})},
    {-0.25, Pair({154, 26, 176, 33}, {154, 25, 176, 32})},
    {0, Pair({160, 17, 178, 29}, {160, 16, 179, 29})},
    {0.16, Pair({168, 10, 182, 25}, {168, 9, 183, 24})},
    {0.32, Pair({181, 2, 189, 22}, {182, 2, 190, 22})},
    {0.5, Bar(195, 1, 196, 21)},
    {0.75, Pair({201, 21, 207, 2}, {202, 21, 208, 2})},
    {1, Pair({206, 23, 217, 6}, {207, 23, 218, 6})},
    {1.33, Pair({211, 27, 226, 13}, {212, 27, 227, 13})},
    {1.67, Pair({214, 32, 234, 24}, {215, 32, 235, 24})},
    {2, Bar(215, 41, 238, 42)},
}};

// Where the two hole cards print their rank letter and copy their suit.
struct CardPlace {
  int rankX, rankY, suitX, suitY;
};
constexpr CardPlace kCardPlaces[2] = {{5, 27, 13, 29}, {30, 29, 39, 31}};

constexpr int kAdviceX = 3, kAdviceY = 1;
constexpr int kHandX = 57, kHandY = 28;
// The win odds are centred in the 33 pixels from x 179 when they fit.
constexpr int kOddsX = 179, kOddsY = 28, kOddsField = 33;

bool NoCard(std::string_view c) { return c.empty() || c == "??"; }

}  // namespace

// Above 96 DPI the headline drops from 12 to 10 points and the win odds from 10 to 8.
BarFont HeadlineFont(int16_t screenDpi) { return {"Times New Roman", screenDpi > 96 ? 10.0f : 12.0f, true}; }
BarFont WinOddsFont(int16_t screenDpi) { return {"MS Sans Serif", screenDpi > 96 ? 8.0f : 10.0f, true}; }
BarFont LineFont() { return {"MS Sans Serif", 8, false}; }
BarFont VersionFont() { return {"Small Fonts", 6, false}; }
BarFont CardFont() { return {"MS Sans Serif", 8, true}; }

std::optional<NeedleShape> NeedleFor(double gauge) {
  // Exactly kNoGauge draws no needle. It is tested before the bands, which would otherwise give it
  // a shape.
  if (gauge == kNoGauge) return std::nullopt;
  for (const NeedleBand& b : kNeedleBands)
    if (gauge < b.below) return b.shape;
  // Exactly 2 is not below any limit but still gets the flat-right shape. Values above 2 and NaN
  // fail every comparison and get no needle.
  if (gauge == kNeedleBands.back().below) return kNeedleBands.back().shape;
  return std::nullopt;  // above 2, or not a number
}

void DrawAdviceText(DataBarCanvas& c, std::string_view text, const DataBarLook& look) {
  c.Print(kAdviceX, kAdviceY, text, HeadlineFont(look.ScreenDpi), look.Colors.AdviceText);
}

void DrawHandText(DataBarCanvas& c, std::string_view text, const DataBarLook& look) {
  c.Print(kHandX, kHandY, text, LineFont(), look.Colors.HandText);
}

void DrawWinOddsText(DataBarCanvas& c, std::string_view text, const DataBarLook& look) {
  const BarFont font = WinOddsFont(look.ScreenDpi);
  const int w = c.TextWidth(text, font);
  // A half pixel rounds to even, as a coordinate of the picture box does.
  const int x = w < kOddsField + 1 ? static_cast<int>(std::nearbyint((kOddsField - w) / 2.0)) + kOddsX : kOddsX;
  c.Print(x, kOddsY, text, font, look.Colors.WinOddsText);
}

void DrawHoleCards(DataBarCanvas& c, std::string_view card1, std::string_view card2, bool fourColor) {
  if (NoCard(card1) || NoCard(card2)) return;
  const std::string_view cards[2] = {card1, card2};
  for (int i = 0; i < 2; ++i) {
    const std::string_view card = cards[i];
    // The card is non-empty here. Its first character prints as the rank, and its last character
    // picks both the colour and the suit sprite.
    const std::string_view suit = card.substr(card.size() - 1);
    const CardPlace& p = kCardPlaces[i];
    c.Print(p.rankX, p.rankY, card.substr(0, 1), CardFont(), SuitColor(suit, fourColor));
    c.CopySuit(SuitSpriteOffset(suit, fourColor), p.suitX, p.suitY);
  }
}

void DrawAdviceNeedle(DataBarCanvas& c, double gauge, uint32_t needleColor) {
  const std::optional<NeedleShape> n = NeedleFor(gauge);
  if (!n) return;
  // A box shape uses only First. A line pair draws both segments, one pixel apart.
  if (n->IsBox) {
    c.Box(n->First.X1, n->First.Y1, n->First.X2, n->First.Y2, needleColor);
    return;
  }
  for (const BarSegment& s : {n->First, n->Second}) c.Line(s.X1, s.Y1, s.X2, s.Y2, needleColor);
}

std::string HandLineText(const DataBarContent& bar, const DataBarLook& look) {
  // At HandStage 1 the content's hand text is replaced by the rank percentage, written with the
  // look's decimal separator.
  if (look.HandStage == 1) return "Hand Rank: " + HandRankPercentText(look.HandRankPct, look.DecimalSeparator) + "%";
  return bar.HandText;
}

void DrawDataBar(DataBarCanvas& c, const DataBarContent& bar, const DataBarLook& look) {
  c.Clear();
  DrawHandText(c, HandLineText(bar, look), look);
  DrawAdviceText(c, bar.AdviceText, look);
  DrawHoleCards(c, bar.Card1Text, bar.Card2Text, look.FourColor);
  DrawAdviceNeedle(c, bar.AdviceGauge, look.Colors.Needle);
  DrawWinOddsText(c, bar.WinOddsText, look);
}

PromptPage PromptPageFor(bool readingPaused, OverlayPhase phase) {
  // A reading pause overrides every phase and shows the error page.
  if (readingPaused) return PromptPage::kError;
  switch (phase) {
    case OverlayPhase::WaitingForUser: return PromptPage::kStart;
    case OverlayPhase::SeatSelection: return PromptPage::kSeat;
    case OverlayPhase::Reading: return PromptPage::kSeated;
    default: return PromptPage::kNothing;
  }
}

std::string PromptVersionText(std::string_view six) {
  std::string text = "ver ";
  // Each digit pair becomes a number without its leading zero, so "120304" gives "ver 12.3.4".
  if (six.size() != 6) return text;
  for (char ch : six)
    if (ch < '0' || ch > '9') return text;
  for (size_t i = 0; i < 6; i += 2) {
    if (i) text += '.';
    text += std::to_string((six[i] - '0') * 10 + (six[i + 1] - '0'));
  }
  return text;
}

void DrawPromptPage(DataBarCanvas& c, PromptPage page, const PromptTexts& texts, const DataBarLook& look) {
  if (page == PromptPage::kNothing) return;
  const BarFont head = HeadlineFont(look.ScreenDpi);
  const uint32_t headColor = look.Colors.AdviceText, lineColor = look.Colors.HandText;
  // The seated page only swaps in the data-bar background and clears; DrawDataBar paints the
  // seated texts.
  if (page == PromptPage::kSeated) {
    c.SetBackground(BarPicture::kDataBar);
    c.Clear();
    return;
  }
  // Every other page clears to the splash picture before printing. kNothing has already returned,
  // so in that case the bar keeps what it shows.
  c.SetBackground(BarPicture::kSplash);
  c.Clear();
  switch (page) {
    case PromptPage::kError:
      c.Print(3, 1, "Error", head, headColor);
      c.Print(4, 24, texts.StatusText, LineFont(), lineColor);
      break;
    case PromptPage::kStart:
      c.Print(3, 1, "\"" + texts.AppTitle + "\"", head, headColor);
      c.Print(140, 6, texts.VersionText, VersionFont(), lineColor);
      c.Print(4, 24, "Once you are seated, click here", LineFont(), lineColor);
      break;
    case PromptPage::kSeat:
      c.Print(3, 1, "Where are you Sitting?", head, headColor);
      c.Print(3, 26, "Please click the button over your seat.", LineFont(), lineColor);
      break;
    default: break;
  }
}

std::optional<BarPoint> Room69BarPoint(const BarPlacementFacts& f) {
  if (!f.HasTable || f.RoomId != kRoomBodogPoker) return std::nullopt;
  BarPoint p{f.FirstBoardCardX, f.FirstBoardCardY};
  // On a table that is not full size, a board card at (300, 200), with the table's client origin
  // 10 right and 20 below the overlay's, gives x 300 - 109 + 5 + 10 = 206 and y 200 + 41 + 20 =
  // 261.
  if (!f.FullSizeTable) p.X -= 109;
  p.X += 5;
  p.Y += 41;
  p.X += f.TableClientX - f.OverlayClientX;
  p.Y += f.TableClientY - f.OverlayClientY;
  const std::string status = UCase(f.StatusText);
  // The status is compared case-insensitively. When it matches, only x moves to kParkedLeft; y
  // keeps its computed value.
  if (Like(status, "(PAUSING UNTIL *") || status == "USER PROMPT") p.X = kParkedLeft;
  return p;
}

}  // namespace ts
