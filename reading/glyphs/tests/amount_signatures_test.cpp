/*
 * Checks the built-in amount signature tables and their text loader. The expected entries of
 * several tables are written out here as GivenRows and kGivenAlternates and compared with
 * BuiltInAmountSignatures() by key, row and class, and entry counts show that nothing else is
 * present. Other tests reparse BuiltInAmountSignatureText(), either untouched, with one substring
 * replaced or with one block erased, and check that LoadAmountSignatureTables accepts it or fails
 * with an error containing an expected phrase. ValidateAmountSignatureTable is checked on a table
 * copy with one entry altered.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "reading/glyphs/amount_signatures.h"

namespace ts {
namespace {

using K = AmountTableKey;

// The tables whose signatures are fixed by the clients' own fonts, written out
// here independently of the data text: row by row, classes 0 to 12 ("" none).
struct GivenRow {
  K key;
  int row;
  // One string per class 0 to 12, so thirteen entries; an empty string means the table holds no
  // signature for that class.
  std::vector<std::string> entries;
};

// Room 5's row 0: classes 10 and 12 are empty and class 11 is "1". Room 32 uses it unchanged and
// room 20 starts from it.
const std::vector<std::string> kRoom5 = {"52225", "117", "23333", "22334", "23271", "34334", "53333",
                                         "11432", "43334", "33335", "", "1", ""};

// Room 20 differs from room 5 only in classes 10 to 12. The class11 lambda builds a thirteen-entry
// row in which only class 11 is set, which is how Carbon's rows 1 to 4 are written.
std::vector<GivenRow> GivenRows() {
  std::vector<std::string> room20 = kRoom5;
  room20[10] = "57863";
  room20[11] = "17";
  room20[12] = "1";
  auto class11 = [](const char* s) {
    std::vector<std::string> r(13);
    r[11] = s;
    return r;
  };
  return {
      {K::Room5, 0, kRoom5},
      {K::Room32, 0, kRoom5},
      {K::Room20, 0, room20},
      {K::Room4Alt, 0, {"911322893", "1241331", "144556872", "123357106", "1332281322", "2944567",
                        "69423672", "4336564", "61075598", "58433893", "132", "22", "23211"}},
      {K::Room4Alt, 1, {"811222793", "1241311", "44556872", "2335795", "322271321", "2944557",
                        "69423572", "3225453", "61065588", "58333892", "132", "22", "23211"}},
      {K::Carbon, 0, {"52225", "117", "23333", "22334", "222271", "34334", "53334", "13331", "43334",
                      "43335", "", "11511", ""}},
      {K::Carbon, 1, class11("522")},
      {K::Carbon, 2, class11("225")},
      {K::Carbon, 3, class11("2")},
      {K::Carbon, 4, class11("1")},
      {K::PokerExe, 0, {"68486", "3288", "56676", "44788", "344881", "77766", "68677", "16863",
                        "88788", "77686", "", "22", ""}},
      {K::Room12Alt, 0, {"262264", "1178", "134353", "23373", "1232881", "253353", "263352",
                         "114631", "263362", "143264", "", "22", ""}},
  };
}

const std::map<K, std::vector<std::string>> kGivenAlternates = {
    {K::PokerExe, {"68286", "2288", "35464", "24385", "232881", "46464", "68374", "15742", "58385", "47386"}},
    {K::Room12Alt, {"26462", "1178", "15563", "3562", "243882", "16563", "26551", "23642", "26662", "15562"}},
};

TEST(AmountSignatures, BuiltInTablesLoadAndPassTheValidator) {
  // An empty error string means the embedded text passed loading and validation.
  EXPECT_EQ(BuiltInAmountSignatureError(), "");
  // The text is parsed again here, so the result does not rest on the cached set alone.
  AmountSignatureLoad l = LoadAmountSignatureTables(BuiltInAmountSignatureText());
  ASSERT_TRUE(l.ok) << l.error;
  // Keys are walked by their integer values 0 to kAmountTableCount - 1, which index the tables in
  // the same order.
  for (int k = 0; k < kAmountTableCount; ++k)
    EXPECT_EQ(ValidateAmountSignatureTable(static_cast<K>(k), l.set.tables[static_cast<size_t>(k)]), "");
}

TEST(AmountSignatures, GivenTablesAreKeptExactly) {
  const AmountSignatureSet& set = BuiltInAmountSignatures();
  int count = 0;
  std::map<K, int> rowsGiven;
  for (const GivenRow& r : GivenRows()) {
    // Keeps, for each key, one more than the highest row given; only the keys are used below.
    rowsGiven[r.key] = std::max(rowsGiven[r.key], r.row + 1);
    for (int c = 0; c < kSignatureClasses; ++c) {
      EXPECT_EQ(set[r.key].At(r.row, c), r.entries[static_cast<size_t>(c)])
          << ShapeOf(r.key).name << " row " << r.row << " class " << c;
      count += !r.entries[static_cast<size_t>(c)].empty();
    }
  }
  for (const auto& [key, alts] : kGivenAlternates)
    for (int d = 0; d < 10; ++d) {
      EXPECT_EQ(set[key].Alternate(d), alts[static_cast<size_t>(d)]) << ShapeOf(key).name << " alt " << d;
      ++count;
    }
  // 118 is the non-empty row entries, 11 (room 5) + 11 (room 32) + 13 (room 20) + 13 + 13
  // (Room4Alt rows 0 and 1) + 11 + 4 (Carbon rows 0 to 4) + 11 (PokerExe) + 11 (Room12Alt) = 98,
  // plus 2 x 10 alternates.
  EXPECT_EQ(count, 118);
  // Nothing beyond the given rows and alternates in those tables.
  for (const auto& [key, rows] : rowsGiven) {
    int entries = 0;
    // entries covers every position of the table, alternates included, so a signature in any row
    // not listed here raises this count above the expected one.
    for (const std::string& e : set[key].entries) entries += !e.empty();
    int expected = 0;
    for (const GivenRow& r : GivenRows())
      if (r.key == key)
        for (const std::string& e : r.entries) expected += !e.empty();
    if (kGivenAlternates.count(key)) expected += 10;
    EXPECT_EQ(entries, expected) << ShapeOf(key).name;
  }
}

// A signature that stands for two different characters in one table makes
// the reading depend on class order alone. Only a font that draws two
// characters alike may do that, and the data must say so beside the table.
TEST(AmountSignatures, NoSignatureNamesTwoClassesOfOneTableUnlessNoted) {
  const AmountSignatureSet& set = BuiltInAmountSignatures();
  const std::string text(BuiltInAmountSignatureText());
  for (int k = 0; k < kAmountTableCount; ++k) {
    const AmountTableShape& shape = ShapeOf(static_cast<K>(k));
    const AmountSignatureTable& t = set.tables[static_cast<size_t>(k)];
    // The block runs from the table's header to the next line starting with "[", or to the end of
    // the text for the last table, because substr clamps the npos-based length.
    const size_t block = text.find(std::string("[") + shape.name + "]");
    ASSERT_NE(block, std::string::npos);
    const std::string blockText = text.substr(block, text.find("\n[", block + 1) - block);
    std::map<std::string, int> classOf;
    for (int pos = 0; pos < kSignaturePositions; ++pos) {
      const std::string& e = t.entries[static_cast<size_t>(pos)];
      if (e.empty()) continue;
      // Alternate positions hold one signature per digit 0 to 9, so their class is the digit.
      // Other positions are laid out row after row of kSignatureClasses, so their class is the
      // position modulo that count.
      bool alternate = shape.alternates && pos >= kAlternatesFirst && pos < kAlternatesFirst + 10;
      int cls = alternate ? pos - kAlternatesFirst : pos % kSignatureClasses;
      // The first class a signature appears under is kept; a later position with the same
      // signature and the same class is no conflict.
      auto [it, fresh] = classOf.emplace(e, cls);
      if (fresh || it->second == cls) continue;
      // A conflict passes only when the table's own block of text carries the look-alike note with
      // that exact signature.
      EXPECT_NE(blockText.find("look alike in this font (" + e + ")"), std::string::npos)
          << shape.name << ": " << e << " is class " << it->second << " and " << cls;
    }
  }
}

// Mutations of the embedded text, each of which the loader must refuse.
struct BadText {
  const char* what;
  // A substring of the built-in text; only its first occurrence is replaced.
  const char* from;
  const char* to;
  const char* error;  // part of the error message
};

TEST(AmountSignatures, LoaderRejectsFaultyText) {
  const std::string base(BuiltInAmountSignatureText());
  // In the text "-" marks a class with no signature, as room 5's classes 10 and 12 show. "table
  // twice" renames room 32's header so that room 5 appears twice, "row twice" renumbers the row
  // holding 811222793 from 1 to 0, and "class beyond the shape" puts a signature in room 5's class
  // 10, which the loader reports by that class.
  const BadText cases[] = {
      {"empty entry", "[room5]\nrow 0: 52225 | 117 |", "[room5]\nrow 0: 52225 |  |", "empty signature entry"},
      {"empty alternate", "alt: 68286 | 2288 |", "alt: 68286 | |", "empty signature entry"},
      {"trailing bar", "[room5]\nrow 0: 52225 | 117 | 23333 | 22334 | 23271 | 34334 | 53333 | 11432 | 43334 | 33335 | - | 1 | -",
       "[room5]\nrow 0: 52225 | 117 | 23333 | 22334 | 23271 | 34334 | 53333 | 11432 | 43334 | 33335 | - | 1 | - |",
       "fields"},
      {"letters", "[room5]\nrow 0: 52225 |", "[room5]\nrow 0: 52x25 |", "not a signature"},
      {"short row", "[room5]\nrow 0: 52225 | 117 |", "[room5]\nrow 0: 117 |", "fields"},
      {"unknown table", "[room5]", "[room7]", "unknown table"},
      {"table twice", "[room32]", "[room5]", "table given twice"},
      {"row twice", "row 1: 811222793", "row 0: 811222793", "row given twice"},
      {"row beyond the shape", "[room5]\nrow 0:", "[room5]\nrow 1:", "rows"},
      {"class beyond the shape", "[room5]\nrow 0: 52225 | 117 | 23333 | 22334 | 23271 | 34334 | 53333 | 11432 | 43334 | 33335 | -",
       "[room5]\nrow 0: 52225 | 117 | 23333 | 22334 | 23271 | 34334 | 53333 | 11432 | 43334 | 33335 | 9", "class 10"},
      {"missing row-0 class", "[room5]\nrow 0: 52225 |", "[room5]\nrow 0: - |", "lacks its row-0"},
      {"alternates in a table without", "[room5]\n", "[room5]\nalt: 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | 10\n",
       "no alternates"},
      {"no header", "# Amount", "row 0: 1 | 2\n# Amount", "before the first table"},
  };
  for (const BadText& b : cases) {
    std::string text = base;
    size_t at = text.find(b.from);
    // Asserting the find keeps a case from passing without testing anything when the text lacks
    // its from string.
    ASSERT_NE(at, std::string::npos) << b.what;
    // std::string_view supplies the length of the C string being replaced.
    text.replace(at, std::string_view(b.from).size(), b.to);
    AmountSignatureLoad l = LoadAmountSignatureTables(text);
    EXPECT_FALSE(l.ok) << b.what;
    EXPECT_NE(l.error.find(b.error), std::string::npos) << b.what << ": " << l.error;
  }
}

TEST(AmountSignatures, LoaderRequiresEveryTable) {
  std::string text(BuiltInAmountSignatureText());
  size_t at = text.find("[room32]");
  ASSERT_NE(at, std::string::npos);
  // Erasing up to room 20's header removes room 32's whole block, which needs room 20 to follow
  // room 32 in the text.
  size_t end = text.find("[room20]", at);
  text.erase(at, end - at);
  AmountSignatureLoad l = LoadAmountSignatureTables(text);
  EXPECT_FALSE(l.ok);
  // The message is compared whole here, not by substring.
  EXPECT_EQ(l.error, "table missing: [room32]");
}

TEST(AmountSignatures, ValidatorChecksAlternatesOfTheKey) {
  // A copy, so the built-in set is left unchanged.
  AmountSignatureTable t = BuiltInAmountSignatures()[K::Room12];
  EXPECT_EQ(ValidateAmountSignatureTable(K::Room12, t), "");
  t.entries[kAlternatesFirst + 3] = "123";  // room 12's first table has alternates of 2 and 9 only
  EXPECT_NE(ValidateAmountSignatureTable(K::Room12, t).find("no alternate"), std::string::npos);
  // Restored before the second change, so each check sees a single fault.
  t = BuiltInAmountSignatures()[K::Room12];
  // Clearing digit 9's alternate, which room 12's first table must have, gives the other message.
  t.entries[kAlternatesFirst + 9] = "";
  EXPECT_NE(ValidateAmountSignatureTable(K::Room12, t).find("lacks its alternate"), std::string::npos);
}

}  // namespace
}  // namespace ts
