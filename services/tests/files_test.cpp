/*
 * Checks the portable file helpers: backslash endings, zero padding, parsing an affiliate id from
 * file text, and long-path expansion driven by a listing function that the caller supplies.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "services/files.h"

namespace ts {
namespace {

using namespace std::string_literals;

TEST(AddBackslash, Cases) {
  // Trailing blanks go before the backslash is added, and an empty or all-blank path becomes a
  // lone backslash.
  EXPECT_EQ(AddBackslash("C:\\Prog  "), "C:\\Prog\\");
  EXPECT_EQ(AddBackslash("C:\\Prog\\"), "C:\\Prog\\");
  EXPECT_EQ(AddBackslash(""), "\\");
  EXPECT_EQ(AddBackslash("   "), "\\");
  EXPECT_EQ(AddBackslash("C:\\A B"), "C:\\A B\\");
}

TEST(ZeroPad, Cases) {
  EXPECT_EQ(ZeroPad(5, 2), "05");
  EXPECT_EQ(ZeroPad(85, 2), "85");
  EXPECT_EQ(ZeroPad(0, 2), "00");
  // A number wider than the width keeps its last digits: 123 at width 2 gives "23".
  EXPECT_EQ(ZeroPad(123, 2), "23");
  EXPECT_EQ(ZeroPad(7, 4), "0007");
  EXPECT_EQ(ZeroPad(7, 0), "");
}

TEST(ParseAffiliateId, Cases) {
  // Only the first line counts, with blanks trimmed and a leading byte-order mark dropped. An id
  // holding a blank, tab, quote, ampersand, non-ASCII byte or NUL gives "".
  const std::pair<std::string, std::string> cases[] = {
      {" ab12  \r\nsecond", "ab12"},
      {"id-7_X\n", "id-7_X"},
      {"id\rrest", "id"},
      {"\xEF\xBB\xBFid9", "id9"},
      {"", ""},
      {"\r\nid", ""},
      {"  ", ""},
      {"a b", ""},             // blank inside
      {"x&y=1", ""},           // would change the address it is put into
      {"a\"b", ""},
      {"\tid", ""},            // only blanks are trimmed
      {"caf\xE9", ""},
      {"id\0x"s, ""},
  };
  for (const auto& [text, id] : cases) EXPECT_EQ(ParseAffiliateId(text), id) << text;
}

TEST(ExpandShortPathWith, AssemblesEachPartsStoredName) {
  const std::map<std::string, std::string> disk = {
      {"C:\\PROGRA~1", "Program Files"},
      {"C:\\PROGRA~1\\ROOMCL~1", "Room Client"},
      {"C:\\PROGRA~1\\ROOMCL~1\\CLIENT.EXE", "client.exe"},
  };
  std::vector<std::string> asked;
  // The fake listing records each path it is asked for and returns the stored name of a known
  // path, or nullopt for any other path.
  auto list = [&](const std::string& p) -> std::optional<std::string> {
    asked.push_back(p);
    auto it = disk.find(p);
    if (it == disk.end()) return std::nullopt;
    return it->second;
  };
  EXPECT_EQ(ExpandShortPathWith("C:\\PROGRA~1\\ROOMCL~1\\CLIENT.EXE", list),
            "C:\\Program Files\\Room Client\\client.exe");
  // There is one lookup per part after the drive: three parts, three lookups.
  EXPECT_EQ(asked.size(), 3u);
  // A part that the listing does not know makes the whole result empty.
  EXPECT_EQ(ExpandShortPathWith("C:\\PROGRA~1\\GONE~1\\CLIENT.EXE", list), "");
  EXPECT_EQ(ExpandShortPathWith("", list), "");
}

}  // namespace
}  // namespace ts
