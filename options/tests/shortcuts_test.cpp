// The hot-key text of a shell link, as the scripting object's HotKey takes it.
#include "options/shortcuts.h"

#include <gtest/gtest.h>

namespace ts::options {
namespace {

TEST(ParseHotKey, ModifiersAndKeys) {
  struct Case {
    const char* text;
    uint16_t expected;
  };
  const Case cases[] = {
      {"", 0},
      {"A", 'A'},
      {"ctrl+alt+t", (0x02 | 0x04) << 8 | 'T'},
      {"ALT+CTRL+F", (0x02 | 0x04) << 8 | 'F'},
      {"Shift+F12", 0x01 << 8 | 0x7B},
      {"EXT+CTRL+9", (0x08 | 0x02) << 8 | '9'},
      {" Ctrl + F1 ", 0x02 << 8 | 0x70},
      {"F24", 0x87},
      // Not a hot key: no link is worth a wrong one.
      {"F0", 0},
      {"F25", 0},
      {"F01", 0},
      {"CTRL+", 0},
      {"CTRL+CTRL+A", 0},
      {"WIN+A", 0},
      {"CTRL+AB", 0},
      {"+A", 0},
      {"CTRL+#", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseHotKey(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
}  // namespace ts::options
