// Ten seats' bets of a 10-seat Cake, Carbon and Party table in memory, read
// through a PixelSource that counts the round trips a window would cost:
// once one by one (every field captured from the window) and once from one
// capture per tick of the rectangle the room's readers read (CapturedArea).
// Reports time and round trips per tick; the goal is at most a tenth of the
// one-by-one round trips, counted in the same run.
//
// The whole amounts tick (the seat bets, ReadPot and ReadAmountToCall) is
// measured the same way at a Carbon table (pot boxes in their strip, the call
// band found only on its second row), a poker.exe table with the third button
// shown, a Cake and a Party table: one by one, and from one capture of
// AmountReadArea plus one of each of PotAndCallReadAreas. The tables are
// drawn from column counts, which the text-line templates read as whatever
// they match: the benchmark asks only for the same answers both ways.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include <memory>
#include <vector>

#include "reading/amounts/amount_field.h"
#include "reading/amounts/amount_to_call.h"
#include "reading/core/captured_area.h"
#include "reading/glyphs/glyph_templates.h"
#include "reading/amounts/pot_call_area.h"
#include "reading/amounts/pot_reader.h"
#include "reading/core/rooms.h"
#include "reading/amounts/tests/amount_test_glyphs.h"
#include "reading/seats/text_band.h"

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
  b.key = room == kRoomBrimvalePoker ? AmountTableKey::Carbon
          : room == kRoomCakePoker   ? AmountTableKey::Cake
                                     : AmountTableKey::Party;
  b.ink = room == kRoomPartyPoker ? MakeRGB(200, 200, 200) : MakeRGB(255, 255, 255);
  const char* bets[] = {"25", "50", "0", "75", "200", "350", "40", "60", "80", "90"};
  for (int s = 1; s <= 10; ++s) {
    AmountRegion r;
    if (AmountFieldRegion(b.t, s, room == kRoomPartyPoker ? "" : "10", r))
      testing_amounts::DrawText(b.img, b.key, r.x1 + 2, r.y1, bets[s - 1], b.ink);
  }
  return b;
}

