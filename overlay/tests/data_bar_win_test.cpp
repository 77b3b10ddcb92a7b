// The data bar on the overlay's picture box, in-process: the colour schemes'
// pictures, the needle in the scheme's colour after a switch, the suit
// symbols copied from the strip, and the prompt pages' backgrounds. Texts are
// not compared as pixels: Wine substitutes some of the bar's fonts.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine_view.h"
#include "overlay/overlay_program_win.h"
#include "overlay/tests/overlay_fixture_win.h"
#include "platform/app_win.h"
#include "tools/tablesim/driver_win.h"
#include "platform/dialogs.h"

namespace ts {
namespace {

Color PixelOf(const Picture& p, int x, int y) {
  UniqueDC dc = CreateMemoryDC(nullptr);
  SelectGuard select(dc.Get(), p.Handle());
  return GetPixel(dc.Get(), x, y);
}

class DataBarWin : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAppTitle("Tablesage");
    SetEndProgramHook([](int) -> void { throw ProgramEnded(); });
    app_ = std::make_unique<OverlayProgram>();
    StartupInputs in = ScreenStartupInputs();
    app_->Startup = MakeStartupValues(in);
    app_->OverlayWin.Load();
  }
  void TearDown() override {
    app_->OverlayWin.SyncTimer().SetEnabled(false);
    app_->OverlayWin.WatchTimer().SetEnabled(false);
    SetEndProgramHook(nullptr);
  }
  OverlayWindow& Skin() { return app_->OverlayWin; }
  PictureBox& Bar() { return app_->OverlayWin.DataBar(); }
  // The bar shows `kind` of `scheme` at points where nothing is printed or drawn.
  void ExpectBackground(SchemePicture kind, int scheme) {
    const Picture& pic = Skin().Art.Get(kind, scheme);
    for (auto [x, y] : {std::pair{120, 40}, std::pair{236, 3}, std::pair{2, 22}, std::pair{170, 22}})
      EXPECT_EQ(Bar().Point(x, y), PixelOf(pic, x, y)) << "at " << x << ", " << y;
  }
  std::unique_ptr<OverlayProgram> app_;
};

TEST_F(DataBarWin, PicturesHaveTheirSizes) {
  struct Size {
    SchemePicture kind;
    int w, h;
  } sizes[] = {{SchemePicture::kTopBar, 1050, 22}, {SchemePicture::kSplash, 240, 44},
               {SchemePicture::kDataBar, 240, 44}, {SchemePicture::kHere, 60, 40},
               {SchemePicture::kOdds, 155, 42},    {SchemePicture::kOuts, 155, 22},
               {SchemePicture::kPotOdds, 155, 22}, {SchemePicture::kTopHands, 45, 22}};
  for (int scheme = 0; scheme < kSchemeCount; ++scheme)
    for (const Size& s : sizes) {
      const Picture& p = Skin().Art.Get(s.kind, scheme);
      ASSERT_FALSE(p.Empty()) << static_cast<int>(s.kind) << " " << scheme;
      EXPECT_EQ(p.Width(), s.w);
      EXPECT_EQ(p.Height(), s.h);
    }
  EXPECT_EQ(Skin().Art.SuitStrip().Width(), 66);
  EXPECT_EQ(Skin().Art.SuitStrip().Height(), 10);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Skin().Art.VsPicture(i).Width(), 157);
    EXPECT_EQ(Skin().Art.VsPicture(i).Height(), 19);
  }
  // The schemes differ.
  EXPECT_NE(PixelOf(Skin().Art.Get(SchemePicture::kDataBar, 0), 120, 10),
            PixelOf(Skin().Art.Get(SchemePicture::kDataBar, 1), 120, 10));
}

TEST_F(DataBarWin, SuitStripMatchesTheSuitColours) {
  // Each cell's middle pixel is inside its symbol, in the colour the cards'
  // rank letters take.
  struct Cell {
    const char* suit;
    bool fourColor;
  } cells[] = {{"S", false}, {"D", false}, {"C", false}, {"H", false}, {"D", true}, {"C", true}};
  for (const Cell& c : cells) {
    const int x = SuitSpriteOffset(c.suit, c.fourColor) + 5;
    EXPECT_EQ(PixelOf(Skin().Art.SuitStrip(), x, 5), SuitColor(c.suit, c.fourColor)) << c.suit << c.fourColor;
  }
}

