/*
 * Checks how start-up values are derived from plain inputs: the command word and its mode, the
 * site addresses, screen resolution, close glyph, program folder, debug switch, colour schemes and
 * random seed. Each input is handed in through a struct or through callbacks, so every result can
 * be checked without touching the system.
 */
#include "overlay/startup.h"

#include <gtest/gtest.h>

#include <vector>

namespace ts {
namespace {

// Only Arguments is set; every other input keeps its default.
StartupValues ValuesFor(const char* arguments) {
  StartupInputs in;
  in.Arguments = arguments;
  return MakeStartupValues(in);
}

// CommandArg is the text before the first space, so a leading space leaves it empty and the mode
// attach. Digits alone choose handle mode unless the number needs more than 32 bits, as 4294967296
// does, and an exponent form is not a number. The http scheme chooses URL mode in either letter
// case; https does not.
TEST(ModeForWord, ThreeModes) {
  struct Case {
    const char* arguments;
    StartMode mode;
    const char* word;
  } cases[] = {
      {"", StartMode::kAttach, ""},
      {"abc", StartMode::kAttach, "abc"},
      {"12345", StartMode::kHandle, "12345"},
      {"12345 other", StartMode::kHandle, "12345"},
      {" 12345", StartMode::kAttach, ""},
      {"http://host/x", StartMode::kUrl, "http://host/x"},
      {"HTTP://HOST/X", StartMode::kUrl, "HTTP://HOST/X"},
      {"https://host/x", StartMode::kAttach, "https://host/x"},
      {"4294967296", StartMode::kAttach, "4294967296"},
      {"1e3", StartMode::kAttach, "1e3"},
  };
  for (const Case& c : cases) {
    const StartupValues v = ValuesFor(c.arguments);
    EXPECT_EQ(v.CommandArg, c.word) << c.arguments;
    EXPECT_EQ(ModeForWord(v.CommandArg), c.mode) << c.arguments;
    EXPECT_EQ(v.StartedWithHandle, c.mode == StartMode::kHandle) << c.arguments;
  }
  // HandleArg holds the number parsed from the first word; the rest of the line is ignored.
  EXPECT_EQ(ValuesFor("12345 x").HandleArg, 12345u);
}

TEST(StartupValues, AddressesScreenGlyphFolderDebug) {
  StartupInputs in;
  in.Arguments = "abc";
  in.Now = 777;
  in.SiteAddress = "http://site.test";
  in.TwipsPerPixelX = 12;
  in.TwipsPerPixelY = 12;
  in.ProgramFolder = "C:\\Program Files\\Tablesage";
  StartupValues v = MakeStartupValues(in);
  EXPECT_EQ(v.RefreshServedTick, 777u);
  EXPECT_EQ(v.RefreshRequestTick, 777u);
  EXPECT_EQ(v.DownloadUrl, "http://site.test/download/TablesageSetup.exe?dltype=u");
  EXPECT_EQ(v.UserManualUrl, "http://site.test/user_manual.html");
  EXPECT_EQ(v.VersionFileUrl, "http://site.test/download/currver.ts.txt");
  // 1440 twips make an inch, so 12 twips per pixel gives 1440 / 12 = 120 dpi, and 15 gives 96.
  EXPECT_EQ(v.ScreenDpi, 120);
  EXPECT_EQ(v.CloseGlyph, "x");
  EXPECT_EQ(v.CloseGlyphFont, "Wingdings");
  // The folder gains a trailing backslash.
  EXPECT_EQ(v.AppFolder, "C:\\Program Files\\Tablesage\\");
  EXPECT_FALSE(v.DebugMode);

  in.AffiliateId = "123";
  in.TwipsPerPixelX = in.TwipsPerPixelY = 15;
  in.Wingdings2Installed = true;
  in.DebugIniExists = true;
  in.UseDebugValue = "1";
  v = MakeStartupValues(in);
  // The affiliate joins with & where the address already has a query, and with ? where it has
  // none.
  EXPECT_EQ(v.DownloadUrl, "http://site.test/download/TablesageSetup.exe?dltype=u&affil=123");
  EXPECT_EQ(v.UserManualUrl, "http://site.test/user_manual.html?affil=123");
  EXPECT_EQ(v.ScreenDpi, 96);
  EXPECT_EQ(v.CloseGlyph, "T");
  EXPECT_EQ(v.CloseGlyphFont, "Wingdings 2");
  EXPECT_TRUE(v.DebugMode);
}

// Only the exact text 1 counts, and only when the file exists; surrounding spaces or other words
// turn it off.
TEST(StartupValues, DebugModeOnlyForOneInAnExistingFile) {
  EXPECT_TRUE(DebugModeFrom(true, "1"));
  EXPECT_FALSE(DebugModeFrom(true, "yes"));
  EXPECT_FALSE(DebugModeFrom(true, ""));
  EXPECT_FALSE(DebugModeFrom(true, " 1"));
  EXPECT_FALSE(DebugModeFrom(false, "1"));
}

TEST(SchemeColors, TheThreeSchemes) {
  const SchemeColorTable& s = SchemeColors();
  EXPECT_EQ(s[0].StatusText, 0x00FF0000u);
  EXPECT_EQ(s[0].CaptionBack, 0x0080C0FFu);
  EXPECT_EQ(s[1].CaptionBack, 0x002121EBu);
  EXPECT_EQ(s[1].Needle, 0x00000000u);
  EXPECT_EQ(s[1].LinkText, 0x00FFFFFFu);
  EXPECT_EQ(s[2].StatusText, 0x0000FFFFu);
  EXPECT_EQ(s[2].CaptionBack, 0x00969696u);
  EXPECT_EQ(s[2].Needle, 0x000000FFu);
  for (const SchemeColorSet& set : s) EXPECT_EQ(set.AdviceText, 0x00FFFFFFu);
}

TEST(MakeRandomSeed, FormulaOverInjectedDrawsAndDate) {
  std::vector<float> draws = {0.5f, 0.25f, 0.75f, 0.125f, 0.5f, 0.375f};
  std::vector<float> timers = {1000.0f, 2000.0f};
  std::vector<float> seeded;
  size_t d = 0, t = 0;
  SeedSources src;
  src.Timer = [&] { return timers[t++]; };
  src.Randomize = [&](float s) { seeded.push_back(s); };
  src.Rnd = [&] { return draws[d++]; };
  src.Day = 14;
  src.Month = 12;
  src.Year = 2026;
  // The timer is read twice: its first value seeds the generator, and its second scales the fifth
  // draw. Six draws are taken in order and each one multiplies a date part, so the trace below
  // follows the draw order r1 to r6.
  const double seed = MakeRandomSeed(src);
  // r1 .5, r2 .25, r3 .75, r4 .125, r5 .5, t 2000, r6 .375
  const double a = 10 + 1;           // Int(.75 * 14) + 1
  const double b = 507 + 1;          // Int(.25 * 2026 + 1) + 1
  const double c = 7;                // Int(12 * .5 + 1)
  const double p = c * b * a;        // 39116
  const double q = (4889 + 1) * p;   // (Int(.125 * p) + 1) * p
  const double r = 771;              // Int(.375 * 2026 + 12)
  EXPECT_EQ(seed, (2000 * 0.5 + 1) * r + q);
  EXPECT_EQ(seeded, std::vector<float>{1000.0f});
  EXPECT_EQ(d, 6u);
  EXPECT_EQ(t, 2u);
}

}  // namespace
}  // namespace ts
