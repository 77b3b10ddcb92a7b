#pragma once
// Start-up of the main program without the window system: the mode the first
// word chooses, the start-up values, the colour schemes, the random seed and
// the debug switch.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ticks.h"

namespace ts {

enum class StartMode {
  kUrl,     // fetch the address and end
  kHandle,  // attach to the window given by handle
  kAttach,  // show the attach window
};

// The mode for a first word: a word that reads "http://..." in any case is
// the URL mode, a word of decimal digits that fits 32 bits the handle mode,
// anything else (also an empty word and "https://...") the attach window.
StartMode ModeForWord(std::string_view commandArg);

// Colours (0x00BBGGRR) of one colour scheme.
struct SchemeColorSet {
  uint32_t HandText = 0;
  uint32_t AdviceText = 0;
  uint32_t Needle = 0;
  uint32_t WinOddsText = 0;
  uint32_t StatusText = 0;
  uint32_t CaptionBack = 0;
  uint32_t CaptionText = 0;
  uint32_t LinkText = 0;
  bool operator==(const SchemeColorSet&) const = default;
};
// Schemes 0 "Orange", 1 "Black", 2 "Gray".
using SchemeColorTable = std::array<SchemeColorSet, 3>;
const SchemeColorTable& SchemeColors();

// 1440 / twips per pixel, rounded half to even (96 at 15, 120 at 12).
int16_t ScreenDpiFor(int16_t twipsPerPixelX);

struct CloseGlyphChoice {
  std::string Glyph;
  std::string Font;
};
// "T" in "Wingdings 2" when that font is installed, else "x" in "Wingdings".
CloseGlyphChoice CloseGlyphFor(bool wingdings2Installed);

// Debug mode: the ini file exists and its "UseDebug" reads exactly "1".
bool DebugModeFrom(bool iniExists, std::string_view useDebugValue);

// The values the start-up writes once and the rest of the program reads.
struct StartupValues {
  std::string CommandArg;
  bool StartedWithHandle = false;
  uint32_t HandleArg = 0;  // handle mode: the window given
  Tick RefreshServedTick = 0;
  Tick RefreshRequestTick = 0;
  std::string AffiliateId;
  std::string DownloadUrl;
  std::string UserManualUrl;
  std::string VersionFileUrl;
  int16_t TwipsPerPixelX = 15;
  int16_t TwipsPerPixelY = 15;
  int16_t ScreenDpi = 96;
  SchemeColorTable Schemes{};
  std::string CloseGlyph = "x";
  std::string CloseGlyphFont = "Wingdings";
  std::string AppFolder;  // with a trailing backslash
  bool DebugMode = false;
};

// What the start-up reads of the machine, injected so that the rules run
// without it.
struct StartupInputs {
  std::string Arguments;  // the command line without the program path
  Tick Now = 0;
  std::string AffiliateId;
  std::string SiteAddress;
  int16_t TwipsPerPixelX = 15;
  int16_t TwipsPerPixelY = 15;
  bool Wingdings2Installed = false;
  std::string ProgramFolder;  // with or without the trailing backslash
  bool DebugIniExists = false;
  std::string UseDebugValue;
};
// Fills every value; the caller decides the mode by ModeForWord(CommandArg)
// (the URL mode reads nothing else).
StartupValues MakeStartupValues(const StartupInputs& in);

// --- Random seed --------------------------------------------------------------

// What the seed formula draws on: the timer (seconds since midnight, single
// precision), reseeding the generator, its draws in [0, 1) and today's date.
struct SeedSources {
  std::function<float()> Timer;
  std::function<void(float)> Randomize;
  std::function<float()> Rnd;
  int Day = 1;    // 1..31
  int Month = 1;  // 1..12
  int Year = 2000;
};
// The seed of the program's generator from six draws of a generator seeded
// with the time, the date and the time read again.
double MakeRandomSeed(const SeedSources& src);

}  // namespace ts
