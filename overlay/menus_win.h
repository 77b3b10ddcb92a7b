#pragma once
// The overlay's two drop-down panels, Playing Style (picMnuAdviceLevels) and
// Options (picMnuOptions), with their controls, and the top bar's Help,
// Options and Playing Style links. The handlers are OptionMenus'; this is the
// form they work on.
#include <windows.h>

#include <array>
#include <functional>
#include <string>

#include "engine/engine_context.h"
#include "overlay/option_settings.h"
#include "overlay/startup.h"
#include "platform/forms_win.h"

namespace ts {

class OverlayWindow;
struct Satellites;

// What the panels read and write, all living as long as they.
struct OptionPanelsParts {
  // The engine: the options the panels show and set, the data bar's content
  // repainted with a new scheme, the outs counted and the refresh requested.
  EngineContext& Engine;
  // The overlay window the panels lie on, with its top bar's links, its data
  // bar, its seat buttons and its colour scheme.
  OverlayWindow& Overlay;
  // The satellites: their close glyphs clear their show boxes, and the draws
  // window's chkIgnorePairs is the IgnorePairs box.
  Satellites& Sats;
  // The close glyph with its font, and the colour schemes' captions.
  const StartupValues& Startup;
  // The settings application the options are kept under.
  const std::string& SettingsApp;
};

class OptionPanels : public OptionForm {
 public:
  explicit OptionPanels(const OptionPanelsParts& parts);
  // Event, set by the program: the top bar's Help link was clicked.
  std::function<void()> onHelp;

  // Creates the panels on the loaded overlay (parked), wires the top bar's
  // links and runs Form_Load's reading of the options. Once.
  void Load();
  bool Loaded() const { return loaded_; }
  // Parks both panels at the left edge kParkedLeft, top 21, and makes their links
  // transparent (ParkSourceImages).
  void Park();

  OptionMenus& Menus() { return menus_; }
  PictureBox& Panel(OptionPanel p) { return p == OptionPanel::PlayingStyle ? picMnuAdviceLevels_ : picMnuOptions_; }
  const PictureBox& Panel(OptionPanel p) const {
    return p == OptionPanel::PlayingStyle ? picMnuAdviceLevels_ : picMnuOptions_;
  }
  CheckBox& Box(OptionBox b) { return boxes_[static_cast<size_t>(b)]; }
  OptionGroup& Choice(OptionChoice c) { return groups_[static_cast<size_t>(c)]; }
  HScrollBar& Slider(OptionSlider s);
  const HScrollBar& Slider(OptionSlider s) const;
  Label& ForceLabel(int index) { return lblForce_[static_cast<size_t>(index)]; }
  Label& ResetDefaults() { return lblResetDefaults_; }
  // The Playing Style panel's section captions, in the scheme's caption colours.
  Label& BeforeFlopCaption() { return lblBeforeFlop_; }
  Label& AfterFlopCaption() { return lblAfterFlop_; }

  // OptionForm.
  int BoxValue(OptionBox b) const override;
  void SetBoxValue(OptionBox b, int value) override;
  void SelectOption(OptionChoice c, int16_t index) override;
  int SliderValue(OptionSlider s) const override;
  void SetSliderValue(OptionSlider s, int value) override;
  void SetForceText(int index, const std::string& text) override;
  void EnableForceSliders(bool enabled) override;
  OverlayPhase OverlayState() const override;
  int16_t OverlayReady() const override;
  void ApplySchemeLooks(int16_t scheme) override;
  void RepaintDataBar() override;
  void CountOuts() override;
  void RequestRefresh() override;
  void ShowSatellitesPerOptions() override;
  int32_t PanelLeft(OptionPanel p) const override;
  void SetPanelLeft(OptionPanel p, int32_t left) override;
  int32_t PanelWidth(OptionPanel p) const override;
  int32_t OverlayWidth() const override;
  void SetLinkOpen(OptionPanel p, bool open) override;
  void AfterPanelChange() override;

 private:
  void CreatePlayingStyle();
  void CreateOptions();
  // The satellites' follow rule goes by the show boxes.
  void SyncShowSatellite();
  Label& Link(OptionPanel p);

  OptionPanelsParts parts_;
  OptionMenus menus_;
  bool loaded_ = false;

  PictureBox picMnuAdviceLevels_, picMnuOptions_;
  // Playing Style.
  Label lblBeforeFlop_, lblAfterFlop_, lblForceScale_, lblHoleRank_;
  // "Tight", "Average", "Loose": 0..2 over the pre-flop slider, 5, 4, 3 over
  // the post-flop one.
  std::array<Label, 6> lblSliderEnds_;
  HScrollBar scrAdvicePre_, scrAdvicePost_;
  std::array<Frame, 5> fraForce_;
  std::array<HScrollBar, 5> scrForce_;
  std::array<Label, 5> lblForce_;
  Label lblResetDefaults_, lblExitMnuAdvice_;
  std::array<OptionButton, 3> optHoleRankType_;  // index 1..3 at 0..2
  // Options.
  Label lblSpeed_, lblColorScheme_, lblExitMnuOptions_;
  std::array<OptionButton, 3> optSpeed_, optColorScheme_;
  // Every check box by OptionBox; IgnorePairs is the draws window's
  // chkIgnorePairs and is never created here.
  std::array<CheckBox, kOptionBoxCount> boxes_;
  std::array<OptionGroup, 3> groups_;
};

}  // namespace ts
