// The satellite windows: their controls at their places, loading, the close
// glyph, dragging, clearing the draws and painting the top-hands list.
#include "overlay/satellites_win.h"

namespace ts {
namespace {

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kCategoryText = 0xC00000;  // dark blue

// Most labels take only the size, which gives regular MS Sans Serif; for example, Font(12, true)
// is the bold 12-point face of the draws total.
FontSpec Font(float size, bool bold = false, const char* name = "MS Sans Serif") {
  FontSpec f;
  f.name = name;
  f.size = size;
  f.bold = bold;
  return f;
}

// A label on white, as the windows' value and caption labels are.
void MakeLabel(Label& l, Container& parent, double left, double top, double width, double height,
               const std::string& caption = {}, const FontSpec& font = Font(8), int alignment = 0) {
  // Mnemonics are off, so an ampersand in a caption is drawn as it stands rather than underlining
  // the next character.
  LabelArgs a;
  a.left = left;
  a.top = top;
  a.width = width;
  a.height = height;
  a.caption = caption;
  a.font = font;
  a.backColor = kWhite;
  a.alignment = alignment;
  a.useMnemonic = false;
  l.Create(parent, a);
}

// The row indexes kCategoryRows for both the caption and the back colour, so it must lie within
// that table; callers pass 0..7. The chart and the draws window use the same rows, so their
// categories match.
void MakeCategory(Label& l, Container& parent, double left, double top, double width, int row) {
  LabelArgs a;
  a.left = left;
  a.top = top;
  a.width = width;
  a.height = 19;
  a.caption = kCategoryRows[static_cast<size_t>(row)].Caption;
  a.font = Font(8.25f, false, "Times New Roman");
  a.foreColor = kCategoryText;
  a.backColor = kCategoryRows[static_cast<size_t>(row)].Back;
  a.alignment = 2;
  a.useMnemonic = false;
  l.Create(parent, a);
}

}  // namespace

// Builds the borderless, pixel-scaled window first, since every child below is created with it as
// parent; the header image then becomes the drag handle and the close glyph sits in the top-right
// corner.
void SatelliteForm::CreateFrame(const char* title, int width, int height, int headerWidth, int headerHeight,
                                const SatelliteLook& look) {
  FormArgs a;
  a.title = title;
  a.border = BorderStyle::kNone;
  a.width = width;
  a.height = height;
  a.scale = ScaleMode::kPixels;
  a.backColor = kWhite;
  // Four more buttons in the taskbar for one table would only get in the
  // user's way: the satellites belong to the overlay.
  a.showInTaskbar = false;
  Create(a);
  ImageArgs ia;
  ia.width = headerWidth;
  ia.height = headerHeight;
  imgBackground.Create(*this, ia);
  DragsWindow(imgBackground);
  LabelArgs la;
  // With the 157-pixel windows the glyph spans x 141..157; in the 47-pixel top-hands window it
  // spans 31..47.
  la.left = width - 16;
  la.top = 2;
  la.width = 16;
  la.height = 16;
  la.caption = look.CloseGlyph;
  la.font = Font(12, false, look.CloseGlyphFont.c_str());
  la.foreColor = look.LinkText;
  la.transparent = true;
  la.useMnemonic = false;
  lblClose.Create(*this, la);
  lblClose.SetToolTip("Exit");
  // A click on the glyph does not close anything itself; it only fires onClose for whoever set it.
  lblClose.onClick = [this] { detail::Fire(onClose); };
}

// This replaces any earlier mouse-down handler of the control.
void SatelliteForm::DragsWindow(MouseHandlers& control) {
  control.onMouseDown = [this](const MouseEvent&) { DragAndRefocus(); };
}

void SatelliteForm::DragAndRefocus() {
  // The press gave the control mouse capture; it is released before faking a caption press, so
  // that the window system's move loop can take the mouse.
  ReleaseCapture();
  // Returns when the user lets go of the button.
  SendMessageW(Hwnd(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
  // This fires after every drag, whether or not the window actually moved.
  detail::Fire(onDropped);
}

// ---------------------------------------------------------------- info window

void PotOddsForm::Build(const SatelliteLook& look) {
  CreateFrame("Info Window", 157, 237, 157, 22, look);
  // The caption backdrops lie under their captions.
  for (size_t i = 0; i < imgMidBar.size(); ++i) {
    // The bars fall at y 102, 152 and 202, two pixels above the captions at 104, 154 and 204.
    ImageArgs ia;
    ia.top = 102 + 50 * static_cast<double>(i);
    ia.width = 157;
    ia.height = 19;
    ia.stretch = true;
    imgMidBar[i].Create(*this, ia);
    ImageArgs src;
    // The source images start at x 174, right of the 157-pixel width, so they are never seen; they
    // only hold pictures, and ApplyScheme copies the second into the third bar.
    src.left = 174;
    src.top = 22 + 20 * static_cast<double>(i);
    src.width = 157;
    src.height = 19;
    src.stretch = true;
    imgSrcVS[i].Create(*this, src);
  }
  // The 33-pixel backdrop spans y 22..55, behind lblHand (24..40) and lblAdvice (40..54).
  MakeLabel(lblHandBackdrop, *this, 0, 22, 157, 33);
  MakeLabel(lblHand, *this, 0, 24, 157, 16, {}, Font(8, true));
  MakeLabel(lblAdvice, *this, 0, 40, 157, 14);
  MakeLabel(lblHandRankCaption, *this, 0, 54, 60, 16, " Hand Rank");
  MakeLabel(lblHandRankScale, *this, 60, 54, 54, 16, "(0-100)");
  // The three hand-rank labels fill the width: 0..60, 60..114 and 114..157.
  MakeLabel(lblHandRank, *this, 114, 54, 43, 16);
  MakeLabel(lblPlayersCaption, *this, 0, 70, 78, 16, "Players");
  MakeLabel(lblFolded, *this, 78, 70, 79, 16);
  MakeLabel(lblPositionCaption, *this, 0, 86, 78, 16, "Position");
  MakeLabel(lblPosition, *this, 78, 86, 79, 16);
  MakeLabel(lblChanceHeader, *this, 2, 104, 153, 15, "% Chance of...");
  MakeLabel(lblDrawOutCaption, *this, 0, 120, 106, 16, "Drawing Out");
  MakeLabel(lblDrawOut, *this, 106, 120, 51, 16);
  MakeLabel(lblWinOddsCaption, *this, 0, 136, 106, 16, "Winning at River");
  // Winning odds appear twice: here, and again at 220 in the pot-odds row as lblWinOdds[1].
  MakeLabel(lblWinOdds[0], *this, 106, 136, 51, 16);
  MakeLabel(lblPotOddsHeader, *this, 2, 154, 153, 15, "Pot Odds");
  MakeLabel(lblPotSizeCaption, *this, 0, 170, 78, 16, "Pot Size");
  MakeLabel(lblPotSize, *this, 78, 170, 79, 16);
  MakeLabel(lblAmt2CallCaption, *this, 0, 186, 78, 16, "Call Amount");
  MakeLabel(lblAmt2Call, *this, 78, 186, 79, 16);
  MakeLabel(lblPotOddsVsCaption, *this, 2, 204, 153, 15, "Pot odds vs: winning");
  MakeLabel(lblPotOdds, *this, 0, 220, 48, 16);
  MakeLabel(lblFavText, *this, 48, 220, 59, 16);
  MakeLabel(lblWinOdds[1], *this, 107, 220, 50, 16);

  // Every bar and label drags the window, so the whole window serves as its handle.
  for (Image& i : imgMidBar) DragsWindow(i);
  for (Label* l : {&lblHandRankCaption, &lblPotOddsHeader, &lblChanceHeader, &lblPotSizeCaption,
                   &lblAmt2CallCaption, &lblPlayersCaption, &lblPositionCaption, &lblHandBackdrop,
                   &lblPotOddsVsCaption, &lblDrawOutCaption, &lblWinOddsCaption})
    DragsWindow(*l);
  for (Label* l : {&lblAdvice, &lblAmt2Call, &lblDrawOut, &lblFolded, &lblHand, &lblHandRank, &lblPosition,
                   &lblPotOdds, &lblPotSize, &lblWinOdds[0], &lblWinOdds[1]})
    DragsWindow(*l);
  // lblFavText starts the drag from its click handler, not from a mouse-down.
  lblFavText.onClick = [this] { DragAndRefocus(); };
  // Each load blanks the values, so a newly loaded window shows no numbers from before.
  onLoad = [this] { BlankValues(); };
}

void PotOddsForm::BlankValues() {
  // Only the twelve value labels are cleared; the caption labels keep their text.
  for (Label* l : {&lblPotOdds, &lblWinOdds[0], &lblWinOdds[1], &lblHandRank, &lblHand, &lblAdvice, &lblFolded,
                   &lblPosition, &lblAmt2Call, &lblPotSize, &lblDrawOut, &lblFavText})
    l->SetCaption("");
}

// ---------------------------------------------------------------- hand-odds chart

void ChartForm::Build(const SatelliteLook& look) {
  // The header image is 44 pixels high here, against 22 or 23 in the other windows.
  CreateFrame("Hand Odds", 157, 204, 157, 44, look);
  for (int i = 0; i < 8; ++i) {
    // Rows fall at y 43 + 20·i, so row 7 starts at 183 and ends at 202 inside the 204-pixel
    // window. The three columns 0..59, 58..100 and 98..157 overlap by a pixel or two.
    const double y = 43 + 20 * i;
    const size_t k = static_cast<size_t>(i);
    MakeLabel(lblMe[k], *this, 0, y, 59, 19, {}, Font(8), 2);
    MakeCategory(lblCategory[k], *this, 58, y, 42, i);
    MakeLabel(lblThem[k], *this, 98, y, 59, 19, {}, Font(8), 2);
    DragsWindow(lblMe[k]);
    DragsWindow(lblCategory[k]);
    DragsWindow(lblThem[k]);
  }
  onLoad = [this] { BlankValues(); };
}

// The category labels keep their captions and colours.
void ChartForm::BlankValues() {
  for (size_t i = 0; i < 8; ++i) {
    lblMe[i].SetCaption("");
    lblThem[i].SetCaption("");
  }
}

// ---------------------------------------------------------------- draws window

void OutsForm::Build(const SatelliteLook& look) {
  CreateFrame("Draws", 157, 206, 157, 23, look);
  for (int i = 0; i < 8; ++i) {
    // Rows fall at 22..162, so the last one ends at 183, where the check box row at 182 begins.
    const double y = 22 + 20 * i;
    const size_t k = static_cast<size_t>(i);
    MakeCategory(lblCategory[k], *this, 0, y, 38, i);
    PictureBoxArgs pa;
    pa.left = 36;
    pa.top = y;
    pa.width = 89;
    pa.height = 21;
    pa.scale = ScaleMode::kPixels;
    pa.backColor = kWhite;
    pa.font = Font(8);
    picCardList[k].Create(*this, pa);
    MakeLabel(lblOutCount[k], *this, 124, y, 33, 20, {}, Font(12), 2);
    DragsWindow(lblCategory[k]);
    DragsWindow(picCardList[k]);
    DragsWindow(lblOutCount[k]);
  }
  CheckBoxArgs ca;
  ca.left = 4;
  ca.top = 182;
  ca.width = 80;
  ca.height = 20;
  ca.caption = "Ignore Pairs";
  ca.backColor = kWhite;
  chkIgnorePairs.Create(*this, ca);
  // The handler passes the checked state on; it does nothing when onIgnorePairs is unset.
  chkIgnorePairs.onClick = [this] {
    if (onIgnorePairs) onIgnorePairs(chkIgnorePairs.Value() != 0);
  };
  MakeLabel(lblTotalCaption, *this, 85, 184, 40, 18, "Total:", Font(8), 1);
  MakeLabel(lblOutTot, *this, 124, 182, 33, 22, {}, Font(12, true), 2);
  DragsWindow(lblTotalCaption);
  DragsWindow(lblOutTot);
}

// The Ignore Pairs box is left as it stands.
void OutsForm::ClearIt() {
  for (size_t i = 0; i < 8; ++i) {
    lblOutCount[i].SetCaption("");
    picCardList[i].Cls();
  }
  lblOutTot.SetCaption("");
}

// ---------------------------------------------------------------- top-hands window

void TopHandsForm::Build(const SatelliteLook& look) {
  // The narrow column stacks the list picture (22..524), the "You:" caption (523..539) and the
  // rank (539..588).
  CreateFrame("Top Hands", 47, 588, 47, 23, look);
  PictureBoxArgs pa;
  pa.top = 22;
  pa.width = 47;
  pa.height = 502;
  pa.scale = ScaleMode::kPixels;
  pa.backColor = kWhite;
  pa.font = Font(8);
  picTopCards.Create(*this, pa);
  MakeLabel(lblYouCaption, *this, 0, 523, 47, 16, "You:", Font(8, true));
  MakeLabel(lblMyRank, *this, 0, 539, 47, 49, {}, Font(8), 2);
  for (MouseHandlers* c : {static_cast<MouseHandlers*>(&picTopCards), static_cast<MouseHandlers*>(&lblYouCaption),
                           static_cast<MouseHandlers*>(&lblMyRank)})
    DragsWindow(*c);
  onLoad = [this] { picTopCards.Cls(); };
}

// There is no Cls here, so the numbers are drawn over whatever the picture already shows.
void TopHandsForm::DrawTopHandNumbers() {
  picTopCards.SetFont(Font(8));
  for (const TopHandText& t : TopHandNumbers()) {
    picTopCards.SetForeColor(t.Color);
    picTopCards.PrintAt(t.X, t.Y, t.Text);
  }
}

// The picture is cleared, then texts, circles, lines and suits are drawn in that order, each later
// kind painting over the earlier.
void TopHandsForm::DrawTopHands(const TopHandsDrawing& d, const Picture& suitStrip) {
  picTopCards.Cls();
  picTopCards.SetFont(Font(8));
  for (const TopHandText& t : d.Texts) {
    picTopCards.SetForeColor(t.Color);
    picTopCards.PrintAt(t.X, t.Y, t.Text);
  }
  for (const TopHandCircle& c : d.Circles) picTopCards.Circle(c.X, c.Y, c.Radius, c.Color);
  for (const TopHandLine& l : d.Lines) picTopCards.Line(l.X1, l.Y1, l.X2, l.Y2, l.Color);
  // Each suit copies the strip cell at SourceX, scaled from cell size to draw size; with no strip
  // loaded the suits are skipped.
  if (!suitStrip.Empty())
    for (const TopHandSuit& s : d.Suits)
      picTopCards.PaintPicture(suitStrip, s.X, s.Y, kSuitDrawWidth, kSuitDrawHeight, s.SourceX, 0, kSuitCellWidth,
                               kSuitCellHeight);
  // Later prints on the picture start from black again.
  picTopCards.SetForeColor(kColorBlack);
}

// ---------------------------------------------------------------- all four

void Satellites::Load(const SatelliteLook& look) {
  // The Created guards make Load repeatable, since each form is built once; unloaded forms are
  // then loaded, and their onLoad blanks them.
  if (!Chart.Created()) Chart.Build(look);
  if (!Outs.Created()) Outs.Build(look);
  if (!PotOdds.Created()) PotOdds.Build(look);
  if (!TopHands.Created()) TopHands.Build(look);
  for (Form* f : All())
    if (!f->Loaded()) f->Load();
}

void Satellites::ApplyScheme(const SatelliteScheme& scheme) {
  Chart.imgBackground.SetPicture(scheme.Odds);
  Outs.imgBackground.SetPicture(scheme.Outs);
  PotOdds.imgBackground.SetPicture(scheme.PotOdds);
  TopHands.imgBackground.SetPicture(scheme.TopHands);
  for (Image& bar : PotOdds.imgMidBar) bar.SetVisible(scheme.MidBarsShown);
  // The third bar is filled only when it has no picture, so a picture already there stays.
  if (PotOdds.imgMidBar[2].GetPicture().Empty()) PotOdds.imgMidBar[2].SetPicture(PotOdds.imgSrcVS[1].GetPicture());
  // Only these four captions follow the scheme's colours; every other label keeps its white back.
  for (Label* caption : {&PotOdds.lblPotOddsHeader, &PotOdds.lblChanceHeader, &PotOdds.lblPotOddsVsCaption,
                          &TopHands.lblYouCaption}) {
    caption->SetBackColor(scheme.CaptionBack);
    caption->SetForeColor(scheme.CaptionText);
  }
  for (SatelliteForm* f : Each()) f->lblClose.SetForeColor(scheme.LinkText);
}

}  // namespace ts
