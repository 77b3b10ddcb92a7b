// The overlay's option panels in-process over the real controls: the load
// through the controls' own handlers, the panels and their refresh requests,
// the satellite boxes, the colour scheme.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/options.h"
#include "overlay/overlay_program_win.h"
#include "overlay/tests/overlay_fixture_win.h"
#include "platform/app_win.h"
#include "platform/dialogs.h"
#include "platform/settings.h"

namespace ts {
namespace {

constexpr const char* kApp = "TablesageMenusTest";
constexpr const char* kAbsent = "<absent>";

// A click as the user gives it: the button's own click message.
void Click(Control& c) {
  ASSERT_NE(c.Hwnd(), nullptr);
  SendMessageW(c.Hwnd(), BM_CLICK, 0, 0);
}

class OverlayMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAppTitle("Tablesage");
    for (const OptionSetting& o : OptionSettings()) DeleteSetting(kApp, kOptionsSection, o.Key);
  }
  // The overlay loaded over a store holding `stored`.
  void Load(const std::map<std::string, std::string>& stored = {}) {
    for (const auto& [k, v] : stored) SaveSetting(kApp, kOptionsSection, k, v);
    app_ = std::make_unique<OverlayProgram>();
    StartupInputs in = ScreenStartupInputs();
    in.SiteAddress = "http://127.0.0.1:9";
    app_->Startup = MakeStartupValues(in);
    app_->SettingsApp = kApp;
    app_->OverlayWin.Load();
  }
  void TearDown() override {
    if (!app_) return;
    app_->OverlayWin.SyncTimer().SetEnabled(false);
    app_->OverlayWin.WatchTimer().SetEnabled(false);
    for (Form* f : app_->Sats.All()) f->Hide();
    app_->OverlayWin.Window().Hide();
    app_.reset();
  }
  std::string Stored(const std::string& key) { return GetSetting(kApp, kOptionsSection, key, kAbsent); }
  OptionPanels& M() { return app_->Menus; }
  int32_t PanelLeft(OptionPanel p) { return static_cast<int32_t>(M().Panel(p).Left()); }
  // Whether the action stamped a refresh request.
  template <typename F>
  bool Requests(F action) {
    app_->Refresh.RefreshRequestTick = 0;
    action();
    return app_->Refresh.RefreshRequestTick != 0;
  }
  void MouseUp(Label& l) { l.onMouseUp(MouseEvent{1, 0, 1, 1}); }

  std::unique_ptr<OverlayProgram> app_;
};

TEST_F(OverlayMenus, EmptyStoreLoadsThroughTheControlsAndWritesItsKeys) {
  Load();
  const std::map<std::string_view, std::string> written = {
      {"ColorScheme", "1"},    {"Speed", "0"},      {"RabbitHunt", "Yes"}, {"PotOdds", "Yes"},
      {"PreFlopCustom", "No"}, {"PreForce0", "40"}, {"PreForce1", "92"},  {"PreForce2", "85"},
      {"PreForce3", "50"},     {"PreForce4", "70"},
  };
  for (const OptionSetting& o : OptionSettings()) {
    auto it = written.find(o.Key);
    EXPECT_EQ(Stored(std::string(o.Key)), it == written.end() ? kAbsent : it->second) << o.Key;
  }
  EXPECT_EQ(M().Choice(OptionChoice::ColorScheme).Selected(), 1);
  EXPECT_EQ(M().Choice(OptionChoice::Speed).Selected(), 0);
  EXPECT_EQ(M().Choice(OptionChoice::HoleRankType).Selected(), 2);  // "Average of Flop and River"
  EXPECT_EQ(M().Box(OptionBox::RabbitHunt).Value(), 1);
  EXPECT_EQ(M().Box(OptionBox::PotOdds).Value(), 1);
  EXPECT_EQ(M().Box(OptionBox::ShowChart).Value(), 0);
  EXPECT_EQ(M().Slider(OptionSlider::AdvicePre).Value(), -6);
  EXPECT_EQ(M().Slider(OptionSlider::AdvicePost).Value(), 0);
  const char* const shown[5] = {"40", "92", "85", "50", "70"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(M().Slider(ForceSlider(i)).Value(), std::stoi(shown[i])) << i;
    EXPECT_EQ(M().ForceLabel(i).Caption(), shown[i]) << i;
    EXPECT_FALSE(M().Slider(ForceSlider(i)).Enabled()) << i;
  }
  EXPECT_FALSE(M().ResetDefaults().Enabled());
  EXPECT_TRUE(M().Menus().AdviceChanged);
  EXPECT_EQ(PanelLeft(OptionPanel::PlayingStyle), kParkedLeft);
  EXPECT_EQ(PanelLeft(OptionPanel::Options), kParkedLeft);
  EXPECT_EQ(app_->OverlayWin.Window().Title(), "Tablesage []");
}

