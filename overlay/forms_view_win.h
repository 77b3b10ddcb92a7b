#pragma once
// The engine's view over the real windows: every EngineLabel is its label
// of a satellite, the chart rows are the chart's lblMe and lblThem, the draws
// go to the draws window, the top-hands list to the top-hands window (suit
// glyphs from the overlay's strip imgSDCH), and the data bar to the overlay's
// painter.
#include <string>
#include <string_view>

#include "engine/engine_view.h"
#include "engine/options.h"
#include "engine/table_model.h"
#include "platform/forms_win.h"

namespace ts {

class OverlayWindow;
struct Satellites;

class FormsEngineView : public EngineView {
 public:
  // The hole cards and the four-colour option are read for the top hands.
  FormsEngineView(Satellites& sats, OverlayWindow& overlay, const TableModel& model, const Options& opt)
      : sats_(sats), overlay_(overlay), model_(model), opt_(opt) {}

  // The label that shows an EngineLabel.
  Label& LabelOf(EngineLabel label);

  void DrawDataBar(const DataBarContent& bar) override;
  void DrawHandText(std::string_view text) override;
  void SetCaption(EngineLabel label, std::string_view text) override;
  void SetForeColor(EngineLabel label, uint32_t color) override;
  void SetMidBarPicture(int source) override;
  void SetChartCaption(ChartColumn col, int row, std::string_view text) override;
  std::string ChartCaption(ChartColumn col, int row) const override;
  void SetChartBackColor(ChartColumn col, int row, uint32_t color) override;
  uint32_t ChartBackColor(ChartColumn col, int row) const override;
  void SetChartForeColor(ChartColumn col, int row, uint32_t color) override;
  void SetChartBold(ChartColumn col, int row, bool bold) override;
  void ClearOuts() override;
  void SetOutCount(int row, std::string_view text) override;
  void ClearOutCardList(int row) override;
  void DrawOutCard(int row, const OutCardGlyph& glyph) override;
  void ClearTopCards() override;
  void DrawTopHandNumbers() override;
  void DrawTopHands(const TopHandList& list) override;

 private:
  Label& ChartLabel(ChartColumn col, int row) const;

  Satellites& sats_;
  OverlayWindow& overlay_;
  const TableModel& model_;
  const Options& opt_;
};

}  // namespace ts
