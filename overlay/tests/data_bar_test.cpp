// The data bar's drawing through a recording canvas: needle positions, text
// places, fonts and colours, the cards and the prompt pages.
#include "overlay/data_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/engine_view.h"

namespace ts {
namespace {

// Call holds one recorded canvas call. Only the fields that matter for its kind are filled; the
// rest keep their defaults. For kSuit, x2 holds the sprite's x in the suit strip.
struct Call {
  enum Kind { kBackground, kClear, kPrint, kLine, kBox, kSuit } kind;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text{};
  BarFont font{};
  uint32_t color = 0;
  BarPicture picture = BarPicture::kSplash;
};

// Records every call; a text is as wide as its characters times `charWidth`.
class RecordingCanvas : public DataBarCanvas {
 public:
  // A fixed width per character lets each test choose a text's width exactly, and so where a
  // centred text lands.
  int charWidth = 7;
  std::vector<Call> calls;

  void SetBackground(BarPicture p) override { calls.push_back({.kind = Call::kBackground, .picture = p}); }
  void Clear() override { calls.push_back({.kind = Call::kClear}); }
  void Print(int x, int y, std::string_view text, const BarFont& font, uint32_t color) override {
    calls.push_back({.kind = Call::kPrint, .x1 = x, .y1 = y, .text = std::string(text), .font = font, .color = color});
  }
  int TextWidth(std::string_view text, const BarFont&) override { return static_cast<int>(text.size()) * charWidth; }
  void Line(int x1, int y1, int x2, int y2, uint32_t color) override {
    calls.push_back({.kind = Call::kLine, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .color = color});
  }
  void Box(int x1, int y1, int x2, int y2, uint32_t color) override {
    calls.push_back({.kind = Call::kBox, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .color = color});
  }
  void CopySuit(int spriteX, int x, int y) override {
    calls.push_back({.kind = Call::kSuit, .x1 = x, .y1 = y, .x2 = spriteX});
  }

  // Returns the calls of one kind, in the order they were made.
  std::vector<Call> Of(Call::Kind k) const {
    std::vector<Call> out;
    for (const Call& c : calls)
      if (c.kind == k) out.push_back(c);
    return out;
  }
  // Returns the first print of exactly this text, or nullptr when there is none.
  const Call* PrintOf(const std::string& text) const {
    for (const Call& c : calls)
      if (c.kind == Call::kPrint && c.text == text) return &c;
    return nullptr;
  }
};

// Builds a look with the default fields plus the colours of the first scheme.
DataBarLook OrangeLook() {
  DataBarLook look;
  look.Colors = SchemeColors()[0];
  return look;
}

// The bar's colours put red in the low byte, as the red heart's 0x0000FF in HoleCards also shows.
constexpr uint32_t kNeedleRed = 0x0000FF;

// Bands tested: below -0.75 draws a flat box to the left, and -2.5 still draws one. Exactly -2
// means no advice and draws nothing. From 0.32 up to just under 0.5 draws an upright box. From
// 1.67 to 2 inclusive draws a flat box to the right. Above 2 draws nothing. Only the first
// segment's coordinates are compared.
TEST(AdviceNeedle, GaugeSelectsItsBand) {
  struct Case {
    double gauge;
    bool drawn;
    bool box;
    BarSegment first;
  } cases[] = {
      {-0.75, true, false, {151, 35, 176, 38}},   // the second band's lower edge
      {-0.7501, true, true, {151, 41, 176, 42}},  // just below: flat to the left
      {-2.5, true, true, {151, 41, 176, 42}},
      {-2, false, false, {}},  // no advice: no needle
      {-0.25, true, false, {160, 17, 178, 29}},
      {0, true, false, {168, 10, 182, 25}},
      {0.16, true, false, {181, 2, 189, 22}},
      {0.32, true, true, {195, 1, 196, 21}},  // upright
      {0.4999, true, true, {195, 1, 196, 21}},
      {0.5, true, false, {201, 21, 207, 2}},
      {1.33, true, false, {214, 32, 234, 24}},
      {1.67, true, true, {215, 41, 238, 42}},
      {2, true, true, {215, 41, 238, 42}},  // the top end still draws
      {2.01, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gauge);
    RecordingCanvas canvas;
    DrawAdviceNeedle(canvas, c.gauge, kNeedleRed);
    // No needle means no canvas call at all, not even a clear.
    if (!c.drawn) {
      EXPECT_TRUE(canvas.calls.empty());
      continue;
    }
    // A box position draws one box; every other position draws two lines.
    if (c.box) {
      ASSERT_EQ(canvas.calls.size(), 1u);
      EXPECT_EQ(canvas.calls[0].kind, Call::kBox);
    } else {
      ASSERT_EQ(canvas.calls.size(), 2u);
      EXPECT_EQ(canvas.calls[0].kind, Call::kLine);
      EXPECT_EQ(canvas.calls[1].kind, Call::kLine);
    }
    const Call& first = canvas.calls[0];
    EXPECT_EQ((BarSegment{first.x1, first.y1, first.x2, first.y2}), c.first);
    for (const Call& k : canvas.calls) EXPECT_EQ(k.color, kNeedleRed);
  }
}

// The gauge steps from -1 to 2 in hundredths. `seen` gains a shape only when it differs from the
// previous one, so the count of 12 counts changes along the rising gauge. A shape that came back
// after another would be counted twice.
TEST(AdviceNeedle, TwelvePositionsTwoLinesSideBySide) {
  // Every gauge from -1 to 2 lands on one of twelve positions; the two
  // lines of a position lie at most a pixel apart at either end.
  std::vector<NeedleShape> seen;
  for (int i = -100; i <= 200; ++i) {
    const auto n = NeedleFor(i / 100.0);
    ASSERT_TRUE(n.has_value()) << i;
    if (seen.empty() || !(seen.back() == *n)) seen.push_back(*n);
    if (!n->IsBox) {
      const BarSegment& a = n->First;
      const BarSegment& b = n->Second;
      for (int d : {a.X1 - b.X1, a.Y1 - b.Y1, a.X2 - b.X2, a.Y2 - b.Y2}) EXPECT_LE(std::abs(d), 1) << i;
      // The two lines must differ, so the needle is drawn two pixels wide rather than as one line
      // drawn twice.
      EXPECT_FALSE(a == b) << i;
    }
  }
  EXPECT_EQ(seen.size(), 12u);
  EXPECT_FALSE(NeedleFor(std::nan("")).has_value());
}

// The win-odds field starts at x 179 and is 33 pixels wide. A narrower text is centred in it; a
// text as wide as the field or wider starts at 179.
TEST(WinOddsText, NarrowTextCentredWideTextAtItsField) {
  DataBarLook look = OrangeLook();
  RecordingCanvas narrow;
  narrow.charWidth = 7;  // "7%": 14 pixels
  DrawWinOddsText(narrow, "7%", look);
  const Call* p = narrow.PrintOf("7%");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->x1, 179 + 10);  // (33 - 14) / 2 = 9.5 rounds to even
  EXPECT_EQ(p->y1, 28);
  EXPECT_EQ(p->font, (BarFont{"MS Sans Serif", 10, true}));
  EXPECT_EQ(p->color, look.Colors.WinOddsText);

