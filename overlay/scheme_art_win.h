#pragma once
// The colour schemes' pictures of the overlay and its satellites, drawn at
// build time into bitmap resources (overlay/art/make_scheme_art.py), and the
// scheme they were last applied with.
#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>

#include "overlay/data_bar.h"
#include "platform/forms_win.h"

namespace ts {

// The pictures each scheme has one of, with their sizes in pixels.
enum class SchemePicture {
  kTopBar,    // imgSrcTopBar, 1050 x 22: the top bar
  kSplash,    // imgSrcSplash, 240 x 44: the data bar's prompt pages
  kDataBar,   // imgSrcDataBar, 240 x 44: the data bar while seated
  kHere,      // imgSrcHere, 60 x 40: the seat buttons
  kOdds,      // imgSrcOdds, 155 x 42: the hand-odds chart's header
  kOuts,      // imgSrcOuts, 155 x 22: the draws window's header
  kPotOdds,   // imgSrcPotOdds, 155 x 22: the info window's header
  kTopHands,  // imgSrcTopHands, 45 x 22: the top-hands window's header
};
inline constexpr int kSchemeCount = 3;  // 0 "Orange", 1 "Black", 2 "Gray"

struct SchemeArt {
  // The scheme ApplyColorScheme applied last (ColorSchemeIndex); the data bar
  // paints with its pictures and colours.
  int16_t Scheme = 0;
  // What the data bar clears to.
  BarPicture Background = BarPicture::kSplash;
  // Runs at the end of each ApplyColorScheme, before the data bar is
  // repainted: the satellites take the scheme's headers and colours there.
  std::function<void(int scheme)> onApplied;

  // Each picture is loaded from the program's resources on first use.
  const Picture& Get(SchemePicture kind, int scheme);
  // imgSDCH: 66 x 10, the suit symbols at x 0 spade, 11 diamond, 22 club,
  // 33 heart, 44 blue diamond, 55 green club.
  const Picture& SuitStrip();
  // imgSrcVS 0..2 of the info window, 157 x 19: the backdrops of "Pot odds
  // vs: top flop", "... drawing out" and "... winning".
  const Picture& VsPicture(int index);

 private:
  std::array<std::array<Picture, kSchemeCount>, 8> pictures_;
  Picture suits_;
  std::array<Picture, 3> vs_;
};

class OverlayWindow;
// The scheme switch of the option panels: OverlayWindow::ApplyColorScheme.
void ApplyColorScheme(OverlayWindow& skin, int scheme);

// The colour of a picture's top-right pixel: the plain colour a picture box
// shows beyond the picture when it grows wider.
Color PictureEdgeColor(const Picture& p);

// Draws the data bar on a picture box with a scheme's pictures.
class PictureBoxBarCanvas : public DataBarCanvas {
 public:
  PictureBoxBarCanvas(PictureBox& box, SchemeArt& art) : box_(box), art_(art) {}
  void SetBackground(BarPicture picture) override;
  void Clear() override;
  void Print(int x, int y, std::string_view text, const BarFont& font, uint32_t color) override;
  int TextWidth(std::string_view text, const BarFont& font) override;
  void Line(int x1, int y1, int x2, int y2, uint32_t color) override;
  void Box(int x1, int y1, int x2, int y2, uint32_t color) override;
  void CopySuit(int spriteX, int x, int y) override;

 private:
  PictureBox& box_;
  SchemeArt& art_;
};

}  // namespace ts
