#pragma once
// The real-money test: whether a table is played for real money (1), for
// play money (0), or cannot be told (-1), by one rule per client family.
// Pure over RealMoneyEnv; the Win32 environment is in realmoney_win.h.
#include <cstdint>
#include <string>
#include <vector>

#include "reading/glyphs/glyph_templates.h"
#include "reading/identify/identify.h"
#include "reading/core/pixel_source.h"
#include "reading/core/table_pixels.h"

namespace ts {

// The answers of IsRealMoneyTable and IsCarbonRealMoney.
enum class RealMoneyAnswer : int16_t { CannotTell = -1, PlayMoney = 0, RealMoney = 1 };

// The RoomRecord's RealMoneyFlag an answer is kept as: "y" real money, "n"
// play money, "u" cannot tell (any other answer).
inline std::string RealMoneyFlagFor(int16_t answer) {
  if (answer == static_cast<int16_t>(RealMoneyAnswer::RealMoney)) return "y";
  if (answer == static_cast<int16_t>(RealMoneyAnswer::PlayMoney)) return "n";
  return "u";
}

class RealMoneyEnv {
 public:
  virtual ~RealMoneyEnv() = default;
  // A surface of the table window w for the dollar-glyph probe: the test
  // keeps one device context, of the window it probed last, and replaces
  // (and releases) it when another window is probed. Null when none can be
  // taken.
  virtual const PixelSource* ProbeSurface(WindowHandle w) = 0;
  // A value under the current user's "software\pacificpoker\poker\init";
  // "" when missing or unreadable.
  virtual std::string PacificLoginValue(const std::string& valueName) = 0;
  // The texts of the "Edit" children of every top-level "888pokerClassName"
  // window, windows and their children in the window manager's order.
  virtual std::vector<std::string> PacificLoginEditTexts() = 0;
  // The watcher's copy cannot tell the Pacific and the Carbon families.
  virtual bool ForWatcher() const { return false; }
};

// title: the table window's title; roomId: the table's room;
// table: the table window's handle; glyphs: the program's glyph templates
// (the reading context's Glyphs), whose amount set the dollar-glyph probe
// replaces with the one dollar template before it reads; reader: the table's
// pixel reader (the reading context's Reader), which the Carbon family's test
// reads; without one that test cannot tell.
int16_t IsRealMoneyTable(const std::string& title, int16_t roomId, WindowHandle table, RealMoneyEnv& env,
                         GlyphSets& glyphs, TablePixels* reader = nullptr);

// The Carbon family: 1 when one of two felt points is clearly green or red,
// 0 when neither is, -1 when a point cannot be read (the reading loop asks
// again while the answer is -1). roomId is not used.
int16_t IsCarbonRealMoney(int16_t roomId, TablePixels& reader);

// Whether the colour values along a row from (x, y) of the table window's
// frame change by more than threshold: 1 yes, 0 no, -1 a pixel could not be
// read or step is 0. The frame offset (3, 29) is taken off the start point.
int16_t HasContrastAlongLine(const PixelSource& dc, int16_t x, int16_t y, float threshold, int16_t length,
                             int16_t step);

// True unless the Pacific client shows its play-money login.
bool IsPacificRealMoneyLogin(WindowHandle unused, RealMoneyEnv& env);

}  // namespace ts