  RecordingCanvas wide;
  wide.charWidth = 10;  // 40 pixels
  DrawWinOddsText(wide, "100%", look);
  ASSERT_NE(wide.PrintOf("100%"), nullptr);
  EXPECT_EQ(wide.PrintOf("100%")->x1, 179);

  RecordingCanvas fits;
  fits.charWidth = 11;  // 33 pixels: no room left either side
  DrawWinOddsText(fits, "57%", look);
  EXPECT_EQ(fits.PrintOf("57%")->x1, 179);

  // At 120 DPI the win-odds font is expected at size 8 instead of 10.
  look.ScreenDpi = 120;
  RecordingCanvas large;
  DrawWinOddsText(large, "7%", look);
  EXPECT_EQ(large.PrintOf("7%")->font.Size, 8);
}

// Only diamonds change between the decks. In the four-colour deck, the ten of diamonds turns from
// red to blue and its suit comes from strip x 44 instead of 11. For each card, the rank is printed
// first and the suit is then copied to its right. The second card sits 25 pixels right of the
// first and 2 pixels lower.
TEST(HoleCards, RankInSuitColourAndSuitFromTheStrip) {
  struct Case {
    bool fourColor;
    uint32_t tenColor;
    int diamondOffset;
  } cases[] = {{false, 0x0000FF, 11}, {true, 0xFF0000, 44}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fourColor);
    RecordingCanvas canvas;
    DrawHoleCards(canvas, "KH", "TD", c.fourColor);
    const auto prints = canvas.Of(Call::kPrint);
    const auto suits = canvas.Of(Call::kSuit);
    ASSERT_EQ(prints.size(), 2u);
    ASSERT_EQ(suits.size(), 2u);
    EXPECT_EQ(prints[0].text, "K");
    EXPECT_EQ((std::pair{prints[0].x1, prints[0].y1}), (std::pair{5, 27}));
    EXPECT_EQ(prints[0].color, 0x0000FFu);  // red heart in both decks
    EXPECT_EQ(prints[0].font, (BarFont{"MS Sans Serif", 8, true}));
    EXPECT_EQ((std::tuple{suits[0].x1, suits[0].y1, suits[0].x2}), (std::tuple{13, 29, 33}));
    EXPECT_EQ(prints[1].text, "T");
    EXPECT_EQ((std::pair{prints[1].x1, prints[1].y1}), (std::pair{30, 29}));
    EXPECT_EQ(prints[1].color, c.tenColor);
    EXPECT_EQ((std::tuple{suits[1].x1, suits[1].y1, suits[1].x2}), (std::tuple{39, 31, c.diamondOffset}));
    // The colours and cells are the engine's, used by the draws window too.
    EXPECT_EQ(prints[1].color, SuitColor("D", c.fourColor));
  }
}

