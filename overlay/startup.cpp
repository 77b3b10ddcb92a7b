/*
 * Gathers the values the program reads after start-up from injected machine readings, without the
 * window system. MakeStartupValues calls the small rules beside it for the command word, the
 * screen DPI, the schemes, the close glyph and the debug switch. MakeRandomSeed mixes timer, date
 * and generator draws into one seed.
 */
#include "overlay/startup.h"

#include <cmath>

#include "features/web_addresses.h"
#include "platform/like.h"
#include "platform/text1252.h"
#include "services/command_word.h"
#include "services/files.h"

namespace ts {

StartMode ModeForWord(std::string_view commandArg) {
  if (Like(UCase(commandArg), "HTTP://*")) return StartMode::kUrl;
  if (HandleFromWord(commandArg)) return StartMode::kHandle;
  return StartMode::kAttach;
}

const SchemeColorTable& SchemeColors() {
  static constexpr SchemeColorTable kTable = {{
      // HandText, AdviceText, Needle, WinOddsText, StatusText, CaptionBack, CaptionText, LinkText
      {0x00000000, 0x00FFFFFF, 0x000000FF, 0x00000000, 0x00FF0000, 0x0080C0FF, 0x00000000, 0x00000000},
      {0x00FFFFFF, 0x00FFFFFF, 0x00000000, 0x00FFFFFF, 0x00FFFFFF, 0x002121EB, 0x00FFFFFF, 0x00FFFFFF},
      {0x00000000, 0x00FFFFFF, 0x000000FF, 0x00000000, 0x0000FFFF, 0x00969696, 0x00FFFFFF, 0x00000000},
  }};
  return kTable;
}

int16_t ScreenDpiFor(int16_t twipsPerPixelX) {
  // A zero or negative twips value would divide by zero or give a negative DPI, so 96 stands in.
  if (twipsPerPixelX <= 0) return 96;
  return static_cast<int16_t>(std::nearbyint(1440.0 / twipsPerPixelX));
}

CloseGlyphChoice CloseGlyphFor(bool wingdings2Installed) {
  if (wingdings2Installed) return {"T", "Wingdings 2"};
  return {"x", "Wingdings"};
}

bool DebugModeFrom(bool iniExists, std::string_view useDebugValue) {
  return iniExists && useDebugValue == "1";
}

StartupValues MakeStartupValues(const StartupInputs& in) {
  StartupValues v;
  v.CommandArg = FirstCommandWord(in.Arguments);
  v.RefreshServedTick = in.Now;
  v.RefreshRequestTick = in.Now;
  v.AffiliateId = in.AffiliateId;
  const WebAddresses web = BuildWebAddresses(in.SiteAddress, in.AffiliateId);
  v.DownloadUrl = web.DownloadUrl;
  v.UserManualUrl = web.ManualUrl;
  v.VersionFileUrl = web.VersionFileUrl;
  // A first word that is no handle leaves StartedWithHandle false and HandleArg 0.
  const auto handle = HandleFromWord(v.CommandArg);
  v.StartedWithHandle = handle.has_value();
  v.HandleArg = handle.value_or(0);
  v.TwipsPerPixelX = in.TwipsPerPixelX;
  v.TwipsPerPixelY = in.TwipsPerPixelY;
  v.ScreenDpi = ScreenDpiFor(in.TwipsPerPixelX);
  v.Schemes = SchemeColors();
  const CloseGlyphChoice glyph = CloseGlyphFor(in.Wingdings2Installed);
  v.CloseGlyph = glyph.Glyph;
  v.CloseGlyphFont = glyph.Font;
  v.AppFolder = AddBackslash(in.ProgramFolder);
  v.DebugMode = DebugModeFrom(in.DebugIniExists, in.UseDebugValue);
  return v;
}

double MakeRandomSeed(const SeedSources& src) {
  // The generator is seeded before any draw, and the draws and the second timer read must keep
  // this order, since each Rnd call advances the same sequence.
  src.Randomize(src.Timer());
  const double day = src.Day, month = src.Month, year = src.Year;
  const double r1 = src.Rnd(), r2 = src.Rnd(), r3 = src.Rnd(), r4 = src.Rnd(), r5 = src.Rnd();
  const double t = src.Timer();
  const double r6 = src.Rnd();
  // a runs 1..Day, b 2..Year+1 and c 1..Month; with Day 15 and r3 0.5, a is floor(7.5)+1 = 8.
  const double a = std::floor(r3 * day) + 1;
  const double b = std::floor(r2 * year + 1) + 1;
  const double c = std::floor(month * r1 + 1);
  const double p = c * b * a;
  const double q = (std::floor(r4 * p) + 1) * p;
  const double r = std::floor(r6 * year + month);
  // The product is narrowed to single precision before it scales r.
  const double lead = static_cast<float>(t * r5 + 1);
  return lead * r + q;
}

}  // namespace ts
