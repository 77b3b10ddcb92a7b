#pragma once
// A recording AmountReadEnv for the pot and call readers' tests: text-line
// reads answer canned texts by rectangle and are logged with their surface,
// mode, threshold and flag; the other seams answer what the test sets.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "reading/amounts/amount_read_env.h"

namespace ts::testing_amounts {

struct LineCall {
  const PixelSource* Surface;
  int32_t Left, Top, Right, Bottom;
  int Mode;
  int Threshold;
  bool ColumnRead;
};

class FakeAmountEnv : public AmountReadEnv {
 public:
  using Rect = std::tuple<int32_t, int32_t, int32_t, int32_t>;  // left, top, right, bottom
  std::map<Rect, std::string> Lines;
  std::vector<LineCall> Calls;
  Tick Clock = 1000;
  std::string UltimateBet, FullTilt;
  Money TipAmount = 0, ControlsAmount = 0;
  std::vector<std::string> Keys;  // what the tooltip and control seams were asked
  bool FullSize = true;
  int16_t Dealer = 0;
  int DealerAsked = 0;
  std::vector<ChildControl> Children;

  std::string ReadLine(const PixelSource& surface, int32_t l, int32_t t, int32_t r, int32_t b, uint8_t mode,
                       int16_t threshold, bool columnRead) override {
    Calls.push_back({&surface, l, t, r, b, mode, threshold, columnRead});
    auto it = Lines.find({l, t, r, b});
    return it == Lines.end() ? std::string() : it->second;
  }
  Tick Now() override { return Clock; }
  std::string UltimateBetTooltips(std::string_view key) override {
    Keys.push_back("UB " + std::string(key));
    return UltimateBet;
  }
  std::string FullTiltTooltips(std::string_view key, int16_t seat) override {
    Keys.push_back("FT " + std::string(key) + " " + std::to_string(seat));
    return FullTilt;
  }
  Money AmountFromToolTips(std::string_view key, int16_t seat, uint32_t intervalMs) override {
    Keys.push_back("TIP " + std::string(key) + " " + std::to_string(seat) + " " + std::to_string(intervalMs));
    return TipAmount;
  }
  Money AmountFromControls(std::string_view key) override {
    Keys.push_back("CTL " + std::string(key));
    return ControlsAmount;
  }
  bool IsFullSizeBodogTable() override { return FullSize; }
  int16_t FindDealerButtonSeat() override {
    ++DealerAsked;
    return Dealer;
  }
  std::vector<ChildControl> TableChildren() override { return Children; }
};

}  // namespace ts::testing_amounts
