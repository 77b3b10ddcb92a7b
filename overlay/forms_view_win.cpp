// The engine's writes into the satellites and the data bar.
#include "overlay/forms_view_win.h"

#include "overlay/overlay_window_win.h"
#include "overlay/satellites_win.h"
#include "overlay/top_hands.h"

namespace ts {
namespace {

// Clamps an engine row into 0..7, so every chart, draws count and card list lookup stays inside an
// eight-row array; for example -3 gives 0 and 12 gives 7.
size_t Row(int row) { return static_cast<size_t>(row < 0 ? 0 : row > 7 ? 7 : row); }

// Each draws card list gets this font before a rank letter is printed, so the rank glyphs never
// depend on the font the box held before.
FontSpec SansSerif8() {
  FontSpec f;
  f.name = "MS Sans Serif";
  f.size = 8;
  return f;
}

}  // namespace

// Most labels sit on the info window, MyRank sits on the top-hands window and OutTotal on the
// draws window; WinOdds and WinOddsAgainst are entries 0 and 1 of lblWinOdds.
Label& FormsEngineView::LabelOf(EngineLabel label) {
  PotOddsForm& p = sats_.PotOdds;
  switch (label) {
    case EngineLabel::Position: return p.lblPosition;
    case EngineLabel::PotOddsCaption: return p.lblPotOddsVsCaption;
    case EngineLabel::DrawOutCaption: return p.lblDrawOutCaption;
    case EngineLabel::WinOdds: return p.lblWinOdds[0];
    case EngineLabel::WinOddsAgainst: return p.lblWinOdds[1];
    case EngineLabel::DrawOut: return p.lblDrawOut;
    case EngineLabel::HandRank: return p.lblHandRank;
    case EngineLabel::Advice: return p.lblAdvice;
    case EngineLabel::FavText: return p.lblFavText;
    case EngineLabel::PotOdds: return p.lblPotOdds;
    case EngineLabel::MyRank: return sats_.TopHands.lblMyRank;
    case EngineLabel::OutTotal: return sats_.Outs.lblOutTot;
  }
  // Only a value outside the listed enumerators gets here, and it falls back to the advice label
  // so the function always returns a label.
  return p.lblAdvice;
}

// Every chart getter and setter goes through here: Me picks lblMe, any other column picks lblThem,
// and the row is clamped by Row.
Label& FormsEngineView::ChartLabel(ChartColumn col, int row) const {
  ChartForm& c = sats_.Chart;
  return col == ChartColumn::Me ? c.lblMe[Row(row)] : c.lblThem[Row(row)];
}

// The hand and advice texts also go into the info window's labels, not only to the overlay's data
// bar painter.
void FormsEngineView::DrawDataBar(const DataBarContent& bar) {
  sats_.PotOdds.lblHand.SetCaption(bar.HandText);
  sats_.PotOdds.lblAdvice.SetCaption(bar.AdviceText);
  overlay_.DrawDataBar(bar);
}

void FormsEngineView::DrawHandText(std::string_view text) { overlay_.DrawHandText(std::string(text)); }

void FormsEngineView::SetCaption(EngineLabel label, std::string_view text) {
  LabelOf(label).SetCaption(std::string(text));
}

void FormsEngineView::SetForeColor(EngineLabel label, uint32_t color) { LabelOf(label).SetForeColor(color); }

// Copies source picture 0, 1 or 2 into the middle bar's third image; any other source is ignored
// and the image keeps its picture.
void FormsEngineView::SetMidBarPicture(int source) {
  PotOddsForm& p = sats_.PotOdds;
  if (source < 0 || source > 2) return;
  p.imgMidBar[2].SetPicture(p.imgSrcVS[static_cast<size_t>(source)].GetPicture());
}

void FormsEngineView::SetChartCaption(ChartColumn col, int row, std::string_view text) {
  ChartLabel(col, row).SetCaption(std::string(text));
}

std::string FormsEngineView::ChartCaption(ChartColumn col, int row) const { return ChartLabel(col, row).Caption(); }

void FormsEngineView::SetChartBackColor(ChartColumn col, int row, uint32_t color) {
  ChartLabel(col, row).SetBackColor(color);
}

uint32_t FormsEngineView::ChartBackColor(ChartColumn col, int row) const { return ChartLabel(col, row).BackColor(); }

void FormsEngineView::SetChartForeColor(ChartColumn col, int row, uint32_t color) {
  ChartLabel(col, row).SetForeColor(color);
}

// The font is written back only when the bold flag changes, so repeated calls with the same value
// set no font.
void FormsEngineView::SetChartBold(ChartColumn col, int row, bool bold) {
  Label& l = ChartLabel(col, row);
  FontSpec f = l.Font();
  if (f.bold == bold) return;
  f.bold = bold;
  l.SetFont(f);
}

void FormsEngineView::ClearOuts() { sats_.Outs.ClearIt(); }

void FormsEngineView::SetOutCount(int row, std::string_view text) {
  sats_.Outs.lblOutCount[Row(row)].SetCaption(std::string(text));
}

void FormsEngineView::ClearOutCardList(int row) { sats_.Outs.picCardList[Row(row)].Cls(); }

// The rank character is printed in its colour, the fore colour goes back to black, then one suit
// cell chosen by SpriteOffset is copied from the overlay's strip; with an empty strip only the
// rank is drawn.
void FormsEngineView::DrawOutCard(int row, const OutCardGlyph& g) {
  PictureBox& box = sats_.Outs.picCardList[Row(row)];
  box.SetFont(SansSerif8());
  box.SetForeColor(g.RankColor);
  box.PrintAt(g.RankX, g.RankY, std::string(1, g.RankChar));
  box.SetForeColor(kColorBlack);
  const Picture& strip = overlay_.Art.SuitStrip();
  if (!strip.Empty())
    box.PaintPicture(strip, g.SuitX, g.SuitY, kSuitDrawWidth, kSuitDrawHeight, g.SpriteOffset, 0,
                     kSuitCellWidth, kSuitCellHeight);
}

void FormsEngineView::ClearTopCards() { sats_.TopHands.picTopCards.Cls(); }

void FormsEngineView::DrawTopHandNumbers() { sats_.TopHands.DrawTopHandNumbers(); }

// The layout comes from the list, the model's hole cards 1 and 2, the four-colour option and the
// card picture's width, and is then painted with the suit strip.
void FormsEngineView::DrawTopHands(const TopHandList& list) {
  TopHandsForm& t = sats_.TopHands;
  const TopHandsDrawing d = DrawTopHandsData(list, model_.HoleCards[1], model_.HoleCards[2],
                                             opt_.chk4Color, static_cast<int>(t.picTopCards.Width()));
  t.DrawTopHands(d, overlay_.Art.SuitStrip());
}

}  // namespace ts
