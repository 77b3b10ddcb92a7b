#include "overlay/showdown.h"

#include <algorithm>
#include <cmath>

#include "engine/paced_yield.h"
#include "engine/postflop.h"
#include "engine/score_hand.h"
#include "reading/windows/client_rules.h"
#include "reading/core/rooms.h"

namespace ts {
namespace {

bool IsCard(CardCode c) { return c >= 1 && c <= 52; }

bool Revealed(const ShowdownHands& h, int seat) { return h[seat][1] > 0 && h[seat][2] > 0; }

// The old runtime rounds halves to the even neighbour; so does the default
// floating-point rounding mode.
int32_t RoundHalfEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

struct Table {
  const ShowdownHands& cards;
  int16_t seatCount;
  std::array<HandCards, 11> hands{};
  std::array<int32_t, 11> scores{};
  std::array<int32_t, 11> wins{};
  std::array<int32_t, 11> ties{};

  bool IsRevealed(int s) const { return Revealed(cards, s); }

  // Every revealed hand with this board card at position 3..7.
  void SetBoardCard(int position, CardCode c) {
    for (int s = 1; s <= seatCount; ++s)
      if (IsRevealed(s)) hands[s].Cards[position].Card = c;
  }
  void ScoreAll() {
    for (int s = 1; s <= seatCount; ++s) scores[s] = IsRevealed(s) ? ScoreHand(hands[s], false, 7) : 0;
  }
  void JudgeRound() {
    ScoreAll();
    JudgeShowdownRound(scores, wins, ties);
  }
};

struct LabelPlace {
  const ShowdownPlacement& p;
  const ShowdownAnchors& anchors;
  int32_t offset;