TEST(HoleCards, AMissingCardPaintsNoCard) {
  for (auto [a, b] : {std::pair{"AS", "??"}, std::pair{"??", "AS"}, std::pair{"", "KD"}, std::pair{"QC", ""}}) {
    RecordingCanvas canvas;
    DrawHoleCards(canvas, a, b, false);
    EXPECT_TRUE(canvas.calls.empty()) << a << " " << b;
  }
}

TEST(SeatedDisplay, PaintsEveryPartFromTheContent) {
  DataBarContent bar;
  bar.Card1Text = "AS";
  bar.Card2Text = "??";
  bar.HandText = "Pair of Aces";
  bar.AdviceText = "Raise";
  bar.AdviceGauge = 1.8;
  bar.WinOddsText = "57%";
  DataBarLook look = OrangeLook();
  look.HandStage = 2;
  RecordingCanvas canvas;
  DrawDataBar(canvas, bar, look);
  ASSERT_FALSE(canvas.calls.empty());
  EXPECT_EQ(canvas.calls[0].kind, Call::kClear);  // clears, keeping the background
  EXPECT_TRUE(canvas.Of(Call::kBackground).empty());
  const Call* hand = canvas.PrintOf("Pair of Aces");
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ((std::pair{hand->x1, hand->y1}), (std::pair{57, 28}));
  EXPECT_EQ(hand->font, (BarFont{"MS Sans Serif", 8, false}));
  EXPECT_EQ(hand->color, look.Colors.HandText);
  const Call* advice = canvas.PrintOf("Raise");
  ASSERT_NE(advice, nullptr);
  EXPECT_EQ((std::pair{advice->x1, advice->y1}), (std::pair{3, 1}));
  EXPECT_EQ(advice->font, (BarFont{"Times New Roman", 12, true}));
  EXPECT_EQ(advice->color, look.Colors.AdviceText);
  EXPECT_NE(canvas.PrintOf("57%"), nullptr);
  EXPECT_TRUE(canvas.Of(Call::kSuit).empty());  // "AS" with "??": no cards
  ASSERT_EQ(canvas.Of(Call::kBox).size(), 1u);   // 1.8: flat to the right
  EXPECT_EQ(canvas.Of(Call::kBox)[0].color, look.Colors.Needle);

  look.ScreenDpi = 120;
  RecordingCanvas large;
  DrawDataBar(large, bar, look);
  // At 120 DPI the advice font drops from size 12 to 10.
  EXPECT_EQ(large.PrintOf("Raise")->font.Size, 10);
}

// At hand stage 1 the hand line shows the hand rank, using the look's decimal separator, instead
// of the hand text. At stage 3 the hand text shows again.
TEST(SeatedDisplay, BeforeTheFlopTheHandLineShowsTheRank) {
  DataBarContent bar;
  bar.HandText = "Ace King suited";
  DataBarLook look = OrangeLook();
  look.HandStage = 1;
  look.HandRankPct = 87.5f;
  EXPECT_EQ(HandLineText(bar, look), "Hand Rank: 87.5%");
  look.DecimalSeparator = ',';
  EXPECT_EQ(HandLineText(bar, look), "Hand Rank: 87,5%");
  look.HandStage = 3;
  EXPECT_EQ(HandLineText(bar, look), "Ace King suited");
}

// ReadingPaused takes precedence over every phase, None included.
TEST(PromptPages, PageByStateAndPause) {
  EXPECT_EQ(PromptPageFor(false, OverlayPhase::WaitingForUser), PromptPage::kStart);
  EXPECT_EQ(PromptPageFor(false, OverlayPhase::SeatSelection), PromptPage::kSeat);
  EXPECT_EQ(PromptPageFor(false, OverlayPhase::Reading), PromptPage::kSeated);
  EXPECT_EQ(PromptPageFor(false, OverlayPhase::None), PromptPage::kNothing);
  EXPECT_EQ(PromptPageFor(true, OverlayPhase::Reading), PromptPage::kError);  // a pause replaces the seated display
  EXPECT_EQ(PromptPageFor(true, OverlayPhase::None), PromptPage::kError);
}