TEST_F(DataBarWin, SchemeSwitchShowsTheNeedleInItsColourAtItsBand) {
  Skin().State().State = OverlayPhase::Reading;
  struct Case {
    double gauge;
    std::vector<std::pair<int, int>> pixels;  // on the needle
  } cases[] = {
      {0.4, {{195, 1}, {196, 1}, {195, 11}, {196, 11}, {195, 21}, {196, 21}}},  // upright box
      {-0.6, {{151, 35}, {151, 34}}},                                          // two lines, their starts
      {1.8, {{215, 41}, {238, 42}, {226, 41}, {226, 42}}},                      // flat right
  };
  for (int scheme : {1, 0, 2, 1}) {
    SCOPED_TRACE(scheme);
    const uint32_t needle = app_->Startup.Schemes[static_cast<size_t>(scheme)].Needle;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.gauge);
      app_->Model.BarContent.AdviceGauge = c.gauge;
      ApplyColorScheme(Skin(), scheme);
      EXPECT_EQ(Skin().Art.Scheme, scheme);
      for (auto [x, y] : c.pixels) EXPECT_EQ(Bar().Point(x, y), needle) << "at " << x << ", " << y;
      ExpectBackground(SchemePicture::kDataBar, scheme);
    }
    // The dial shows no needle colour where no needle lies.
    app_->Model.BarContent.AdviceGauge = kNoGauge;
    ApplyColorScheme(Skin(), scheme);
    for (auto [x, y] : {std::pair{195, 11}, std::pair{151, 35}, std::pair{226, 41}})
      EXPECT_NE(Bar().Point(x, y), needle) << "at " << x << ", " << y;
    // The top bar's picture and colours follow.
    const Picture& top = Skin().Art.Get(SchemePicture::kTopBar, scheme);
    EXPECT_EQ(Skin().TopBar().Point(600, 10), PixelOf(top, 600, 10));
    EXPECT_EQ(Skin().StatusLabel().ForeColor(), app_->Startup.Schemes[static_cast<size_t>(scheme)].StatusText);
  }
}

TEST_F(DataBarWin, SchemeSwitchTellsTheSatellites) {
  std::vector<int> told;
  Skin().Art.onApplied = [&](int s) { told.push_back(s); };
  ApplyColorScheme(Skin(), 2);
  ApplyColorScheme(Skin(), 2);  // every call applies in full
  ApplyColorScheme(Skin(), 7);  // no such scheme: nothing
  EXPECT_EQ(told, (std::vector<int>{2, 2}));
  EXPECT_EQ(Skin().Art.Scheme, 2);
}

TEST_F(DataBarWin, HoleCardsCopyTheirSuitsFromTheStrip) {
  Skin().State().State = OverlayPhase::Reading;
  ApplyColorScheme(Skin(), 0);
  DataBarContent bar;
  bar.Card1Text = "KH";
  bar.Card2Text = "TD";
  const Picture& strip = Skin().Art.SuitStrip();
  for (bool four : {false, true}) {
    SCOPED_TRACE(four);
    app_->Opt.chk4Color = four;
    Skin().DrawDataBar(bar);
    for (int dx = 0; dx < kSuitCellWidth; ++dx)
      for (int dy = 0; dy < kSuitCellHeight; ++dy) {
        ASSERT_EQ(Bar().Point(13 + dx, 29 + dy), PixelOf(strip, 33 + dx, dy));
        ASSERT_EQ(Bar().Point(39 + dx, 31 + dy), PixelOf(strip, (four ? 44 : 11) + dx, dy));
      }
  }
  // A missing card leaves both frames as the picture has them.
  bar.Card2Text = "??";
  Skin().DrawDataBar(bar);
  const Picture& seated = Skin().Art.Get(SchemePicture::kDataBar, 0);
  for (auto [x, y] : {std::pair{18, 33}, std::pair{44, 35}}) EXPECT_EQ(Bar().Point(x, y), PixelOf(seated, x, y));
}

