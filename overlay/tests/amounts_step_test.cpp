// The amounts step: when it reads, what the two labels show, when the advice
// is renewed at once, and the plain decimal notation of the amounts.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/tests/recording_view.h"
#include "overlay/amounts_step.h"

namespace ts {
namespace {

// The cast truncates toward zero, so any fraction finer than one Money unit is dropped, for
// negative amounts as well as positive ones.
Money Units(double u) { return static_cast<Money>(u * kMoneyScale); }

// FakeAmountReaders counts every call, so the tests can check how often the step detects, reads
// and opens or closes a capture. It returns whatever Dollars, Pot and Call hold.
class FakeAmountReaders : public AmountReadPort {
 public:
  bool Dollars = false;
  Money Pot = 0, Call = 0;
  int Detects = 0, PotReads = 0, CallReads = 0, Opens = 0, Closes = 0;
  bool OpenDuringReads = true;  // every read came between an open and a close

  bool DetectDollarAmounts() override {
    ++Detects;
    return Dollars;
  }
  Money ReadPot() override {
    ++PotReads;
    // Opens == Closes + 1 holds only while exactly one capture is open. Because of the &&, a
    // single read outside a capture leaves OpenDuringReads false for the rest of the run.
    OpenDuringReads = OpenDuringReads && Opens == Closes + 1;
    return Pot;
  }
  Money ReadAmountToCall() override {
    ++CallReads;
    OpenDuringReads = OpenDuringReads && Opens == Closes + 1;
    return Call;
  }
  void OpenTickCapture() override { ++Opens; }
  void CloseTickCapture() override { ++Closes; }
};

class FakeAmountsView : public AmountsView {
 public:
  // The "?" start value stays only if the step never set that label.
  std::string PotText = "?", CallText = "?";
  void SetPotSizeText(std::string_view t) override { PotText = std::string(t); }
  void SetAmountToCallText(std::string_view t) override { CallText = std::string(t); }
};

// Step holds one run of the amounts step: the engine fixture, the overlay state, both fakes and
// the room. The constructor puts the player's seat in a hand with pot odds on, which is the state
// in which the step reads both amounts.
struct Step {
  testing::EngineFixture E;
  OverlayState Overlay;
  FakeAmountReaders Readers;
  FakeAmountsView View;
  bool PotReadEnabled = true;
  // Ports keeps references to Readers, View and PotReadEnabled. Members initialise in declaration
  // order, so it must come after them. Because PotReadEnabled is passed by reference, the step can
  // switch it on, which MpPokerAmountsWaitForTheirForm checks.
  AmountsStepPorts Ports{Readers, View, PotReadEnabled};
  // Room 7 is not 40, so the step enables pot reads there without calling DetectDollarAmounts.
  int16_t Room = 7;

