/*
 * Tests the parsing, writing and per-room loading of glyph records, which pair a character with
 * thirteen bytes of bits and an optional MinScore. The record tables are checked against the block
 * table for counts, characters and scores. LoadRoomGlyphs is checked for replacing rather than
 * appending, since one GlyphSets is reused across calls, and for loading blocks in their stored
 * order.
 */
#include "reading/glyph_templates.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "reading/glyph_blocks.h"
#include "reading/ocr.h"

namespace ts {
namespace {

TEST(GlyphRecords, ParseAndWrite) {
  GlyphTemplate t;
  // A leading field of "Z" plus the character gives Char as written; the thirteen fields after it
  // fill Bits in order, so Bits[0] is 0xF7 and Bits[12] is 0xFF.
  ASSERT_TRUE(ParseGlyphRecord("Z7,F7,FD,FF,7F,1F,C7,8D,E3,47,D1,F3,FC,FF", 0, t));
  EXPECT_EQ(t.Char, "7");
  EXPECT_EQ(t.Bits[0], 0xF7);
  EXPECT_EQ(t.Bits[12], 0xFF);
  EXPECT_EQ(GlyphRecordText(t), "Z7,F7,FD,FF,7F,1F,C7,8D,E3,47,D1,F3,FC,FF");
  // The second argument becomes MinScore, and the character field may hold more than one letter.
  ASSERT_TRUE(ParseGlyphRecord("Z5c,F8,34,3C,6F,1C,1F,DF,81,CF,37,EE,F3,FD", 95, t));
  EXPECT_EQ(t.Char, "5c");
  EXPECT_EQ(t.MinScore, 95);
  // A leading field without "Z" is read as the character's hexadecimal code, in either case;
  // GlyphRecordText writes it back upper case.
  for (const char* comma : {"2C,F0,7C,1F,7,C1,F0,7C,0,0,0,0,0,0", "2c,f0,7c,1f,7,c1,f0,7c,0,0,0,0,0,0"}) {
    ASSERT_TRUE(ParseGlyphRecord(comma, 0, t)) << comma;
    EXPECT_EQ(t.Char, ",");
    EXPECT_EQ(t.Bits[1], 0x7C);
    EXPECT_EQ(GlyphRecordText(t), "2C,F0,7C,1F,7,C1,F0,7C,0,0,0,0,0,0");
  }
  GlyphSets sets;
  // Only a record of exactly fourteen hexadecimal fields is added, so none of these three reaches
  // AmountGlyphs.
  Str2OCRDATA_digits(sets, "Z6,F8,6,1,80,0,80,21,C8,72,1C,F,7,C1,95", 0);  // 15 fields
  Str2OCRDATA_digits(sets, "Z6,F8,6,1,80,0,80,21,C8,72,1C,F,7", 0);        // 13 fields
  Str2OCRDATA_digits(sets, "Z6,F8,6,1,80,0,80,21,C8,72,1C,F,7,XY", 0);     // not hexadecimal
  EXPECT_TRUE(sets.AmountGlyphs.empty());
  // A multi-letter character such as "K?" is kept whole in the rank set.
  AddRankGlyph(sets, "ZK?,F0,0,0,0,1E,FF,1F,A1,F8,7,87,F1,FE", 0);
  ASSERT_EQ(sets.RankGlyphs.size(), 1u);
  EXPECT_EQ(sets.RankGlyphs[0].Char, "K?");
}

// The stored data against the block table: counts, characters, MinScore mix.
TEST(GlyphData, BlocksMatchTheirTable) {
  std::map<std::pair<int, int>, std::vector<GlyphTemplate>> blocks;
  int unreadable = 0;
  int lastBlock = 0;
  // Records are grouped by block and font set so each group can be compared with its entry in
  // kGlyphBlockSpecs.
  for (int i = 0; i < kGlyphRecordCount; ++i) {
    const auto& r = kGlyphRecords[i];
    EXPECT_GE(r.Block, lastBlock) << "records are stored in block order";
    lastBlock = r.Block;
    GlyphTemplate t;
    if (!ParseGlyphRecord(r.Record, r.MinScore, t)) {
      ++unreadable;
      continue;
    }
    // Every readable record's first byte has its high four bits set.
    EXPECT_EQ(t.Bits[0] >> 4, 0xF) << r.Record;
    EXPECT_LT(r.Font, kGlyphFontCount);
    blocks[{r.Block, r.FontSet}].push_back(t);
  }
  // Exactly one stored record fails to parse, and it is left out of every block count.
  EXPECT_EQ(unreadable, 1);  // the 15-field record of block 5
  int amounts = 0, ranks = 0;
  for (const auto& spec : kGlyphBlockSpecs) {
    SCOPED_TRACE(::testing::Message() << "block " << int(spec.Block) << " set " << int(spec.FontSet));
    const auto& got = blocks[{spec.Block, spec.FontSet}];
    EXPECT_EQ(static_cast<int>(got.size()), spec.Count);
    (spec.FontSet == 0 ? amounts : ranks) += static_cast<int>(got.size());
    std::set<std::string> want;
    for (const char* c = spec.Chars; *c; ++c) want.insert(std::string(1, *c));
    // MultiChars, when not empty, adds one character of several letters to those expected from
    // Chars.
    if (*spec.MultiChars) want.insert(spec.MultiChars);
    std::set<std::string> chars;
    std::map<int, int> scores;
    for (const auto& t : got) {
      chars.insert(t.Char);
      if (t.MinScore) ++scores[t.MinScore];
    }
    EXPECT_EQ(chars, want);
    std::map<int, int> wantScores;
    for (const auto& [score, n] : spec.MinScores) wantScores[score] = n;
    // Only nonzero MinScores are counted, so a spec lists just its scored records.
    EXPECT_EQ(scores, wantScores);
  }
  EXPECT_EQ(amounts, 582);
  EXPECT_EQ(ranks, 729);
  EXPECT_EQ(blocks.size(), std::size(kGlyphBlockSpecs));
}

TEST(GlyphData, GivenRecordsAreKeptExactly) {
  for (const auto& g : kGivenGlyphRecords) {
    bool found = false;
    for (int i = 0; i < kGlyphRecordCount; ++i) {
      const auto& r = kGlyphRecords[i];
      if (r.Block == g.Block && r.FontSet == g.FontSet && std::string(r.Record) == g.Record &&
          r.MinScore == g.MinScore && r.Font == -1)
        found = true;
    }
    EXPECT_TRUE(found) << g.Record;
  }
}

// Within a block no code stands for two characters, so each generated
// picture reads back as its own character against its block.
TEST(GlyphData, NoCodeOfTwoCharactersInABlock) {
  std::map<std::tuple<int, int, std::array<uint8_t, 13>>, std::string> owner;
  for (int i = 0; i < kGlyphRecordCount; ++i) {
    const auto& r = kGlyphRecords[i];
    GlyphTemplate t;
    if (!ParseGlyphRecord(r.Record, r.MinScore, t)) continue;
    // emplace leaves fresh false when the block, set and bits already exist; that passes only if
    // the earlier owner is the same character.
    auto [it, fresh] = owner.emplace(std::tuple{r.Block, r.FontSet, t.Bits}, t.Char);
    EXPECT_TRUE(fresh || it->second == t.Char) << r.Record << " vs " << it->second;
  }
}

TEST(LoadRoomGlyphs, SetsPerRoom) {
  struct Case {
    int16_t room;
    size_t amounts, ranks;
  };
  const Case cases[] = {{75, 45, 135}, {96, 45, 135}, {70, 237, 34}, {4, 12, 18}, {12, 193, 37}, {56, 214, 94}};
  GlyphSets sets;
  // The same sets are reused for every room, so each load must replace both sets; appending would
  // break every count after the first.
  for (const auto& c : cases) {
    LoadRoomGlyphs(sets, c.room, 1);
    EXPECT_EQ(sets.AmountGlyphs.size(), c.amounts) << c.room;
    EXPECT_EQ(sets.RankGlyphs.size(), c.ranks) << c.room;
  }
  // Loading twice gives the same sets as once; the layout mode does not matter.
  LoadRoomGlyphs(sets, 56, 1);
  const auto once = sets.AmountGlyphs.size();
  // Loading with mode 2 after mode 1 gives the same amount count, so mode does not select blocks
  // here.
  LoadRoomGlyphs(sets, 56, 2);
  EXPECT_EQ(sets.AmountGlyphs.size(), once);
}

TEST(LoadRoomGlyphs, BlockOrderIsLoadOrder) {
  // Room 48 loads blocks 5, 16 and 22: block 16's "4" right after block 5.
  GlyphSets sets;
  LoadRoomGlyphs(sets, 48, 1);
  // Block 5 gives 192 amount glyphs, block 16 one and block 22 nine, so index 192 is block 16's
  // only record.
  ASSERT_EQ(sets.AmountGlyphs.size(), 192u + 1 + 9);
  EXPECT_EQ(sets.AmountGlyphs[192].Char, "4");
  std::string block16;
  for (int i = 0; i < kGlyphRecordCount; ++i)
    if (kGlyphRecords[i].Block == 16) block16 = kGlyphRecords[i].Record;
  EXPECT_EQ(GlyphRecordText(sets.AmountGlyphs[192]), block16);
  // Carbon rooms get block 42 only: both sets are its records, in order.
  LoadRoomGlyphs(sets, 75, 1);
  std::vector<std::string> block42[2];
  for (int i = 0; i < kGlyphRecordCount; ++i)
    if (kGlyphRecords[i].Block == 42) block42[kGlyphRecords[i].FontSet == 0 ? 0 : 1].push_back(kGlyphRecords[i].Record);
  auto texts = [](const std::vector<GlyphTemplate>& set) {
    std::vector<std::string> v;
    for (const auto& t : set) v.push_back(GlyphRecordText(t));
    return v;
  };
  ASSERT_FALSE(block42[1].empty());
  EXPECT_EQ(texts(sets.AmountGlyphs), block42[0]);
  EXPECT_EQ(texts(sets.RankGlyphs), block42[1]);
  bool hasK = false;
  for (const auto& t : sets.RankGlyphs) hasK |= t.Char == "K?";
  EXPECT_TRUE(hasK);
}

TEST(LoadRoomGlyphs, BlockConditions) {
  EXPECT_TRUE(GlyphBlockApplies(5, 1));
  // Block 5 applies to room 1 but not to these rooms.
  for (int16_t id : {150, 23, 75, 4, 11, 65}) EXPECT_FALSE(GlyphBlockApplies(5, id)) << id;
  EXPECT_FALSE(GlyphBlockApplies(6, 70));
  EXPECT_FALSE(GlyphBlockApplies(6, 96));
  EXPECT_TRUE(GlyphBlockApplies(6, 3));
  EXPECT_TRUE(GlyphBlockApplies(38, 60));
  EXPECT_FALSE(GlyphBlockApplies(38, 56));
  EXPECT_TRUE(GlyphBlockApplies(37, 81));
  EXPECT_TRUE(GlyphBlockApplies(43, 81));
}

TEST(LoadChampsDollarGlyph, ReplacesOnlyTheAmountSet) {
  GlyphSets sets;
  LoadRoomGlyphs(sets, 12, 1);
  const auto ranks = sets.RankGlyphs.size();
  // A name other than "pokerchamps" leaves room 12's 193 amount glyphs as they were.
  LoadChampsDollarGlyph(sets, "Other");
  EXPECT_EQ(sets.AmountGlyphs.size(), 193u);
  LoadChampsDollarGlyph(sets, "pokerchamps");
  ASSERT_EQ(sets.AmountGlyphs.size(), 1u);
  EXPECT_EQ(GlyphRecordText(sets.AmountGlyphs[0]), "Z$,FE,5F,97,C6,F1,B0,0,0,D8,F6,3E,9F,A7");
  EXPECT_EQ(sets.AmountGlyphs[0].MinScore, 0);
  EXPECT_EQ(sets.RankGlyphs.size(), ranks);
  // The name matches regardless of case, and a second replacement still leaves the single dollar
  // glyph.
  LoadChampsDollarGlyph(sets, "POKERCHAMPS");
  EXPECT_EQ(sets.AmountGlyphs.size(), 1u);
}

}  // namespace
}  // namespace ts
