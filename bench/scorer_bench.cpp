// Random distinct seven-card hands through the scorer (the library entry and
// the inline form) and through the reference scorer, in one run; prints the
// speed ratio and the scorer's evaluations per second (CPU time, one thread)
// at the end.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "scorer/corvlib.h"
#include "scorer/hand_score.h"
#include "scorer/tests/reference_scorer.h"

namespace {

constexpr size_t kHands = 1 << 16;  // 1.8 MB of hands: beyond L1/L2 reuse tricks, in L3

struct Hand {
  int32_t c[7];
};

// n distinct cards per hand, the rest of the slots 0.
std::vector<Hand> RandomHands(int n, uint64_t seed) {
  std::mt19937_64 rng(seed);
  std::vector<Hand> hands(kHands);
  for (Hand& h : hands) {
    uint64_t used = 0;
    for (int k = 0; k < 7; ++k) {
      int32_t c = 0;
      if (k < n) {
        do c = static_cast<int32_t>(rng() % 52 + 1);
        while (used >> c & 1);
        used |= uint64_t{1} << c;
      }
      h.c[k] = c;
    }
  }
  return hands;
}

const std::vector<Hand>& Seven() {
  static const std::vector<Hand> hands = RandomHands(7, 1);
  return hands;
}

template <typename Score>
void Run(benchmark::State& state, const std::vector<Hand>& hands, int32_t bonus, Score score) {
  size_t i = 0;
  uint32_t sum = 0;
  for (auto _ : state) {
    const Hand& h = hands[i];
    sum += static_cast<uint32_t>(score(h.c, bonus));
    i = (i + 1) & (kHands - 1);
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations());
}

void BM_ScoreC(benchmark::State& state) {
  Run(state, Seven(), 0, [](const int32_t (&c)[7], int32_t b) { return ScoreC(c[0], c[1], c[2], c[3], c[4], c[5], c[6], b); });
}
void BM_ScoreInline(benchmark::State& state) {
  Run(state, Seven(), 0, [](const int32_t (&c)[7], int32_t b) { return ts::scorer::Score(c, b); });
}
void BM_Reference(benchmark::State& state) {
  Run(state, Seven(), 0, [](const int32_t (&c)[7], int32_t b) { return ts::scorer_test::ReferenceScore(c, b); });
}
// The simulation's other use: flop and turn hands with the drawing bonus.
void BM_ScoreC_FlopTurnBonus(benchmark::State& state) {
  static const std::vector<Hand> hands = [] {
    auto five = RandomHands(5, 2), six = RandomHands(6, 3);
    for (size_t i = 1; i < kHands; i += 2) five[i] = six[i];
    return five;
  }();
  Run(state, hands, 1, [](const int32_t (&c)[7], int32_t b) { return ScoreC(c[0], c[1], c[2], c[3], c[4], c[5], c[6], b); });
}

BENCHMARK(BM_ScoreC);
BENCHMARK(BM_ScoreInline);
BENCHMARK(BM_Reference);
BENCHMARK(BM_ScoreC_FlopTurnBonus);

// Keeps each benchmark's evaluations per second for the summary.
class Recorder : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && r.cpu_accumulated_time > 0)
        rate[r.benchmark_name()] = static_cast<double>(r.iterations) / r.cpu_accumulated_time;
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> rate;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Recorder recorder;
  benchmark::RunSpecifiedBenchmarks(&recorder);
  benchmark::Shutdown();
  auto& r = recorder.rate;
  if (r.count("BM_ScoreC") && r.count("BM_Reference")) {
    std::printf("\nScoreC, random 7-card hands: %.1f M evaluations/s (goal > 150)\n", r["BM_ScoreC"] / 1e6);
    if (r.count("BM_ScoreInline"))
      std::printf("inline form:                 %.1f M evaluations/s\n", r["BM_ScoreInline"] / 1e6);
    std::printf("reference scorer:            %.1f M evaluations/s\n", r["BM_Reference"] / 1e6);
    std::printf("ScoreC / reference:          %.1fx (goal >= 10x)\n", r["BM_ScoreC"] / r["BM_Reference"]);
  }
  return 0;
}
