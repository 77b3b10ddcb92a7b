// Ten seats' bets of a 10-seat Cake, Carbon and Party table in memory, read
// through a PixelSource that counts the round trips a window would cost:
// once one by one (every field captured from the window) and once from one
// capture per tick of the rectangle the room's readers read (CapturedArea).
// Reports time and round trips per tick; the goal is at most a tenth of the
// one-by-one round trips, counted in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "reading/amount_field.h"
#include "reading/captured_area.h"
#include "reading/tests/amount_test_glyphs.h"

namespace {

using namespace ts;

class CountingSource : public PixelSource {
 public:
  explicit CountingSource(const PixelSource& s) : s_(s) {}
  mutable long RoundTrips = 0;
  Colour Pixel(int32_t x, int32_t y) const override {
    ++RoundTrips;
    return s_.Pixel(x, y);
  }
  bool Capture(int32_t x, int32_t y, int32_t w, int32_t h, CaptureArray& out) const override {
    ++RoundTrips;
    return s_.Capture(x, y, w, h, out);
  }

 private:
  const PixelSource& s_;
};

struct BenchTable {
  MemoryImage img{800, 600, MakeRGB(20, 80, 30)};
  AmountTable t;
  AmountTableKey key;
  Colour ink;
};

BenchTable MakeTable(int16_t room) {
  BenchTable b;
  b.t.RoomId = room;
  b.t.SeatCount = 10;
  b.t.CarbonHeight573 = true;
  b.key = room == 75 ? AmountTableKey::Carbon : room == 87 ? AmountTableKey::Cake : AmountTableKey::Party;
  b.ink = room == 2 ? MakeRGB(200, 200, 200) : MakeRGB(255, 255, 255);
  const char* bets[] = {"25", "50", "0", "75", "200", "350", "40", "60", "80", "90"};
  for (int s = 1; s <= 10; ++s) {
    AmountRegion r;
    if (AmountFieldRegion(b.t, s, room == 2 ? "" : "10", r))
      testing_amounts::DrawText(b.img, b.key, r.x1 + 2, r.y1, bets[s - 1], b.ink);
  }
  return b;
}

// Reads the ten seats' bets as the amounts step does.
Money ReadTick(const AmountTable& t, AmountState& state) {
  if (t.RoomId == 2) {
    Money sum = 0;
    for (int s = 1; s <= 10; ++s) sum += ReadAmountField(t, state.Flags, s, "");
    return sum;
  }
  return SumSeatBets(t, state);
}

std::map<std::string, double>& Trips() {
  static std::map<std::string, double> m;
  return m;
}

void BM_Bets(benchmark::State& st, int16_t room, bool perTick, const char* name) {
  BenchTable b = MakeTable(room);
  CountingSource window(b.img);
  CapturedArea area(window, 800, 600);
  AmountState state;
  AmountTable t = b.t;
  AmountRegion enclosing;
  AmountReadArea(t, enclosing);
  Money expect = 0;
  {
    AmountTable direct = t;
    direct.TableDC = &b.img;
    expect = ReadTick(direct, state);
  }
  window.RoundTrips = 0;
  long ticks = 0;
  for (auto _ : st) {
    if (perTick) {
      area.Open(enclosing.x1, enclosing.y1, enclosing.x2, enclosing.y2);
      t.TableDC = &area;
    } else {
      t.TableDC = &window;
    }
    Money got = ReadTick(t, state);
    if (perTick) area.Close();
    if (got != expect) st.SkipWithError("the two ways read different amounts");
    benchmark::DoNotOptimize(got);
    ++ticks;
  }
  double perTickTrips = ticks ? static_cast<double>(window.RoundTrips) / ticks : 0;
  st.counters["round_trips"] = perTickTrips;
  Trips()[name] = perTickTrips;
}

}  // namespace

BENCHMARK_CAPTURE(BM_Bets, cake_one_by_one, 87, false, "cake one by one");
BENCHMARK_CAPTURE(BM_Bets, cake_per_tick, 87, true, "cake per tick");
BENCHMARK_CAPTURE(BM_Bets, carbon_one_by_one, 75, false, "carbon one by one");
BENCHMARK_CAPTURE(BM_Bets, carbon_per_tick, 75, true, "carbon per tick");
BENCHMARK_CAPTURE(BM_Bets, party_one_by_one, 2, false, "party one by one");
BENCHMARK_CAPTURE(BM_Bets, party_per_tick, 2, true, "party per tick");

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const char* room : {"cake", "carbon", "party"}) {
    double one = Trips()[std::string(room) + " one by one"], tick = Trips()[std::string(room) + " per tick"];
    if (one > 0)
      std::printf("%s: %.1f round trips per tick one by one, %.1f from one capture (%.3f of them; goal at most 0.1)\n",
                  room, one, tick, tick / one);
  }
  return 0;
}
