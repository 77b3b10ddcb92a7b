#pragma once
// Test doubles of the engine's seams: a view that records every write and
// keeps the state a real window would show, a settable clock, a yield that
// runs a test's hook, and a random source fed from a list.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace ts::testing {

class RecordingView : public EngineView {
 public:
  // What the windows show now.
  std::map<EngineLabel, std::string> Caption;
  std::map<EngineLabel, uint32_t> ForeColor;
  int MidBarPicture = -1;
  std::string Chart[2][kChartRows];
  uint32_t ChartBack[2][kChartRows] = {};
  uint32_t ChartFore[2][kChartRows] = {};
  bool ChartBold[2][kChartRows] = {};
  std::string OutCount[kChartRows];
  std::vector<OutCardGlyph> OutCards[kChartRows];
  TopHandList TopHands{};
  bool TopHandNumbersDrawn = false;
  // Every data bar repaint with the content it was given, and every hand text.
  std::vector<DataBarContent> DataBarDraws;
  std::vector<std::string> HandTexts;
  // Every call, in order, as a short text ("SetCaption Position Last").
  std::vector<std::string> Log;

  std::string Text(EngineLabel l) const {
    auto it = Caption.find(l);
    return it == Caption.end() ? std::string() : it->second;
  }
  std::string Row(ChartColumn c, int row) const { return Chart[Col(c)][row]; }

  void DrawDataBar(const DataBarContent& bar) override {
    DataBarDraws.push_back(bar);
    Caption[EngineLabel::Advice] = bar.AdviceText;
    Log.push_back("DrawDataBar");
  }
  void DrawHandText(std::string_view text) override {
    HandTexts.emplace_back(text);
    Log.push_back("DrawHandText " + std::string(text));
  }
  void SetCaption(EngineLabel label, std::string_view text) override {
    Caption[label] = std::string(text);
    Log.push_back("SetCaption " + std::to_string(static_cast<int>(label)) + " " + std::string(text));
  }
  void SetForeColor(EngineLabel label, uint32_t color) override {
    ForeColor[label] = color;
    Log.push_back("SetForeColor " + std::to_string(static_cast<int>(label)));
  }
  void SetMidBarPicture(int source) override {
    MidBarPicture = source;
    Log.push_back("SetMidBarPicture " + std::to_string(source));
  }
  void SetChartCaption(ChartColumn col, int row, std::string_view text) override {
    Chart[Col(col)][row] = std::string(text);
  }
  std::string ChartCaption(ChartColumn col, int row) const override { return Chart[Col(col)][row]; }
  void SetChartBackColor(ChartColumn col, int row, uint32_t color) override {
    ChartBack[Col(col)][row] = color;
  }
  uint32_t ChartBackColor(ChartColumn col, int row) const override { return ChartBack[Col(col)][row]; }
  void SetChartForeColor(ChartColumn col, int row, uint32_t color) override {
    ChartFore[Col(col)][row] = color;
  }
  void SetChartBold(ChartColumn col, int row, bool bold) override { ChartBold[Col(col)][row] = bold; }
  void ClearOuts() override {
    for (int i = 0; i < kChartRows; ++i) {
      OutCount[i].clear();
      OutCards[i].clear();
    }
    Caption[EngineLabel::OutTotal].clear();
    Log.push_back("ClearOuts");
  }
  void SetOutCount(int row, std::string_view text) override { OutCount[row] = std::string(text); }
  void ClearOutCardList(int row) override { OutCards[row].clear(); }
  void DrawOutCard(int row, const OutCardGlyph& glyph) override { OutCards[row].push_back(glyph); }
  void ClearTopCards() override {
    TopHands = TopHandList{};
    TopHandNumbersDrawn = false;
    Log.push_back("ClearTopCards");
  }
  void DrawTopHandNumbers() override {
    TopHandNumbersDrawn = true;
    Log.push_back("DrawTopHandNumbers");
  }
  void DrawTopHands(const TopHandList& list) override {
    TopHands = list;
    TopHandNumbersDrawn = true;
    Log.push_back("DrawTopHands");
  }

 private:
  static int Col(ChartColumn c) { return c == ChartColumn::Me ? 0 : 1; }
};

// Stands still unless the test moves it, or moves StepPerRead at every read
// (as if each stretch of work between two reads took that long).
class FakeClock : public Clock {
 public:
  Tick Now = 1000;
  Tick StepPerRead = 0;
  Tick GetTickCount() override {
    const Tick t = Now;
    Now += StepPerRead;
    return t;
  }
};

// Runs OnYield (when set) at each DoEvents and counts the calls.
class FakeYielder : public Yielder {
 public:
  std::function<void()> OnYield;
  int Calls = 0;
  void DoEvents() override {
    ++Calls;
    if (OnYield) OnYield();
  }
};

// Gives the listed numbers in turn, then starts over; 0 when the list is empty.
class ListRandom : public RandomSource {
 public:
  std::vector<float> Values;
  size_t Next = 0;
  float Rnd() override {
    if (Values.empty()) return 0;
    float v = Values[Next % Values.size()];
    ++Next;
    return v;
  }
};

// One context over owned state, for tests.
struct EngineFixture {
  TableModel Model;
  Options Opt;
  RefreshState Refresh;
  RecordingView View;
  HoleTables Tables;
  FakeClock Time;
  FakeYielder Yield;
  ListRandom Random;
  EngineContext Ctx{Model, Opt, Refresh, View, Tables, Time, Yield, Random};
};

}  // namespace ts::testing