// Every text page first sets the splash background and clears, then prints its lines in the order
// listed. The start page wraps the title in double quotes and prints the version at 140,6. The
// seated page only sets the data-bar background and clears. kNothing makes no call at all.
TEST(PromptPages, LinesFontsAndBackgrounds) {
  const PromptTexts texts{"Tablesage", "ver 2.1.13", "Game window covered"};
  const DataBarLook look = OrangeLook();
  struct Line {
    int x, y;
    std::string text;
    BarFont font;
    uint32_t color;
  };
  const BarFont head{"Times New Roman", 12, true}, line{"MS Sans Serif", 8, false};
  struct Case {
    PromptPage page;
    std::vector<Line> lines;
  } cases[] = {
      {PromptPage::kError,
       {{3, 1, "Error", head, look.Colors.AdviceText}, {4, 24, "Game window covered", line, look.Colors.HandText}}},
      {PromptPage::kStart,
       {{3, 1, "\"Tablesage\"", head, look.Colors.AdviceText},
        {140, 6, "ver 2.1.13", BarFont{"Small Fonts", 6, false}, look.Colors.HandText},
        {4, 24, "Once you are seated, click here", line, look.Colors.HandText}}},
      {PromptPage::kSeat,
       {{3, 1, "Where are you Sitting?", head, look.Colors.AdviceText},
        {3, 26, "Please click the button over your seat.", line, look.Colors.HandText}}},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    DrawPromptPage(canvas, c.page, texts, look);
    ASSERT_GE(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[0].kind, Call::kBackground);
    EXPECT_EQ(canvas.calls[0].picture, BarPicture::kSplash);
    EXPECT_EQ(canvas.calls[1].kind, Call::kClear);
    const auto prints = canvas.Of(Call::kPrint);
    ASSERT_EQ(prints.size(), c.lines.size());
    for (size_t i = 0; i < prints.size(); ++i) {
      EXPECT_EQ((std::pair{prints[i].x1, prints[i].y1}), (std::pair{c.lines[i].x, c.lines[i].y}));
      EXPECT_EQ(prints[i].text, c.lines[i].text);
      EXPECT_EQ(prints[i].font, c.lines[i].font);
      EXPECT_EQ(prints[i].color, c.lines[i].color);
    }
  }
  RecordingCanvas seated;
  DrawPromptPage(seated, PromptPage::kSeated, texts, look);
  ASSERT_EQ(seated.calls.size(), 2u);
  EXPECT_EQ(seated.calls[0].picture, BarPicture::kDataBar);
  EXPECT_EQ(seated.calls[1].kind, Call::kClear);
  RecordingCanvas nothing;
  DrawPromptPage(nothing, PromptPage::kNothing, texts, look);
  EXPECT_TRUE(nothing.calls.empty());
}

// Six digits are read as three two-digit fields with their leading zeros dropped, so "020113"
// becomes 2.1.13. A wrong length or a non-digit leaves just "ver ".
TEST(PromptPages, VersionText) {
  EXPECT_EQ(PromptVersionText("020113"), "ver 2.1.13");
  EXPECT_EQ(PromptVersionText("000000"), "ver 0.0.0");
  EXPECT_EQ(PromptVersionText("2113"), "ver ");
  EXPECT_EQ(PromptVersionText("02a113"), "ver ");
}

// With a full-size table, the point is the first board card plus 5, 41 and the table's client
// offset from the overlay. The 8 and 30 match 108 − 100 and 150 − 120.
TEST(Room69Bar, UnderTheFirstBoardCardOrParked) {
  BarPlacementFacts f;
  f.HasTable = true;
  f.RoomId = 69;
  f.FirstBoardCardX = 300;
  f.FirstBoardCardY = 200;
  f.TableClientX = 108;
  f.TableClientY = 150;
  f.OverlayClientX = 100;
  f.OverlayClientY = 120;
  EXPECT_EQ(Room69BarPoint(f), (BarPoint{300 + 5 + 8, 200 + 41 + 30}));
  f.FullSizeTable = false;
  // A table that is not full size shifts X left by 109; Y stays at 271.
  EXPECT_EQ(Room69BarPoint(f), (BarPoint{300 - 109 + 5 + 8, 271}));
  // A user prompt or a pause parks the bar at X 10000, keeping Y.
  for (const char* status : {"User prompt", "(Pausing until next hand)"}) {
    f.StatusText = status;
    ASSERT_TRUE(Room69BarPoint(f).has_value());
    EXPECT_EQ(Room69BarPoint(f)->X, 10000) << status;
    EXPECT_EQ(Room69BarPoint(f)->Y, 271) << status;
  }
  // Any other status text, such as this one, places the bar normally.
  f.StatusText = "Game window covered";
  EXPECT_NE(Room69BarPoint(f)->X, 10000);
  // Rooms other than 69, and a missing table, give no point at all.
  f.RoomId = 8;
  EXPECT_FALSE(Room69BarPoint(f).has_value());
  f.RoomId = 69;
  f.HasTable = false;
  EXPECT_FALSE(Room69BarPoint(f).has_value());
}

}  // namespace
}  // namespace ts
