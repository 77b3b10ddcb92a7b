#pragma once
// Table set-ups for the odds tests: a seeded generator, cards from their
// texts, and a model with the player's cards and the board marked known.
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/analysis.h"
#include "engine/cards.h"
#include "engine/hand.h"
#include "engine/score_hand.h"
#include "engine/tests/recording_view.h"

namespace ts::testing {

// A reproducible uniform generator in [0, 1) with 24 random bits, the
// precision of the program's single-precision draws.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(uint32_t seed) : gen_(seed) {}
  float Rnd() override { return static_cast<float>(gen_() >> 8) * (1.0f / 16777216.0f); }

 private:
  std::mt19937 gen_;
};

inline std::vector<CardCode> CardList(const std::string& text) {
  std::vector<CardCode> out;
  std::istringstream in(text);
  std::string word;
  while (in >> word) out.push_back(ParseCardText(word));
  return out;
}

inline HandScore ScoreCards(const std::vector<CardCode>& cards) {
  HandCards h;
  for (size_t i = 0; i < cards.size() && i < 7; ++i) h.Cards[i + 1].Card = cards[i];
  FillHandSuitsRanks(h, 7);
  return ScoreHand(h, false, static_cast<int>(cards.size()));
}

// The player's hole cards and the board as the reading loop leaves them:
// known cards marked, the stage, the player's score, the seats in the hand.
inline void Deal(TableModel& m, const std::string& hole, const std::string& board,
                 int seated = 2, int folded = 0) {
  m.HoleCards = {};
  m.BoardCards = {};
  m.KnownCards = {};
  auto h = CardList(hole), b = CardList(board);
  for (size_t i = 0; i < h.size() && i < 2; ++i) m.HoleCards[i + 1] = h[i];
  for (size_t i = 0; i < b.size() && i < 5; ++i) m.BoardCards[i + 1] = b[i];
  for (CardCode c : h) m.KnownCards[c] = true;
  for (CardCode c : b) m.KnownCards[c] = true;
  int known = 0;
  for (bool k : m.KnownCards) known += k;
  m.UnknownCardCount = static_cast<int16_t>(52 - known);
  m.HandStage = static_cast<int16_t>(b.empty() ? 1 : b.size() - 1);
  std::vector<CardCode> all = h;
  all.insert(all.end(), b.begin(), b.end());
  m.MyHandScore = all.size() >= 5 ? ScoreCards(all) : 0;
  m.SeatedCount = static_cast<int16_t>(seated);
  m.FoldedCount = static_cast<int16_t>(folded);
  m.OpponentCount = static_cast<int16_t>(seated - 1);
  m.MySeat = 1;
  m.DealerSeat = 1;
  m.SeatCount = 10;
  m.FoldedByStage = {};
}

// The random number that makes the draw take the n-th (1-based) of
// `remaining` cards still in the deck.
inline float PickNth(int n, int remaining) {
  return (static_cast<float>(n) - 0.5f) / static_cast<float>(remaining);
}

// Random numbers that deal exactly the given cards, in order, from a deck in
// which `known` cards are marked dealt.
inline std::vector<float> DrawsFor(const std::vector<CardCode>& cards,
                                   const std::array<bool, 53>& known) {
  std::array<bool, 53> dealt = known;
  std::vector<float> out;
  for (CardCode c : cards) {
    int pos = 0, remaining = 0;
    for (CardCode k = 1; k <= 52; ++k)
      if (!dealt[k]) {
        ++remaining;
        if (k <= c) ++pos;
      }
    out.push_back(PickNth(pos, remaining));
    dealt[c] = true;
  }
  return out;
}

}  // namespace ts::testing