// Reads the ten seats' bets as the amounts step does.
Money ReadTick(const AmountTable& t, AmountState& state) {
  if (t.RoomId == kRoomPartyPoker) {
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

// ---- the whole amounts tick ----

// The real readers, with a clock that moves a second on at every call, so
// that the Carbon pot is worked out on every tick as on a slow table.
class TickEnv : public TableAmountReadEnv {
 public:
  using TableAmountReadEnv::TableAmountReadEnv;
  Tick Now() override { return clock_ += 1001; }

 private:
  Tick clock_ = 1;
};

struct TickTable {
  BenchTable b;
  RoomRecord room;
  TablePixels px;
  GlyphSets glyphs;
};

// Paints what the pot and call readers look for besides the seat bets.
void PaintPotAndCall(TickTable& tt) {
  MemoryImage& img = tt.b.img;
  int16_t room = tt.room.RoomId;
  int32_t dx, dy;
  tt.px.FrameOffset(dx, dy);
  auto setT = [&](int32_t x, int32_t y, Colour c) { img.Set(x + dx, y + dy, c); };
  const Colour white = MakeRGB(255, 255, 255), black = MakeRGB(0, 0, 0);
  if (room == kRoomBrimvalePoker) {
    // One pot line below a mark in the strip; the call band on the row above
    // its first row, so that the band is searched twice.
    img.Fill(274, 299, 250, 46, MakeRGB(16, 24, 16));
    img.Fill(274 + 120, 299 + 16, 10, 5, MakeRGB(192, 192, 192));
    testing_amounts::DrawText(img, AmountTableKey::Carbon, 274 + 80, 299 + 25, "250", white);
    int32_t y, x0, x1;
    TextBandRow(kRoomBrimvalePoker, -1, false, true, y, x0, x1);
    img.Set(x0 + 10, y, white);
    img.Set(x0 + 42, y, white);
  } else if (room == kRoomRitz) {
    // The third button shown: steps at columns 728 and 470, none at 600.
    for (int32_t x : {728, 470}) {
      setT(x, 568, white);
      setT(x, 569, black);
    }
  }
}

// Filled in place: its pixel reader points at its room.
void MakeTickTable(TickTable& tt, int16_t room) {
  tt.b = MakeTable(room);
  tt.room.RoomId = room;
  tt.room.SeatCount = 10;
  tt.px.Room = &tt.room;
  LoadRoomGlyphs(tt.glyphs, room, 1);
  PaintPotAndCall(tt);
}

struct TickResult {
  Money bets = 0, pot = 0, call = 0;
  bool operator==(const TickResult&) const = default;
};

TickResult ReadWholeTick(const AmountTable& t, TablePixels& px, AmountState& state, AmountReadEnv& env) {
  TickResult r;
  r.bets = ReadTick(t, state);
  AmountReadInputs in{t, px, state, env, 1, false};
  r.pot = ReadPot(in);
  r.call = ReadAmountToCall(in);
  return r;
}

void BM_WholeTick(benchmark::State& st, int16_t room, bool perTick, const char* name) {
  TickTable tt;
  MakeTickTable(tt, room);
  CountingSource window(tt.b.img);
  AmountTable t = tt.b.t;
  AmountState state;
  AmountReadParts parts;
  parts.Table = &t;
  parts.State = &state;
  parts.Glyphs = &tt.glyphs;
  TickEnv env(parts);

  int32_t dx, dy;
  tt.px.FrameOffset(dx, dy);
  std::vector<AmountRegion> areas;
  AmountRegion enclosing;
  if (AmountReadArea(t, enclosing)) areas.push_back(enclosing);
  for (const AmountRegion& r : PotAndCallReadAreas(t, 1, dx, dy)) areas.push_back(r);

  TickResult expect;
  {
    AmountTable direct = t;
    direct.TableDC = &tt.b.img;
    tt.px.TableDC = &tt.b.img;
    AmountState s;
    AmountReadParts p = parts;
    p.Table = &direct;
    p.State = &s;
    TickEnv e(p);
    expect = ReadWholeTick(direct, tt.px, s, e);
  }
  window.RoundTrips = 0;
  long ticks = 0;
  for (auto _ : st) {
    // Each capture serves its rectangle and hands the rest to the one before.
    std::vector<std::unique_ptr<CapturedArea>> chain;
    const PixelSource* surface = &window;
    if (perTick) {
      for (const AmountRegion& r : areas) {
        chain.push_back(std::make_unique<CapturedArea>(*surface, 800, 600));
        chain.back()->Open(r.x1, r.y1, r.x2, r.y2);
        surface = chain.back().get();
      }
    }
    t.TableDC = surface;
    tt.px.TableDC = surface;
    TickResult got = ReadWholeTick(t, tt.px, state, env);
    if (!(got == expect)) st.SkipWithError("the two ways read different amounts");
    benchmark::DoNotOptimize(got);
    ++ticks;
  }
  double perTickTrips = ticks ? static_cast<double>(window.RoundTrips) / ticks : 0;
  st.counters["round_trips"] = perTickTrips;
  st.counters["pot"] = static_cast<double>(expect.pot) / kMoneyScale;
  st.counters["call"] = static_cast<double>(expect.call) / kMoneyScale;
  Trips()[name] = perTickTrips;
}

}  // namespace

BENCHMARK_CAPTURE(BM_WholeTick, carbon_tick_one_by_one, kRoomBrimvalePoker, false, "carbon tick one by one");
BENCHMARK_CAPTURE(BM_WholeTick, carbon_tick_per_tick, kRoomBrimvalePoker, true, "carbon tick per tick");
BENCHMARK_CAPTURE(BM_WholeTick, pokerexe_tick_one_by_one, kRoomRitz, false, "pokerexe tick one by one");
BENCHMARK_CAPTURE(BM_WholeTick, pokerexe_tick_per_tick, kRoomRitz, true, "pokerexe tick per tick");
BENCHMARK_CAPTURE(BM_WholeTick, cake_tick_one_by_one, kRoomCakePoker, false, "cake tick one by one");
BENCHMARK_CAPTURE(BM_WholeTick, cake_tick_per_tick, kRoomCakePoker, true, "cake tick per tick");
BENCHMARK_CAPTURE(BM_WholeTick, party_tick_one_by_one, kRoomPartyPoker, false, "party tick one by one");
BENCHMARK_CAPTURE(BM_WholeTick, party_tick_per_tick, kRoomPartyPoker, true, "party tick per tick");

BENCHMARK_CAPTURE(BM_Bets, cake_one_by_one, kRoomCakePoker, false, "cake one by one");
BENCHMARK_CAPTURE(BM_Bets, cake_per_tick, kRoomCakePoker, true, "cake per tick");
BENCHMARK_CAPTURE(BM_Bets, carbon_one_by_one, kRoomBrimvalePoker, false, "carbon one by one");
BENCHMARK_CAPTURE(BM_Bets, carbon_per_tick, kRoomBrimvalePoker, true, "carbon per tick");
BENCHMARK_CAPTURE(BM_Bets, party_one_by_one, kRoomPartyPoker, false, "party one by one");
BENCHMARK_CAPTURE(BM_Bets, party_per_tick, kRoomPartyPoker, true, "party per tick");

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const char* room : {"cake", "carbon", "party", "carbon tick", "pokerexe tick", "cake tick", "party tick"}) {
    double one = Trips()[std::string(room) + " one by one"], tick = Trips()[std::string(room) + " per tick"];
    if (one > 0)
      std::printf("%s: %.1f round trips per tick one by one, %.1f from one capture (%.3f of them; goal at most 0.1)\n",
                  room, one, tick, tick / one);
  }
  return 0;
}
