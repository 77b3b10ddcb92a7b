#pragma once
// The overlay's options and their two drop-down panels without the window
// system: Form_Load's reading of the settings store into the controls and
// Options, every control's handler (each writes its own key the moment it
// changes) and the opening and closing of the panels. The forms implement
// OptionForm; tests use a fake that behaves as the controls do.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/options.h"
#include "overlay/overlay_state.h"
#include "overlay/parked.h"

namespace ts {

// The check boxes that hold an option. IgnorePairs is the draws window's.
enum class OptionBox : uint8_t {
  FoldLevels,
  RabbitHunt,
  DBB,
  PotOdds,
  FourColor,
  ShowPotOdds,
  ShowTopHands,
  ShowChart,
  ShowOuts,
  IgnorePairs,
  PreFlopCustom,
};
inline constexpr int kOptionBoxCount = 11;

// The option-button groups, by their stored index (hole rank 1..3, the others
// 0..2).
enum class OptionChoice : uint8_t { ColorScheme, Speed, HoleRankType };

// The sliders: the two advice levels (-10..10) and the five minimum hands
// (0..100, index 0 small blind .. 4 any other seat).
enum class OptionSlider : uint8_t { AdvicePre, AdvicePost, Force0, Force1, Force2, Force3, Force4 };
inline OptionSlider ForceSlider(int index) {
  return static_cast<OptionSlider>(static_cast<int>(OptionSlider::Force0) + index);
}

// The two drop-down panels of the overlay.
enum class OptionPanel : uint8_t { PlayingStyle, Options };

// The back colour of a top-bar link whose panel is open: white behind black
// text, else red 235, green 33, blue 33.
uint32_t LinkHighlightColor(uint32_t textColor);

// What the handlers do to the overlay and its neighbours. Setting a control's
// value behaves like the user's change: a check box runs its click handler
// and an option button its group's when the value changes (selecting one
// clears its siblings), a slider runs its change handler when its value
// changes; setting the value a control already has runs nothing.
class OptionForm {
 public:
  virtual ~OptionForm() = default;
  virtual int BoxValue(OptionBox b) const = 0;
  virtual void SetBoxValue(OptionBox b, int value) = 0;
  virtual void SelectOption(OptionChoice c, int16_t index) = 0;
  virtual int SliderValue(OptionSlider s) const = 0;
  virtual void SetSliderValue(OptionSlider s, int value) = 0;
  // lblForce (index) shows the text.
  virtual void SetForceText(int index, const std::string& text) = 0;
  // The force sliders' frames, sliders and labels and lblResetDefaults
  // enabled or not.
  virtual void EnableForceSliders(bool enabled) = 0;

  // 0 none, 1 waiting for the user, 5 seat selection, 6 reading.
  virtual OverlayPhase OverlayState() const = 0;
  // Activations of the overlay since it was shown for the current table.
  virtual int16_t OverlayReady() const = 0;

  // The scheme's pictures and colours on every window, then the data bar
  // repainted (as RepaintDataBar does).
  virtual void ApplySchemeLooks(int16_t scheme) = 0;
  // DrawDataBar while reading (state 6 or more), else DrawDataBarPrompt.
  virtual void RepaintDataBar() = 0;
  virtual void CountOuts() = 0;
  virtual void RequestRefresh() = 0;
  // Shows or hides the satellites after a box changed: a ticked one shows
  // only while reading, a cleared one hides.
  virtual void ShowSatellitesPerOptions() = 0;

  virtual int32_t PanelLeft(OptionPanel p) const = 0;
  virtual void SetPanelLeft(OptionPanel p, int32_t left) = 0;
  virtual int32_t PanelWidth(OptionPanel p) const = 0;
  virtual int32_t OverlayWidth() const = 0;
  // The panel's top-bar link: opaque in the highlight of its text colour
  // while open, transparent while closed.
  virtual void SetLinkOpen(OptionPanel p, bool open) = 0;
  // ApplyFormTransparency, then BringPokerWindowToFront.
  virtual void AfterPanelChange() = 0;
};

// Where the options are kept: the application name of the settings store
// (the program's is kOptionsApp; in-process tests use their own).
struct OptionStore {
  std::string App{kOptionsApp};
  std::string Read(std::string_view key) const;
  void Write(std::string_view key, std::string_view text) const;
};

// The option handlers of the overlay window over the engine's Options (which mirror the
// boxes and sliders for the engine and the reading loop).
class OptionMenus {
 public:
  OptionMenus(Options& opt, OptionForm& form) : opt_(opt), form_(form) {}

  OptionStore Store;
  // The defaults of scrForce 0..4, filled by FormLoad.
  std::array<int16_t, 5> PreForceDefaults{};
  // A playing-style control changed since the Playing Style panel was last
  // opened.
  bool AdviceChanged = false;

  // Form_Load's reading: every setting into its control and option, in the
  // order whose handlers write the keys an empty store lacks.
  void FormLoad();

  // The controls' handlers; the form routes each control's event here.
  void BoxClick(OptionBox b);
  void OptionClick(OptionChoice c, int16_t index);
  void SliderChange(OptionSlider s);

  void optColorScheme_Click(int16_t index);
  void optSpeed_Click(int16_t index);
  void optHoleRankType_Click(int16_t index);
  void chkFoldLevels_Click();
  void chkRabbitHunt_Click();
  void chkDBB_Click();
  void chkPotOdds_Click();
  void chk4Color_Click();
  void chkPreFlopCustom_Click();
  void ShowSatelliteBox_Click(OptionBox b);  // chkShowPotOdds_Click & co
  void scrAdvicePre_Change();
  void scrAdvicePost_Change();
  void scrForce_Change(int index);
  void lblResetDefaults_Click();

  // lblAdviceLevels_MouseUp and lblExitMnuAdvice_Click; lblOptions_MouseUp
  // and lblExitMnuOptions_Click.
  void lblAdviceLevels_MouseUp();
  void lblOptions_MouseUp();

 private:
  // The stored value of a key by its reading rule.
  int32_t ReadValue(std::string_view key) const;
  // The value into Options by the key's row, and its text into the store.
  void Keep(std::string_view key, int32_t value);
  bool Ticked(OptionBox b) const { return form_.BoxValue(b) != 0; }
  bool IsOpen(OptionPanel p) const { return form_.PanelLeft(p) != kParkedLeft; }
  void OpenPanel(OptionPanel p);
  void ClosePanel(OptionPanel p);

  Options& opt_;
  OptionForm& form_;
};

}  // namespace ts