// Drawing the same bar again leaves it as it stands; after anything else drew
// on the bar (the hand line, a prompt page, a scheme applied) the same bar
// is drawn in full again.
TEST_F(DataBarWin, TheSameBarAgainShowsWhatItShowed) {
  Skin().State().State = OverlayPhase::Reading;
  ApplyColorScheme(Skin(), 0);
  DataBarContent bar;
  bar.Card1Text = "AS";
  bar.Card2Text = "KD";
  bar.HandText = "Pair of Aces";
  bar.AdviceText = "Raise";
  bar.AdviceGauge = 0.8;
  bar.WinOddsText = "57%";
  const auto pixels = [this] {
    std::vector<Color> all;
    for (int y = 0; y < 44; ++y)
      for (int x = 0; x < 240; ++x) all.push_back(Bar().Point(x, y));
    return all;
  };
  Skin().DrawDataBar(bar);
  const std::vector<Color> shown = pixels();
  const std::pair<const char*, std::function<void()>> between[] = {
      {"nothing", [] {}},
      {"the hand line", [this] { Skin().DrawHandText("2 pair (As and 7s)"); }},
      {"a pause's error page and the seated page", [this] {
         Skin().State().ReadingPaused = true;
         Skin().DrawDataBarPrompt();
         Skin().State().ReadingPaused = false;
         Skin().DrawDataBarPrompt();
       }},
      // The scheme clears the bar and draws the model's bar, the same one.
      {"the scheme applied", [this, &bar] {
         app_->Model.BarContent = bar;
         ApplyColorScheme(Skin(), 0);
       }},
  };
  for (const auto& [what, draw] : between) {
    draw();
    Skin().DrawDataBar(bar);
    EXPECT_EQ(pixels(), shown) << "after " << what;
  }
}

TEST_F(DataBarWin, PromptPagesByState) {
  ApplyColorScheme(Skin(), 1);
  Skin().State().State = OverlayPhase::WaitingForUser;
  Skin().DrawDataBarPrompt();
  ExpectBackground(SchemePicture::kSplash, 1);
  EXPECT_NE(Bar().Cursor(), nullptr);  // the start page takes the click
  EXPECT_TRUE(Bar().Visible());

  Skin().State().State = OverlayPhase::SeatSelection;
  Skin().DrawDataBarPrompt();
  ExpectBackground(SchemePicture::kSplash, 1);
  EXPECT_EQ(Bar().Cursor(), nullptr);

  Skin().State().State = OverlayPhase::Reading;
  Skin().DrawDataBarPrompt();
  ExpectBackground(SchemePicture::kDataBar, 1);

  // A pause shows the error page over the seated display.
  Skin().State().ReadingPaused = true;
  Skin().StatusLabel().SetCaption("Game window covered");
  Skin().DrawDataBarPrompt();
  ExpectBackground(SchemePicture::kSplash, 1);
}

TEST_F(DataBarWin, AttachingShowsTheStartPage) {
  auto sim = sim::SimClient::Start("ultimatebet");
  ASSERT_TRUE(sim) << sim::SimClient::LastError();
  app_->AttachSettleYields = 20;
  // Without a layout for the table room 8 cannot choose its seat: the user
  // is told, and it waits on the start page like every other room.
  app_->LayoutsLoaded = true;
  ApplyColorScheme(Skin(), 2);
  Bar().Cls();  // nothing of the bar's pictures left before the attach
  app_->PendingTable = sim->Window("table");
  Skin().State().OverlayReady = 0;
  std::vector<std::string> boxes;
  {
    ScopedDialogHook hook([&](const DialogRequest& r) {
      boxes.push_back(r.prompt);
      return DialogReply{kOk, ""};
    });
    Skin().Window().Show();
  }
  ASSERT_EQ(Skin().Table().Window(), sim->Window("table"))
      << "refusal " << static_cast<int>(Skin().LastRefusal());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind("This table cannot be read: ", 0), 0u) << boxes[0];
  EXPECT_EQ(Skin().State().State, OverlayPhase::WaitingForUser);
  ExpectBackground(SchemePicture::kSplash, 2);
  EXPECT_NE(Bar().Cursor(), nullptr);
  try {
    Skin().lblDetach_Click();
  } catch (const ProgramEnded&) {
  }
  app_->AttachWin.Window().Hide();
}

}  // namespace
}  // namespace ts
