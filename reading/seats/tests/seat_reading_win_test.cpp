// Seats dealt and folded, the dealer button moved round the table and the
// amount to call, painted by the simulated client where each family's reader
// looks, are read back; and one whole tick's reading is measured.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <set>
#include <span>
#include <string>

#include "platform/tests/case_per_row.h"
#include "reading/windows/client_rules.h"
#include "reading/seats/dealer_button.h"
#include "reading/seats/seat_cards.h"
#include "reading/cards/seats_in_hand.h"
#include "reading/cards/tests/sim_table_win.h"
#include "reading/seats/text_band.h"

namespace ts {
namespace {

// Counts what the readers ask of the window's surface.
class CountingSource : public PixelSource {
 public:
  explicit CountingSource(const PixelSource& inner) : inner_(inner) {}
  Colour Pixel(int32_t x, int32_t y) const override {
    ++pixels;
    return inner_.Pixel(x, y);
  }
  bool Capture(int32_t x, int32_t y, int32_t w, int32_t h, CaptureArray& out) const override {
    ++captures;
    return inner_.Capture(x, y, w, h, out);
  }
  mutable long pixels = 0;
  mutable long captures = 0;

 private:
  const PixelSource& inner_;
};

// A simulated table whose surface counts what the readers ask of it.
struct AttachedTable : SimTable {
  std::unique_ptr<CountingSource> counting;

  bool Attach(const SimFamily& f, std::string& error) {
    if (!SimTable::Attach(f, error)) return false;
    counting = std::make_unique<CountingSource>(source);
    ctx.Reader.TableDC = counting.get();
    return true;
  }

  SeatReadInputs Inputs() {
    return SeatReadInputs{ctx.Reader, ctx.Room, state.Layout, *env};
  }
};

const char* Text(SeatCards c) { return c == SeatCards::Yes ? "yes" : c == SeatCards::No ? "no" : "unknown"; }

// Every seat but room 69's player's own dealt (one batch of commands), then
// two seats folded, each time read back seat by seat; at the client.exe
// family's tables a seat that shows its cards is found showing them and no
// longer holding any.
void SeatsDealtAndFoldedReadBack(std::span<const SimFamily> families) {
  for (const SimFamily& f : families) {
    AttachedTable t;
    std::string error;
    ASSERT_TRUE(t.Attach(f, error)) << f.name << ": " << error;
    const int16_t bottom = f.room == 69 ? BottomSeatIndexFor(f.seats) : 0;
    auto expect = [&](const std::set<int16_t>& holding, const char* when) {
      std::string wrong;
      for (int16_t s = 1; s <= f.seats; ++s) {
        const SeatCards want = holding.count(s) ? SeatCards::Yes : SeatCards::No;
        const SeatCards got = SeatHasCards(t.Inputs(), s);
        if (got != want) wrong += " seat " + std::to_string(s) + ": " + Text(got) + ";";
      }
      EXPECT_EQ(wrong, "") << f.name << ", " << when;
    };
    expect({}, "before the deal");
    std::set<int16_t> dealt;
    std::string deal;
    for (int16_t s = 1; s <= f.seats; ++s) {
      if (s == bottom) continue;
      deal += "seat cards " + std::to_string(s) + " holds\n";
      dealt.insert(s);
    }
    ASSERT_TRUE(t.Send(deal)) << f.name << ": " << t.sim->Log();
    expect(dealt, "all dealt");
    std::string fold;
    for (int16_t s : {int16_t{2}, f.seats}) {
      fold += "seat cards " + std::to_string(s) + " empty\n";
      dealt.erase(s);
    }
    ASSERT_TRUE(t.Send(fold)) << f.name << ": " << t.sim->Log();
    expect(dealt, "two folded");
    if (IsClientExeRoom(f.room)) {
      ASSERT_TRUE(t.Send("seat cards 3 shows")) << t.sim->Log();
      EXPECT_TRUE(SeatShowsCards(t.ctx.Reader, f.room, 3));
      dealt.erase(3);
      expect(dealt, "seat 3 shows its cards");
    }
  }
}

// The dealer button moved round the table, found at each seat it stands at.
void DealerButtonFollowsTheButton(std::span<const SimFamily> families) {
  for (const SimFamily& f : families) {
    AttachedTable t;
    std::string error;
    ASSERT_TRUE(t.Attach(f, error)) << f.name << ": " << error;
    EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), 0) << f.name << ": no button";
    std::string wrong;
    for (int16_t s = 1; s <= f.seats; ++s) {
      ASSERT_TRUE(t.Send("dealer cards " + std::to_string(s))) << f.name << ": " << t.sim->Log();
      const int16_t found = FindDealerButtonSeat(t.Inputs());
      if (found != s) wrong += " seat " + std::to_string(s) + ": " + std::to_string(found) + ";";
    }
    EXPECT_EQ(wrong, "") << f.name;
  }
}