  Step() {
    E.Model.MySeat = 3;
    E.Model.SeatState[3] = kSeatInHand;
    E.Model.HoleCards = {0, 1, 2};
    E.Model.BoardCards = {0, 10, 11, 12, 0, 0};
    E.Model.HandStage = 2;
    E.Model.SeatedCount = 4;
    E.Opt.chkPotOdds = true;
  }
  // `changed` tells the step that something else changed on this tick. It decides whether the
  // advice is renewed at once.
  void Run(bool changed = false) { RunAmountsStep(E.Ctx, Overlay, Room, Ports, changed); }
  // A "DrawDataBar" entry in the recording view's log is taken as the sign that the advice was
  // computed and drawn again during this run.
  bool AdviceRenewed() const {
    for (const std::string& l : E.View.Log)
      if (l == "DrawDataBar") return true;
    return false;
  }
};

// Expected notation: no leading zero before the point, no trailing zeros, and the minus sign
// placed straight before the point.
TEST(MoneyText, PlainDecimalNotation) {
  struct Case {
    Money amount;
    const char* text;
  } cases[] = {
      {Units(0.5), ".5"},       {Units(1250), "1250"},  {0, "0"},           {Units(12.25), "12.25"},
      {Units(3.1), "3.1"},      {1, ".0001"},           {Units(-0.25), "-.25"}, {Units(-1), "-1"},
      {Units(1000000), "1000000"}, {Units(2.05), "2.05"},
  };
  for (const Case& c : cases) EXPECT_EQ(MoneyText(c.amount), c.text) << c.amount;
}

// An empty override text means that amount is read. A non-empty one shows in parentheses on its
// label, and that amount is not read. The call marker -1 shows "(waiting)", as does -2 when both
// amounts are read. With the pot overridden, -2 shows an empty label.
TEST(AmountsStep, LabelsByOverrideTexts) {
  struct Case {
    const char* potOverride;
    const char* callOverride;
    double pot, call;
    const char* potText;
    const char* callText;
    bool readsPot, readsCall;
  } cases[] = {
      {"", "", 1250, 0.5, "1250", ".5", true, true},
      {"", "", 0.5, 0, ".5", "(waiting)", true, true},
      {"", "", 40, -1, "40", "(waiting)", true, true},  // no call shown
      {"", "", 40, -2, "40", "(waiting)", true, true},  // a check shown
      {"", "Sitting out", 75, 10, "75", "(Sitting out)", true, false},
      {"No pot", "", 75, 10, "(No pot)", "10", false, true},
      {"No pot", "", 75, -2, "(No pot)", "", false, true},
  };
  for (const Case& c : cases) {
    Step s;
    s.Overlay.PotOverrideText = c.potOverride;
    s.Overlay.CallOverrideText = c.callOverride;
    s.Readers.Pot = Units(c.pot);
    // The negative call values are markers, so they are stored as they are rather than scaled by
    // Units.
    s.Readers.Call = c.call < 0 ? static_cast<Money>(c.call) : Units(c.call);
    s.Run();
    SCOPED_TRACE(std::string(c.potOverride) + "/" + c.callOverride);
    EXPECT_EQ(s.View.PotText, c.potText);
    EXPECT_EQ(s.View.CallText, c.callText);
    EXPECT_EQ(s.Readers.PotReads, c.readsPot ? 1 : 0);
    EXPECT_EQ(s.Readers.CallReads, c.readsCall ? 1 : 0);
    // Only an amount that was read is stored in the model; the other stays at its start value of
    // 0.
    EXPECT_EQ(s.E.Model.PotSize, c.readsPot ? s.Readers.Pot : 0);
    EXPECT_EQ(s.E.Model.AmountToCall, c.readsCall ? s.Readers.Call : 0);
    // The readings come from one capture, closed again.
    EXPECT_EQ(s.Readers.Opens, 1);
    EXPECT_EQ(s.Readers.Closes, 1);
    EXPECT_TRUE(s.Readers.OpenDuringReads);
    EXPECT_EQ(s.E.View.ForeColor[EngineLabel::PotOdds], kColorBlack);
  }
}

// Each case here stops the step from reading at all. Before the run, the model's amounts, ratio
// and pot-odds caption are set to non-zero values. The expectations then show that the step clears
// them.
TEST(AmountsStep, NotReadLabels) {
  struct Case {
    const char* what;
    bool potOdds;
    int16_t mySeatState;
    const char* potOverride;
    const char* callOverride;
    bool potReadEnabled;
    const char* potText;
    const char* callText;
  } cases[] = {
      {"pot odds off", false, 1, "", "", true, "(Disabled)", "(Disabled)"},
      {"pot odds off, overrides", false, 1, "DPI<>96", "DPI<>96", true, "(Disabled)", "(Disabled)"},
      {"folded", true, 2, "", "", true, "(Waiting)", "(Waiting)"},
      {"not dealt", true, 0, "", "", true, "(Waiting)", "(Waiting)"},
      {"both overrides", true, 1, "DPI<>96", "DPI<>96", true, "(DPI<>96)", "(DPI<>96)"},
      {"both overrides, folded", true, 3, "DPI<>96", "DPI<>96", true, "(DPI<>96)", "(DPI<>96)"},
      // In the hand while the amounts cannot be read yet: "(Waiting)", not "()".
      {"amounts not recognised yet", true, 1, "", "", false, "(Waiting)", "(Waiting)"},
      {"pot override only, folded", true, 2, "No pot", "", true, "(No pot)", "(Waiting)"},
  };
  for (const Case& c : cases) {
    Step s;
    s.Room = c.potReadEnabled ? 7 : 40;  // 40: an MpPoker room whose amounts stay unrecognised
    s.PotReadEnabled = c.potReadEnabled;
    s.E.Opt.chkPotOdds = c.potOdds;
    s.E.Model.SeatState[3] = c.mySeatState;
    s.Overlay.PotOverrideText = c.potOverride;
    s.Overlay.CallOverrideText = c.callOverride;
    s.E.Model.PotSize = Units(10);
    s.E.Model.AmountToCall = Units(2);
    s.E.Model.PotOddsRatio = 3;
    s.E.View.Caption[EngineLabel::PotOdds] = "5:1";
    s.Run();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(s.View.PotText, c.potText);
    EXPECT_EQ(s.View.CallText, c.callText);
    // A sum of zero means nothing was read and no capture was even opened.
    EXPECT_EQ(s.Readers.PotReads + s.Readers.CallReads + s.Readers.Opens, 0);
    EXPECT_EQ(s.E.Model.PotSize, 0);
    EXPECT_EQ(s.E.Model.AmountToCall, 0);
    EXPECT_EQ(s.E.Model.PotOddsRatio, 0);
    EXPECT_EQ(s.E.View.Text(EngineLabel::PotOdds), "");
  }
}

// Advice is renewed only when the pot read differs from the model's pot and the tick reported no
// other change.
TEST(AmountsStep, AdviceRenewedAtOnceOnlyWhenOnlyTheAmountsChanged) {
  struct Case {
    const char* what;
    double potBefore, potRead;
    bool tickChanged;
    bool renewed;
  } cases[] = {
      {"the pot grew", 20, 30, false, true},
      {"the pot grew while the cards changed", 20, 30, true, false},
      {"nothing changed", 30, 30, false, false},
  };
  for (const Case& c : cases) {
    Step s;
    s.E.Model.PotSize = Units(c.potBefore);
    s.E.Model.AmountToCall = Units(5);
    s.Readers.Pot = Units(c.potRead);
    s.Readers.Call = Units(5);
    s.E.Model.WinOdds = 0.5f;
    s.E.Model.DrawOutOdds = 0.5f;
    s.Run(c.tickChanged);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(s.AdviceRenewed(), c.renewed);
    // ComputeAdvice renews the pot odds shown.
    if (c.renewed) {
      // A pot of 30 against a call of 5 gives the 6:1 shown.
      EXPECT_EQ(s.E.View.Text(EngineLabel::PotOdds), "6:1");
    }
    // The step itself never asks for a full refresh.
    EXPECT_EQ(s.E.Refresh.RefreshRequestTick, 0u);
  }
}

// With pot reads disabled in room 40, the step calls DetectDollarAmounts on every tick. Once it
// returns true, the step sets PotReadEnabled and reads. After that, detection is no longer called,
// so Detects stays at 3.
TEST(AmountsStep, MpPokerAmountsWaitForTheirForm) {
  Step s;
  s.Room = 40;
  s.PotReadEnabled = false;
  s.Readers.Pot = Units(12);
  s.Run();
  EXPECT_EQ(s.Readers.Detects, 1);
  EXPECT_EQ(s.Readers.PotReads, 0);
  EXPECT_EQ(s.View.PotText, "(Waiting)");
  s.Run();
  EXPECT_EQ(s.Readers.Detects, 2);  // tried again on every tick
  s.Readers.Dollars = true;
  s.Run();
  EXPECT_TRUE(s.PotReadEnabled);
  EXPECT_EQ(s.View.PotText, "12");
  s.Readers.Dollars = false;
  s.Run();
  EXPECT_EQ(s.Readers.Detects, 3);  // once true it stays true
  EXPECT_EQ(s.View.PotText, "12");

  // Any other room is enabled without a test.
  Step other;
  other.PotReadEnabled = false;
  other.Run();
  EXPECT_TRUE(other.PotReadEnabled);
  EXPECT_EQ(other.Readers.Detects, 0);
}

// A reader that fails inside the capture still has the capture closed.
TEST(AmountsStep, CaptureClosedWhenAReaderFails) {
  // Only the call read throws, so the exception is raised while the capture is open.
  struct Throwing : FakeAmountReaders {
    Money ReadAmountToCall() override { throw std::runtime_error("reader failed"); }
  };
  Step s;
  Throwing readers;
  // A separate ports object is needed because the Step's own Ports refers to s.Readers, not to
  // this throwing reader.
  AmountsStepPorts ports{readers, s.View, s.PotReadEnabled};
  EXPECT_THROW(RunAmountsStep(s.E.Ctx, s.Overlay, s.Room, ports, false), std::runtime_error);
  EXPECT_EQ(readers.Opens, 1);
  EXPECT_EQ(readers.Closes, 1);
}

}  // namespace
}  // namespace ts