TEST_F(OverlayMenus, BadStoredValuesNeitherStopTheLoadNorLeaveARange) {
  Load({{"ColorScheme", "7"}, {"Speed", "99999999999"}, {"HoleRankType", "abc"}, {"LevelPre", "-99999"},
        {"PreForce0", "99999"}});
  EXPECT_EQ(M().Choice(OptionChoice::ColorScheme).Selected(), 1);
  EXPECT_EQ(M().Choice(OptionChoice::Speed).Selected(), 0);
  EXPECT_EQ(M().Choice(OptionChoice::HoleRankType).Selected(), 2);
  EXPECT_EQ(app_->Opt.HoleRankMode, 3);
  EXPECT_EQ(M().Slider(OptionSlider::AdvicePre).Value(), -10);
  EXPECT_EQ(M().Slider(ForceSlider(0)).Value(), 40);
  EXPECT_EQ(Stored("ColorScheme"), "1");
  EXPECT_EQ(Stored("PreForce0"), "40");
}

TEST_F(OverlayMenus, OptionsOpeningRequestsRefreshUntilPlayingStyleOpens) {
  Load();
  const int32_t width = app_->OverlayWin.Window().Width();
  Label& style = app_->OverlayWin.AdviceLevelsLink();
  Label& options = app_->OverlayWin.OptionsLink();
  // Playing Style opens flush right and clears the load's change.
  EXPECT_FALSE(Requests([&] { MouseUp(style); }));
  EXPECT_EQ(PanelLeft(OptionPanel::PlayingStyle), width - 315);
  EXPECT_EQ(style.BackColor(), LinkHighlightColor(style.ForeColor()));
  // A change on the panel's slider, then Options: a request, and Playing
  // Style is parked.
  M().Slider(OptionSlider::AdvicePost).SetValue(4);
  EXPECT_EQ(Stored("LevelPost"), "4");
  EXPECT_EQ(app_->Opt.AdviceLevelPost, 4);
  EXPECT_TRUE(Requests([&] { MouseUp(options); }));
  EXPECT_EQ(PanelLeft(OptionPanel::Options), width - 127);
  EXPECT_EQ(PanelLeft(OptionPanel::PlayingStyle), kParkedLeft);
  // Closing Options asks nothing; every opening asks again.
  EXPECT_FALSE(Requests([&] { MouseUp(options); }));
  EXPECT_EQ(PanelLeft(OptionPanel::Options), kParkedLeft);
  EXPECT_TRUE(Requests([&] { MouseUp(options); }));
  // Its close glyph closes it as the link does.
  EXPECT_FALSE(Requests([&] { app_->Menus.Menus().lblOptions_MouseUp(); }));
  EXPECT_TRUE(Requests([&] { MouseUp(options); }));
  // Playing Style opens: the flag clears, Options asks no more.
  EXPECT_FALSE(Requests([&] { MouseUp(style); }));
  EXPECT_FALSE(Requests([&] { MouseUp(options); }));
  EXPECT_FALSE(Requests([&] { MouseUp(options); }));
  EXPECT_FALSE(Requests([&] { MouseUp(options); }));
  // Detaching parks both panels.
  EXPECT_NE(PanelLeft(OptionPanel::Options), kParkedLeft);
  app_->OverlayWin.ParkSourceImages();
  EXPECT_EQ(PanelLeft(OptionPanel::Options), kParkedLeft);
}

