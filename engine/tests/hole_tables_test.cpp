/*
 * Tests the starting-hand tables. The fixture loads them once for the suite. The tests read win
 * percentages keyed by table, higher rank, lower rank and a suited flag for 1 to 9 opponents. They
 * also read per-table maxima and minima and one straight chance per hand. HoleWinOdds turns an
 * entry into a fraction, and the last test builds small tables from text rows to pin the loading
 * rules.
 */
#include "engine/hole_tables.h"

#include <gtest/gtest.h>

#include <memory>

namespace ts {
namespace {

class HoleTablesTest : public ::testing::Test {
 protected:
  // Loading runs once for the whole suite; every test reads the same tables through t() and none
  // writes them.
  static void SetUpTestSuite() {
    tables_ = std::make_unique<HoleTables>();
    LoadHoleTables(*tables_);
  }
  static std::unique_ptr<HoleTables> tables_;
  const HoleTables& t() { return *tables_; }
};
std::unique_ptr<HoleTables> HoleTablesTest::tables_;

CardCode C(const char* text) { return ParseCardText(text); }

// The entry is divided by 100, so 85.49 gives 0.8549. Mode 3 averages the two tables: (85.49 +
// 95.56) / 2 = 90.525, giving 0.90525.
TEST_F(HoleTablesTest, WinOddsOfTheDocumentedHands) {
  EXPECT_FLOAT_EQ(HoleWinOdds(t(), 1, C("AS"), C("AH"), 1), 0.8549f);
  EXPECT_FLOAT_EQ(HoleWinOdds(t(), 2, C("AS"), C("AH"), 1), 0.9556f);
  EXPECT_FLOAT_EQ(HoleWinOdds(t(), 3, C("AS"), C("AH"), 1), 0.90525f);
  EXPECT_FLOAT_EQ(HoleWinOdds(t(), 1, C("AS"), C("KS"), 2), 0.518f);
  EXPECT_FLOAT_EQ(HoleWinOdds(t(), 1, C("KS"), C("AS"), 2), 0.518f);  // order does not matter
  EXPECT_FLOAT_EQ(HoleWinOdds(t(), 1, C("AD"), C("KS"), 9), 0.1828f);
  EXPECT_FLOAT_EQ(HoleWinOdds(t(), 2, C("3D"), C("2S"), 4), 0.083f);
}

// The documented rows stand in the tables exactly as documented.
TEST_F(HoleTablesTest, DocumentedRowsAreKeptExactly) {
  // The ace is stored as rank 1, so ace-king sits under hi 13, lo 1. The values are compared
  // exactly, not within a tolerance.
  struct Row { int table, hi, lo, s; float v[9]; };
  const Row rows[] = {
      {1, 1, 1, 0, {85.49f, 73.79f, 64.19f, 56.21f, 49.54f, 43.88f, 39.04f, 34.9f, 31.38f}},
      {2, 1, 1, 0, {95.56f, 91.29f, 87.2f, 83.26f, 79.5f, 75.91f, 72.46f, 69.17f, 66.01f}},
      {1, 13, 13, 0, {82.69f, 69.2f, 58.61f, 50.15f, 43.35f, 37.79f, 33.25f, 29.53f, 26.44f}},
      {1, 13, 1, 1, {67.91f, 51.8f, 42.53f, 36.5f, 32.15f, 28.78f, 26.03f, 23.73f, 21.74f}},
      {1, 13, 1, 0, {66.15f, 49.27f, 39.66f, 33.44f, 28.96f, 25.49f, 22.67f, 20.3f, 18.28f}},
      {1, 3, 2, 0, {35.35f, 21.6f, 15.38f, 11.98f, 9.96f, 8.61f, 7.65f, 6.92f, 6.34f}},
      {2, 3, 2, 0, {23.26f, 15.81f, 11.26f, 8.3f, 6.38f, 5.15f, 4.35f, 3.82f, 3.46f}},
      {1, 7, 2, 0, {37.45f, 22.44f, 15.82f, 12.13f, 9.85f, 8.33f, 7.26f, 6.47f, 5.85f}},
  };
  for (const auto& r : rows)
    for (int n = 1; n <= 9; ++n)
      EXPECT_EQ(t().HoleOdds[r.table][r.hi][r.lo][r.s][n], r.v[n - 1])
          << r.table << " " << r.hi << "," << r.lo << "," << r.s << " n=" << n;
}

// Each argument outside its range gives 0 instead of a clamped entry: opponent counts outside
// 1..9, card codes outside 1..52, and the same card given twice.
TEST_F(HoleTablesTest, OutOfRangeArgumentsGiveZero) {
  EXPECT_EQ(HoleWinOdds(t(), 1, C("AS"), C("AH"), 0), 0);
  EXPECT_EQ(HoleWinOdds(t(), 1, C("AS"), C("AH"), 10), 0);
  EXPECT_EQ(HoleWinOdds(t(), 1, 0, C("AH"), 1), 0);
  EXPECT_EQ(HoleWinOdds(t(), 1, C("AS"), 53, 1), 0);
  EXPECT_EQ(HoleWinOdds(t(), 1, C("AS"), C("AS"), 1), 0);  // a suited pair has no entry
  // The mode comes from the settings store: anything but 1..3 has no table.
  for (int mode : {0, 4, -1, 255}) EXPECT_EQ(HoleWinOdds(t(), mode, C("AS"), C("AH"), 1), 0) << mode;
}

TEST_F(HoleTablesTest, Extremes) {
  // Maxima and minima are kept per mode and opponent count, and mode 3 holds the mean of the other
  // two. Its minimum against nine opponents is (5.85 + 3.46) / 2 = 4.655.
  EXPECT_FLOAT_EQ(t().HoleOddsMax[1][1], 85.49f);
  EXPECT_FLOAT_EQ(t().HoleOddsMin[1][1], 35.35f);
  EXPECT_FLOAT_EQ(t().HoleOddsMax[3][1], 90.525f);
  EXPECT_FLOAT_EQ(t().HoleOddsMin[3][9], 4.655f);
  // Aces are the best hand of both tables at every count; three-two offsuit the
  // worst, except on the river against 5..9 opponents, where seven-two is.
  const float aces[3][10] = {
      {},
      {0, 85.49f, 73.79f, 64.19f, 56.21f, 49.54f, 43.88f, 39.04f, 34.9f, 31.38f},
      {0, 95.56f, 91.29f, 87.2f, 83.26f, 79.5f, 75.91f, 72.46f, 69.17f, 66.01f}};
  const float low32[3][10] = {
      {},
      {0, 35.35f, 21.6f, 15.38f, 11.98f, 9.96f, 8.61f, 7.65f, 6.92f, 6.34f},
      {0, 23.26f, 15.81f, 11.26f, 8.3f, 6.38f, 5.15f, 4.35f, 3.82f, 3.46f}};
  const float low72[10] = {0, 37.45f, 22.44f, 15.82f, 12.13f, 9.85f, 8.33f, 7.26f, 6.47f, 5.85f};
  for (int n = 1; n <= 9; ++n) {
    for (int m = 1; m <= 2; ++m) EXPECT_EQ(t().HoleOddsMax[m][n], aces[m][n]) << m << " " << n;
    EXPECT_EQ(t().HoleOddsMin[2][n], low32[2][n]) << n;
    EXPECT_EQ(t().HoleOddsMin[1][n], n >= 5 ? low72[n] : low32[1][n]) << n;
    // The mode 3 values come from a division, so these compare within float tolerance.
    EXPECT_FLOAT_EQ(t().HoleOddsMax[3][n], (t().HoleOddsMax[1][n] + t().HoleOddsMax[2][n]) / 2);
    EXPECT_FLOAT_EQ(t().HoleOddsMin[3][n], (t().HoleOddsMin[1][n] + t().HoleOddsMin[2][n]) / 2);
  }
}

TEST_F(HoleTablesTest, StraightChances) {
  // Straight chances are small whole numbers keyed like the odds but with no table index:
  // [hi][lo][suited].
  struct Case { int hi, lo, s, pct; };
  const Case cases[] = {
      {13, 1, 0, 3}, {13, 1, 1, 3}, {1, 1, 0, 1}, {6, 1, 1, 3}, {9, 1, 1, 3},
      {2, 1, 1, 3},  {3, 2, 0, 5},  {8, 7, 0, 9}, {8, 7, 1, 9},
  };
  for (const auto& c : cases) EXPECT_EQ(t().HoleStraightPct[c.hi][c.lo][c.s], c.pct) << c.hi << "," << c.lo << "," << c.s;
  // Entries that no hand fills stay 0.
  EXPECT_EQ(t().HoleStraightPct[1][13][0], 0);
  EXPECT_EQ(t().HoleStraightPct[5][5][1], 0);
}

// Every starting hand has a straight chance and a full row in both tables,
// and only those keys are filled; a row never rises as opponents are added.
TEST_F(HoleTablesTest, EveryStartingHandHasItsRows) {
  int rows = 0;
  for (int table = 1; table <= 2; ++table)
    for (int hi = 1; hi <= 13; ++hi)
      for (int lo = 1; lo <= 13; ++lo)
        for (int s = 0; s <= 1; ++s) {
          // A key needs hi >= lo and must not be a suited pair. That gives 91 rank pairs times two
          // flags, less 13 suited pairs: 169 per table and 338 in all.
          const bool key = hi >= lo && !(hi == lo && s == 1);
          const float* v = t().HoleOdds[table][hi][lo][s];
          if (!key) {
            EXPECT_EQ(t().HoleStraightPct[hi][lo][s], 0) << hi << "," << lo << "," << s;
            for (int n = 1; n <= 9; ++n) EXPECT_EQ(v[n], 0) << hi << "," << lo << "," << s;
            continue;
          }
          ++rows;
          EXPECT_GE(t().HoleStraightPct[hi][lo][s], 1) << hi << "," << lo << "," << s;
          EXPECT_LE(t().HoleStraightPct[hi][lo][s], 9) << hi << "," << lo << "," << s;
          for (int n = 1; n <= 9; ++n) {
            EXPECT_GT(v[n], 0) << table << " " << hi << "," << lo << "," << s << " n=" << n;
            EXPECT_LT(v[n], 100) << table << " " << hi << "," << lo << "," << s << " n=" << n;
            // Adding an opponent never raises the win chance, so each value is at most the one
            // before it.
            if (n > 1) {
              EXPECT_LE(v[n], v[n - 1]) << table << " " << hi << "," << lo << "," << s << " n=" << n;
            }
          }
        }
  EXPECT_EQ(rows, 2 * 169);
}

// Builds tables from text rows: two ranks, a suited flag, then nine percentages. "F" fills table
// 2, and any other mode fills table 1.
TEST(HoleTablesLoading, ExtremesFollowTheLoadingRules) {
  HoleTables t;
  AddHoleOdds(t, "F", "2,1,0,50,40,30,20,10,9,8,7,6");
  AddHoleOdds(t, "R", "1,2,0,60,50,40,30,20,10,9,8,7");
  AddHoleOdds(t, "R", "5,3,1,30,20,10,9,8,7,6,5,4");
  AddHoleOdds(t, "x", "13,13,0,70,1,1,1,1,1,1,1,1");  // any mode but "F" is the river
  EXPECT_EQ(t.HoleOdds[2][2][1][0][1], 50);
  EXPECT_EQ(t.HoleOdds[1][2][1][0][1], 60);
  EXPECT_EQ(t.HoleOdds[1][5][3][1][9], 4);
  EXPECT_EQ(t.HoleOdds[1][13][13][0][1], 70);
  // Table 1's first values are 60, 30 and 70, so its max is 70 and its min 30. Table 2 holds only
  // 50, so mode 3 gets 60 and 40.
  EXPECT_EQ(t.HoleOddsMax[1][1], 70);
  EXPECT_EQ(t.HoleOddsMin[1][1], 30);
  EXPECT_EQ(t.HoleOddsMax[3][1], 60);  // (70 + 50) / 2
  EXPECT_EQ(t.HoleOddsMin[3][1], 40);  // (30 + 50) / 2
  // Both codes land in the king-ace entries, one offsuit and one suited, each set to 3.
  AddHoleCode(t, "0113032");
  AddHoleCode(t, "1301131");
  EXPECT_EQ(t.HoleStraightPct[13][1][0], 3);
  EXPECT_EQ(t.HoleStraightPct[13][1][1], 3);
}

}  // namespace
}  // namespace ts