  ShowdownLabel At(int seat, std::string caption, uint32_t color) const {
    ShowdownLabel l;
    l.Do = ShowdownLabel::Action::Place;
    if (IsUltimateBetRoom(p.RoomId) && seat == p.MySeat) {
      l.Left = p.TableOriginX + 373;
      l.Top = p.TableOriginY + 321;
    } else {
      l.Left = anchors[seat][1].X + p.TableOriginX + 7;
      l.Top = anchors[seat][1].Y + p.TableOriginY + offset;
    }
    l.Caption = std::move(caption);
    l.BackColor = color;
    return l;
  }
};

ShowdownLabel Parked() {
  ShowdownLabel l;
  l.Do = ShowdownLabel::Action::Park;
  return l;
}

}  // namespace

bool ShowdownDisplay::AnyPlaced() const {
  for (const ShowdownLabel& l : Labels)
    if (l.Do == ShowdownLabel::Action::Place) return true;
  return false;
}

ShowdownAnchors ShowdownAnchorPoints(const ShowdownPlacement& p) {
  ShowdownAnchors a{};
  if (p.RoomId == kRoomBodogPoker) {
    // The client's seats are its own buttons, not layout points; the cards
    // lie at a fixed spot beside each button.
    if (!p.SeatButtons) return a;
    const int16_t bottom = BottomSeatIndexFor(p.SeatCount);
    const bool fullSize = p.SeatButtons->IsFullSizeBodogTable();
    for (int16_t s = 1; s <= p.SeatCount && s <= 10; ++s) {
      TablePoint b = p.SeatButtons->BodogSeatButtonOffset(s, false);
      if (b.X <= 0 || b.Y <= 0) continue;
      if (s == bottom) {
        b.Y += 22;
        b.X += 97 + (fullSize ? 0 : 1);
      } else {
        b.Y += 29;
        b.X += 12;
      }
      a[s][1] = {p.ClientDx + b.X + 6, p.ClientDy + b.Y};
      a[s][2] = {p.ClientDx + b.X + 39 + 6, p.ClientDy + b.Y};
    }
    return a;
  }
  if (!p.Layout) return a;
  for (int c = 1; c <= 5; ++c) a[0][c] = p.Layout->CardPos[0][c];
  for (int s = 1; s <= p.SeatCount && s <= 10; ++s) {
    a[s][1] = p.Layout->CardPos[s][1];
    a[s][2] = p.Layout->CardPos[s][2];
  }
  return a;
}

int32_t ShowdownLabelOffset(const ShowdownPlacement& p, const ShowdownAnchors& a) {
  int32_t offset;
  if (IsUltimateBetRoom(p.RoomId)) offset = 5;
  else if (p.RoomId == kRoomBodogPoker) offset = 2;
  else offset = RoundHalfEven(static_cast<double>(p.DataBarTop) - p.TableOriginY - a[0][1].Y);
  return offset + (a[1][2].Y - a[1][1].Y);
}

void JudgeShowdownRound(const std::array<int32_t, 11>& scores, std::array<int32_t, 11>& wins,
                        std::array<int32_t, 11>& ties) {
  int32_t best = 0;
  int atBest = 0;
  for (int s = 1; s <= 10; ++s) {
    if (scores[s] == 0) continue;
    if (scores[s] > best) best = scores[s], atBest = 1;
    else if (scores[s] == best) ++atBest;
  }
  if (atBest == 0) return;
  for (int s = 1; s <= 10; ++s) {
    if (scores[s] == 0 || scores[s] < best) continue;
    if (atBest > 1) {
      ++ties[s];
    } else {
      ++wins[s];
      return;
    }
  }
}

uint32_t ShowdownShareColor(float share, float topShare) {
  if (share >= topShare) return kShowdownGreen;
  // A share below the top means the top is above 0.
  return share / topShare >= 0.9f ? kShowdownYellow : kShowdownRed;
}

namespace {

// How many board cards lie: 5, 4, 3 or none.
int16_t BoardCardCountOf(const TableModel& m) {
  if (IsCard(m.BoardCards[5])) return 5;
  if (IsCard(m.BoardCards[4])) return 4;
  if (IsCard(m.BoardCards[3])) return 3;
  return 0;
}

// The revealed seats' seven cards: their two and the board.
void DealRevealedHands(Table& t, const ShowdownHands& cards, const TableModel& m, int16_t seatCount) {
  for (int s = 1; s <= seatCount; ++s) {
    if (!t.IsRevealed(s)) continue;
    t.hands[s].Count = 7;
    t.hands[s].Cards[1].Card = cards[s][1];
    t.hands[s].Cards[2].Card = cards[s][2];
    for (int b = 1; b <= 5; ++b) t.hands[s].Cards[b + 2].Card = m.BoardCards[b];
  }
}

// On the river: "Winner" over the best hands, "X" over the others (a seat
// without a score is parked).
ShowdownDisplay RiverLabels(Table& t, const LabelPlace& at, int16_t seatCount) {
  ShowdownDisplay out;
  out.FoldedCaption = "";
  t.ScoreAll();
  int32_t best = 0;
  for (int s = 1; s <= seatCount; ++s) best = std::max(best, t.scores[s]);
  for (int s = 1; s <= seatCount; ++s) {
    const int32_t score = t.scores[s];
    if (score < best && score < 1) out.Labels[s] = Parked();
    else if (score < best) out.Labels[s] = at.At(s, "X", kShowdownRed);
    else out.Labels[s] = at.At(s, "Winner", kShowdownGreen);
  }
  return out;
}

// On the flop and the turn every way the board can end is judged; gives the
// rounds judged.
int32_t JudgeEveryEnding(Table& t, const std::array<bool, 53>& known, int16_t boardCardCount) {
  int32_t rounds = 0;
  if (boardCardCount == 3) {
    for (CardCode i = 1; i <= 52; ++i) {
      if (known[i]) continue;
      for (CardCode j = i + 1; j <= 52; ++j) {
        if (known[j]) continue;
        t.SetBoardCard(6, i);
        t.SetBoardCard(7, j);
        t.JudgeRound();
        ++rounds;
      }
    }
    return rounds;
  }
  for (CardCode c = 1; c <= 52; ++c) {
    if (known[c]) continue;
    t.SetBoardCard(7, c);
    t.JudgeRound();
    ++rounds;
  }
  return rounds;
}

// Before the flop the endings are simulated, once per hand shown; nullopt
// when the run was done already or is no longer wanted.
std::optional<int32_t> SimulateEndings(Table& t, ShowdownRun& run, const std::array<bool, 53>& known,
                                       int16_t unseen) {
  TableModel& m = run.Model;
  if (run.SimDone) return std::nullopt;
  int32_t rounds = 0;
  const int32_t total = RoundHalfEven(run.SimIterations / 2.5);
  // A yield before the first round, then one per slice of work.
  PacedYield pace(run.Time, run.Yield);
  for (int32_t r = 0; r < total; ++r) {
    if (r == 0) pace.Now();
    else pace.IfDue();
    if (run.StillWanted && !run.StillWanted()) return std::nullopt;
    // Each round takes the deck afresh: the engine's own simulation may
    // have dealt from it during the yield.
    m.SimDeckDealt = known;
    m.SimDeckRemaining = unseen;
    for (int b = m.BoardCardCount + 1; b <= 5; ++b) t.SetBoardCard(b + 2, DealRandomCard(m, run.Random));
    t.JudgeRound();
    ++rounds;
  }
  run.SimDone = true;
  return rounds;
}

// Each revealed seat's share of the rounds won, coloured by its share won
// or tied against the top one.
void ShareLabels(const Table& t, const LabelPlace& at, int16_t seatCount, int32_t rounds, ShowdownDisplay& out) {
  std::array<float, 11> winShare{}, totalShare{};
  float top = 0;
  for (int s = 1; s <= seatCount; ++s) {
    if (!t.IsRevealed(s) || rounds == 0) continue;
    const float w = t.wins[s] > 0 ? static_cast<float>(t.wins[s]) / static_cast<float>(rounds) : 0.0f;
    const float tie = t.ties[s] > 0 ? static_cast<float>(t.ties[s]) / static_cast<float>(rounds) : 0.0f;
    winShare[s] = w;
    totalShare[s] = w + tie;
    top = std::max(top, totalShare[s]);
  }
  for (int s = 1; s <= seatCount; ++s) {
    if (!t.IsRevealed(s)) {
      out.Labels[s] = Parked();
      continue;
    }
    const int32_t pct = RoundHalfEven(static_cast<double>(winShare[s] * 100.0f));
    out.Labels[s] = at.At(s, std::to_string(pct) + "%", ShowdownShareColor(totalShare[s], top));
  }
}

}  // namespace

std::optional<ShowdownDisplay> ShowShowdown(const ShowdownHands& cards, const ShowdownPlacement& place,
                                            ShowdownRun& run) {
  TableModel& m = run.Model;
  const int16_t seatCount = std::min<int16_t>(place.SeatCount, 10);
  const ShowdownAnchors anchors = ShowdownAnchorPoints(place);
  const LabelPlace at{place, anchors, ShowdownLabelOffset(place, anchors)};

  m.BoardCardCount = BoardCardCountOf(m);
  if (m.BoardCardCount > 0) run.SimDone = false;
  Table t{cards, seatCount};
  DealRevealedHands(t, cards, m, seatCount);
  if (m.BoardCardCount == 5) return RiverLabels(t, at, seatCount);

  const std::array<bool, 53> known = m.KnownCards;
  int16_t unseen = 52;
  for (int c = 1; c <= 52; ++c)
    if (known[c]) --unseen;
  int32_t rounds = 0;
  if (m.BoardCardCount == 3 || m.BoardCardCount == 4) {
    rounds = JudgeEveryEnding(t, known, m.BoardCardCount);
  } else {
    const std::optional<int32_t> simulated = SimulateEndings(t, run, known, unseen);
    if (!simulated) return std::nullopt;
    rounds = *simulated;
  }
  ShowdownDisplay out;
  out.FoldedCaption = "Showdown!";
  ShareLabels(t, at, seatCount, rounds, out);
  return out;
}

}  // namespace ts