TEST_F(OverlayMenus, SatelliteBoxesWriteFromTheFirstActivationAndShowOnlyWhileReading) {
  Load();
  OverlayState& st = app_->OverlayWin.State();
  // Before the first activation only the tick changes.
  Click(M().Box(OptionBox::ShowTopHands));
  EXPECT_EQ(M().Box(OptionBox::ShowTopHands).Value(), 1);
  EXPECT_EQ(Stored("ShowTopHands"), kAbsent);
  // Seat selection: written, nothing shown until the seat is chosen.
  st.OverlayReady = 1;
  st.State = OverlayPhase::SeatSelection;
  Click(M().Box(OptionBox::ShowChart));
  EXPECT_EQ(Stored("ShowChart"), "Yes");
  EXPECT_TRUE(app_->Opt.chkShowChart);
  EXPECT_FALSE(app_->Sats.Chart.Visible());
  // Reading: the box shows its window, clearing it hides it.
  st.State = OverlayPhase::Reading;
  Click(M().Box(OptionBox::ShowOuts));
  EXPECT_EQ(Stored("ShowOuts"), "Yes");
  EXPECT_TRUE(app_->Sats.Outs.Visible());
  Click(M().Box(OptionBox::ShowOuts));
  EXPECT_EQ(Stored("ShowOuts"), "No");
  EXPECT_FALSE(app_->Sats.Outs.Visible());
  EXPECT_FALSE(st.ShowSatellite[1]);
  EXPECT_TRUE(st.ShowSatellite[0]);
  // A close glyph clears its box: "No", hidden.
  Click(M().Box(OptionBox::ShowPotOdds));
  EXPECT_TRUE(app_->Sats.PotOdds.Visible());
  app_->Sats.PotOdds.onClose();
  EXPECT_EQ(M().Box(OptionBox::ShowPotOdds).Value(), 0);
  EXPECT_EQ(Stored("ShowPotOdds"), "No");
  EXPECT_FALSE(app_->Sats.PotOdds.Visible());
}

TEST_F(OverlayMenus, StoredBoxesReachTheirSatellitesAndTheDrawsWindow) {
  Load({{"ShowOuts", "Yes"}, {"IgnorePairs", "Yes"}});
  // The seat click shows what the boxes ask for, nothing else.
  EXPECT_EQ(app_->OverlayWin.State().ShowSatellite, (std::array<bool, 4>{false, true, false, false}));
  EXPECT_EQ(app_->Sats.Outs.chkIgnorePairs.Value(), 1);
  EXPECT_TRUE(app_->Opt.chkIgnorePairs);
  EXPECT_EQ(Stored("IgnorePairs"), "Yes");
}