// A few client families a case, each family with a simulated client of its
// own (SeatReadingWin.SeatsDealtAndFoldedReadBack_OngamePacificPartyCarbon, ...).
[[maybe_unused]] const bool kSeatsDealtCases = test::RegisterCasePerRun(
    "SeatReadingWin", "SeatsDealtAndFoldedReadBack", kSimFamilies, 4, SeatsDealtAndFoldedReadBack);
[[maybe_unused]] const bool kDealerButtonCases = test::RegisterCasePerRun(
    "SeatReadingWin", "DealerButtonFollowsTheButton", kSimFamilies, 4, DealerButtonFollowsTheButton);

TEST(SeatReadingWin, CallAmountBandFound) {
  struct Case {
    const char* family;
    TextBand band;
  } cases[] = {{"mppoker", {607, 549, 635, 560}}, {"carbon", {413, 474, 441, 485}}};
  for (const Case& c : cases) {
    const SimFamily* f = FindSimFamily(c.family);
    ASSERT_NE(f, nullptr);
    AttachedTable t;
    std::string error;
    ASSERT_TRUE(t.Attach(*f, error)) << f->name << ": " << error;
    TextBandInputs in;
    in.TableDC = &t.source;
    EXPECT_TRUE(FindTextBand(in, f->room, 0).Empty()) << f->name;
    ASSERT_TRUE(t.Send("call cards 1.50")) << f->name << ": " << t.sim->Log();
    EXPECT_EQ(FindTextBand(in, f->room, 0), c.band) << f->name;
    ASSERT_TRUE(t.Send("call cards \"\"")) << f->name << ": " << t.sim->Log();
    EXPECT_TRUE(FindTextBand(in, f->room, 0).Empty()) << f->name;
  }
}

// One whole tick of the reading loop: the dealer read twice, every seat, the
// player's hole cards and the board. The figures are printed, not judged.
TEST(SeatReadingWin, MeasureOneTick) {
  for (const char* name : {"ongame", "carbon", "mppoker", "seat buttons"}) {
    const SimFamily* f = FindSimFamily(name);
    ASSERT_NE(f, nullptr);
    AttachedTable t;
    std::string error;
    ASSERT_TRUE(t.Attach(*f, error)) << f->name << ": " << error;
    GlyphSets glyphs;
    LoadRoomGlyphs(glyphs, f->room, f->mode);
    ASSERT_TRUE(t.Send("board cards AS KD QC JH TS")) << t.sim->Log();
    ASSERT_TRUE(t.Send("deal cards 1 9D 8C")) << t.sim->Log();
    for (int16_t s = 1; s <= f->seats; ++s) t.Send("seat cards " + std::to_string(s) + " holds");
    ASSERT_TRUE(t.Send("dealer cards 3")) << t.sim->Log();
    HoleCardMemory hole;
    hole.MySeat = 1;
    CardReadContext ctx{t.ctx.Reader, t.ctx.Room, glyphs, t.state, *t.env, false, t.ctx.Windows.FullTiltViewStyle};
    t.counting->pixels = t.counting->captures = 0;
    const auto start = std::chrono::steady_clock::now();
    int16_t dealer = FindDealerButtonSeat(t.Inputs());
    dealer = FindDealerButtonSeat(t.Inputs());
    int holding = 0;
    for (int16_t s = 1; s <= f->seats; ++s) holding += SeatHasCards(t.Inputs(), s) == SeatCards::Yes;
    int cards = 0;
    for (int16_t c = 1; c <= 2; ++c) cards += ReadCard(ctx, 1, c, hole) != 0;
    for (int16_t c = 1; c <= 5; ++c) cards += ReadCard(ctx, 0, c, hole) != 0;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("[ tick     ] %-12s %2d seats: %5ld pixel reads, %3ld captures, %7.2f ms (dealer %d, %d holding, %d cards)\n",
                f->name, f->seats, t.counting->pixels, t.counting->captures, ms, dealer, holding, cards);
  }
}

}  // namespace
}  // namespace ts
