/*
 * Finds the outs, the unseen cards that would lift the player's made hand. A card counts when it
 * beats the current hand and also what the board alone would make with it. CountOuts lists the
 * outs for each chart row and draws them, and MadeHandKey supplies the comparison.
 */
#include "engine/outs.h"

#include <string>
#include <vector>

#include "engine/hand.h"
#include "engine/score_hand.h"

namespace ts {

// Keys compare as plain numbers, so only the category, plus the ranks kept for these categories,
// can make an improvement. A pair of kings turning into a pair of aces keeps the same key and is
// not an out.
int32_t MadeHandKey(int32_t score) {
  const uint32_t s = static_cast<uint32_t>(score) & 0xFFFFFFu;
  switch (ScoreCategory(score)) {
    case HandCategory::TwoPair:
    case HandCategory::FullHouse:
      return static_cast<int32_t>(s & 0xFFF000u);  // both ranks
    case HandCategory::Straight:
    case HandCategory::Flush:
    case HandCategory::StraightFlush:
      return static_cast<int32_t>(s & 0xFF0000u);  // top rank
    default:
      return static_cast<int32_t>(s & 0xF00000u);  // the category alone
  }
}

namespace {
}  // namespace

void CountOuts(EngineContext& ctx) {
  TableModel& m = ctx.Model;
  EngineView& v = ctx.View;
  m.OutsTotal = 0;
  v.ClearOuts();

  HandCards mine, board;
  int n = 0, b = 0;
  for (int i = 1; i <= 2; ++i)
    if (m.HoleCards[i] > 0) mine.Cards[++n].Card = m.HoleCards[i];
  for (int i = 1; i <= 5; ++i) {
    if (m.BoardCards[i] > 0) {
      if (n < 7) mine.Cards[++n].Card = m.BoardCards[i];
      board.Cards[++b].Card = m.BoardCards[i];
    }
  }
  // An out needs room for one more card and a street still to come. No cards, a full seven, or a
  // stage outside 1..3 gives -1 and leaves the window cleared.
  if (n < 1 || n > 6 || m.HandStage < 1 || m.HandStage > 3) {
    m.OutsTotal = -1;
    return;
  }
  FillHandSuitsRanks(mine, n);
  FillHandSuitsRanks(board, b);
  const int32_t s0 = ScoreHand(mine, false, 7);
  const int row0 = ScoreCategoryIndex(s0) - 1;
  if (row0 >= 0 && row0 <= 7) v.SetChartCaption(ChartColumn::Me, row0, "Current");

  // With pairs ignored, a new hand must reach two pair to count.
  const int32_t threshold = ctx.Opt.chkIgnorePairs ? CategoryFloor(HandCategory::TwoPair)
                                                   : CategoryFloor(HandCategory::Pair);
  std::vector<CardCode> outs[kChartRows];
  // Two up to king, then the ace; spades, diamonds, clubs, hearts.
  for (int rank : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1}) {
    for (int suit = 0; suit < 4; ++suit) {
      const CardCode c = static_cast<CardCode>(rank + 13 * suit);
      if (m.KnownCards[c]) continue;
      mine.Cards[n + 1].Card = c;
      board.Cards[b + 1].Card = c;
      const int32_t s1 = ScoreHand(mine, false, 7);
      const int32_t s2 = ScoreHand(board, false, 7);
      const int k = ScoreCategoryIndex(s1) - 1;
      // The last test drops cards that help the board as much as the player, such as a card that
      // gives the board alone the same straight.
      if (MadeHandKey(s1) > MadeHandKey(s0) && k >= 0 && k <= 7 && s1 >= threshold &&
          MadeHandKey(s1) > MadeHandKey(s2))
        outs[k].push_back(c);
    }
  }

  for (int row = 0; row < kChartRows; ++row) {
    v.ClearOutCardList(row);
    if (outs[row].empty()) continue;
    v.SetOutCount(row, std::to_string(outs[row].size()));
    m.OutsTotal = static_cast<int16_t>(m.OutsTotal + outs[row].size());
    int k = 1;
    for (CardCode c : outs[row]) {
      const std::string text = CardText(c);
      const std::string suit = text.substr(1, 1);
      OutCardGlyph g;
      g.RankChar = text[0];
      g.RankColor = SuitColor(suit, ctx.Opt.chk4Color);
      // Glyphs sit 9 pixels apart, each suit one pixel left of its rank: the first card has its
      // rank at 0 and suit at -1, the second at 9 and 8.
      g.RankX = 9 * (k - 1);
      g.RankY = -1;
      g.SpriteOffset = SuitSpriteOffset(suit, ctx.Opt.chk4Color);
      g.SuitX = 9 * k - 10;
      g.SuitY = 10;
      v.DrawOutCard(row, g);
      ++k;
    }
  }
  v.SetCaption(EngineLabel::OutTotal, std::to_string(m.OutsTotal));
}

}  // namespace ts