TEST_F(OverlayMenus, ImmediateOptionsAndSchemeSwitchThroughTheirControls) {
  Load();
  MouseUp(app_->OverlayWin.OptionsLink());
  Click(M().Box(OptionBox::FoldLevels));
  EXPECT_TRUE(app_->Opt.WatchFoldDepth);
  EXPECT_EQ(Stored("FoldLevels"), "Yes");
  Click(M().Box(OptionBox::PotOdds));
  EXPECT_FALSE(app_->Opt.chkPotOdds);
  EXPECT_EQ(Stored("PotOdds"), "No");
  Click(M().Choice(OptionChoice::Speed)[2]);
  EXPECT_EQ(app_->Opt.SimIterations, 8000);
  EXPECT_EQ(Stored("Speed"), "2");

  // "Gray": pictures and colours of scheme 2, the Options link highlighted
  // for its new text colour.
  Click(M().Choice(OptionChoice::ColorScheme)[2]);
  const SchemeColorSet& gray = app_->Startup.Schemes[2];
  EXPECT_EQ(app_->Opt.ColorSchemeIndex, 2);
  EXPECT_EQ(Stored("ColorScheme"), "2");
  SchemeArt& art = app_->OverlayWin.Art;
  EXPECT_EQ(art.Scheme, 2);
  EXPECT_EQ(app_->OverlayWin.SeatButtons()[0].GetPicture(), art.Get(SchemePicture::kHere, 2));
  EXPECT_EQ(app_->Sats.Outs.imgBackground.GetPicture(), art.Get(SchemePicture::kOuts, 2));
  EXPECT_EQ(app_->Sats.Chart.imgBackground.GetPicture(), art.Get(SchemePicture::kOdds, 2));
  EXPECT_EQ(app_->Sats.PotOdds.imgBackground.GetPicture(), art.Get(SchemePicture::kPotOdds, 2));
  EXPECT_EQ(app_->Sats.TopHands.imgBackground.GetPicture(), art.Get(SchemePicture::kTopHands, 2));
  EXPECT_FALSE(app_->Sats.PotOdds.imgMidBar[0].Visible());
  EXPECT_EQ(app_->Sats.PotOdds.lblPotOddsVsCaption.BackColor(), gray.CaptionBack);
  EXPECT_EQ(app_->Sats.TopHands.lblYouCaption.ForeColor(), gray.CaptionText);
  EXPECT_EQ(app_->Sats.Chart.lblClose.ForeColor(), gray.LinkText);
  EXPECT_EQ(M().BeforeFlopCaption().BackColor(), gray.CaptionBack);
  EXPECT_EQ(M().AfterFlopCaption().ForeColor(), gray.CaptionText);
  EXPECT_EQ(app_->OverlayWin.StatusLabel().ForeColor(), gray.StatusText);
  for (Label* l : app_->OverlayWin.TopBarLinks()) EXPECT_EQ(l->ForeColor(), gray.LinkText);
  EXPECT_EQ(app_->OverlayWin.OptionsLink().BackColor(), LinkHighlightColor(gray.LinkText));
  // "Black" shows the info window's mid bars, the first with the backdrop
  // of "Pot odds vs: drawing out" until the engine picks one.
  Click(M().Choice(OptionChoice::ColorScheme)[1]);
  EXPECT_TRUE(app_->Sats.PotOdds.imgMidBar[0].Visible());
  EXPECT_EQ(app_->Sats.PotOdds.imgMidBar[2].GetPicture(), art.VsPicture(1));
  Click(M().Choice(OptionChoice::ColorScheme)[2]);
  // The scheme in use again: written again.
  DeleteSetting(kApp, kOptionsSection, "ColorScheme");
  app_->Menus.Menus().optColorScheme_Click(2);
  EXPECT_EQ(Stored("ColorScheme"), "2");

  // Minimum hands: the box enables the sliders; restoring the defaults moves
  // the one slider that differs.
  Click(M().Box(OptionBox::PreFlopCustom));
  EXPECT_TRUE(M().Slider(ForceSlider(3)).Enabled());
  EXPECT_EQ(Stored("PreFlopCustom"), "Yes");
  M().Slider(ForceSlider(3)).SetValue(12);
  EXPECT_EQ(M().ForceLabel(3).Caption(), "12");
  EXPECT_EQ(app_->Opt.scrForce[3], 12);
  M().ResetDefaults().onClick();
  EXPECT_EQ(M().Slider(ForceSlider(3)).Value(), 50);
  EXPECT_EQ(Stored("PreForce3"), "50");
}

}  // namespace
}  // namespace ts
