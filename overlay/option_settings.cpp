#include "overlay/option_settings.h"

#include <algorithm>

#include "platform/settings.h"

namespace ts {
namespace {

// The settings key of each box, in OptionBox order.
constexpr std::string_view kBoxKeys[kOptionBoxCount] = {
    "FoldLevels", "RabbitHunt", "DBB",      "PotOdds",    "4Color",       "ShowPotOdds",
    "ShowTopHands", "ShowChart", "ShowOuts", "IgnorePairs", "PreFlopCustom",
};

std::string_view BoxKey(OptionBox b) { return kBoxKeys[static_cast<size_t>(b)]; }

std::string ForceKey(int index) { return "PreForce" + std::to_string(index); }

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kLinkRed = 0x2121EB;  // red 235, green 33, blue 33

}  // namespace

uint32_t LinkHighlightColor(uint32_t textColor) { return textColor == 0 ? kWhite : kLinkRed; }

std::string OptionStore::Read(std::string_view key) const {
  return GetSetting(App, kOptionsSection, key, "");
}

void OptionStore::Write(std::string_view key, std::string_view text) const {
  SaveSetting(App, kOptionsSection, key, text);
}

int32_t OptionMenus::ReadValue(std::string_view key) const {
  // Every key read here has its row; the row's rule holds a stored value
  // that is out of range, too long for a number or no number at all inside
  // what the control can show, so a hand-edited store never stops the load.
  return ReadOptionValue(*FindOptionSetting(key), Store.Read(key));
}

void OptionMenus::Keep(std::string_view key, int32_t value) {
  const OptionSetting& row = *FindOptionSetting(key);
  row.Store(opt_, value);
  Store.Write(key, OptionText(row, value));
}

void OptionMenus::FormLoad() {
  const int16_t scheme = static_cast<int16_t>(ReadValue("ColorScheme"));
  opt_.ColorSchemeIndex = scheme;
  optColorScheme_Click(scheme);
  optSpeed_Click(static_cast<int16_t>(ReadValue("Speed")));
  // The in-memory copy of a box takes the stored value first: a box left
  // as it is runs no handler.
  auto load = [&](OptionBox b, bool onlyTick) {
    const int32_t v = ReadValue(BoxKey(b));
    FindOptionSetting(BoxKey(b))->Store(opt_, v);
    if (v || !onlyTick) form_.SetBoxValue(b, v);
  };
  load(OptionBox::FoldLevels, true);
  load(OptionBox::DBB, true);
  load(OptionBox::PotOdds, false);
  load(OptionBox::FourColor, true);
  load(OptionBox::RabbitHunt, false);
  // The satellite boxes' handlers write nothing yet: the overlay has not
  // been activated.
  for (OptionBox b : {OptionBox::ShowPotOdds, OptionBox::ShowTopHands, OptionBox::ShowChart, OptionBox::ShowOuts})
    load(b, false);
  load(OptionBox::IgnorePairs, false);
  // The levels go into memory first, so the sliders' change handlers find
  // nothing new to write.
  opt_.AdviceLevelPost = static_cast<int16_t>(ReadValue("LevelPost"));
  form_.SetSliderValue(OptionSlider::AdvicePost, opt_.AdviceLevelPost);
  opt_.AdviceLevelPre = static_cast<int16_t>(ReadValue("LevelPre"));
  form_.SetSliderValue(OptionSlider::AdvicePre, opt_.AdviceLevelPre);
  opt_.HoleRankMode = static_cast<int16_t>(ReadValue("HoleRankType"));
  form_.SelectOption(OptionChoice::HoleRankType, opt_.HoleRankMode);
  form_.SetBoxValue(OptionBox::PreFlopCustom, ReadValue("PreFlopCustom"));
  chkPreFlopCustom_Click();
  for (int i = 0; i < 5; ++i)
    PreForceDefaults[static_cast<size_t>(i)] = static_cast<int16_t>(FindOptionSetting(ForceKey(i))->Default);
  // A slider set to the 0 it already shows raises no change; its handler
  // runs by hand, so every slider writes its key and shows its value.
  for (int i = 0; i < 5; ++i) {
    const int32_t v = ReadValue(ForceKey(i));
    form_.SetSliderValue(ForceSlider(i), v);
    if (v == 0) scrForce_Change(i);
  }
}

void OptionMenus::BoxClick(OptionBox b) {
  switch (b) {
    case OptionBox::FoldLevels: return chkFoldLevels_Click();
    case OptionBox::RabbitHunt: return chkRabbitHunt_Click();
    case OptionBox::DBB: return chkDBB_Click();
    case OptionBox::PotOdds: return chkPotOdds_Click();
    case OptionBox::FourColor: return chk4Color_Click();
    case OptionBox::PreFlopCustom: return chkPreFlopCustom_Click();
    case OptionBox::ShowPotOdds:
    case OptionBox::ShowTopHands:
    case OptionBox::ShowChart:
    case OptionBox::ShowOuts: return ShowSatelliteBox_Click(b);
    case OptionBox::IgnorePairs: return;  // the draws window's own handler
  }
}

void OptionMenus::OptionClick(OptionChoice c, int16_t index) {
  switch (c) {
    case OptionChoice::ColorScheme: return optColorScheme_Click(index);
    case OptionChoice::Speed: return optSpeed_Click(index);
    case OptionChoice::HoleRankType: return optHoleRankType_Click(index);
  }
}

void OptionMenus::SliderChange(OptionSlider s) {
  switch (s) {
    case OptionSlider::AdvicePre: return scrAdvicePre_Change();
    case OptionSlider::AdvicePost: return scrAdvicePost_Change();
    default: return scrForce_Change(static_cast<int>(s) - static_cast<int>(OptionSlider::Force0));
  }
}

// Applies the scheme fully on every call, also the scheme in use. Selecting
// the button runs this handler once more, nested; that run does the same.
void OptionMenus::optColorScheme_Click(int16_t index) {
  index = std::clamp<int16_t>(index, 0, 2);
  form_.SelectOption(OptionChoice::ColorScheme, index);
  opt_.ColorSchemeIndex = index;
  form_.ApplySchemeLooks(index);
  Keep("ColorScheme", index);
}

void OptionMenus::optSpeed_Click(int16_t index) {
  index = std::clamp<int16_t>(index, 0, 2);
  form_.SelectOption(OptionChoice::Speed, index);
  Keep("Speed", index);
}

void OptionMenus::optHoleRankType_Click(int16_t index) {
  if (index == opt_.HoleRankMode) return;
  Keep("HoleRankType", index);
  AdviceChanged = true;
}

void OptionMenus::chkFoldLevels_Click() { Keep("FoldLevels", Ticked(OptionBox::FoldLevels)); }
void OptionMenus::chkRabbitHunt_Click() { Keep("RabbitHunt", Ticked(OptionBox::RabbitHunt)); }
void OptionMenus::chkDBB_Click() { Keep("DBB", Ticked(OptionBox::DBB)); }
void OptionMenus::chkPotOdds_Click() { Keep("PotOdds", Ticked(OptionBox::PotOdds)); }

void OptionMenus::chk4Color_Click() {
  Keep("4Color", Ticked(OptionBox::FourColor));
  form_.RepaintDataBar();
  // The out cards are drawn again in the new colours.
  if (form_.OverlayState() == OverlayPhase::Reading) form_.CountOuts();
}

void OptionMenus::chkPreFlopCustom_Click() {
  const bool ticked = Ticked(OptionBox::PreFlopCustom);
  form_.EnableForceSliders(ticked);
  Keep("PreFlopCustom", ticked);
  AdviceChanged = true;
}

void OptionMenus::ShowSatelliteBox_Click(OptionBox b) {
  const std::string_view key = BoxKey(b);
  const bool ticked = Ticked(b);
  // The in-memory copy always follows the box, which is what seat selection
  // and window following go by.
  FindOptionSetting(key)->Store(opt_, ticked);
  // Before the overlay's first activation for a table (Form_Load ticking the
  // box from the store) nothing more happens.
  if (form_.OverlayReady() < 1) return;
  Store.Write(key, ticked ? "Yes" : "No");
  form_.ShowSatellitesPerOptions();
}

void OptionMenus::scrAdvicePre_Change() {
  const int v = form_.SliderValue(OptionSlider::AdvicePre);
  if (v == opt_.AdviceLevelPre) return;
  Keep("LevelPre", v);
  AdviceChanged = true;
}

void OptionMenus::scrAdvicePost_Change() {
  const int v = form_.SliderValue(OptionSlider::AdvicePost);
  if (v == opt_.AdviceLevelPost) return;
  Keep("LevelPost", v);
  AdviceChanged = true;
}

void OptionMenus::scrForce_Change(int index) {
  const int v = form_.SliderValue(ForceSlider(index));
  form_.SetForceText(index, std::to_string(v));
  Keep(ForceKey(index), v);
  AdviceChanged = true;
}

void OptionMenus::lblResetDefaults_Click() {
  for (int i = 0; i < 5; ++i) form_.SetSliderValue(ForceSlider(i), PreForceDefaults[static_cast<size_t>(i)]);
  AdviceChanged = true;
}

void OptionMenus::OpenPanel(OptionPanel p) {
  const OptionPanel other = p == OptionPanel::PlayingStyle ? OptionPanel::Options : OptionPanel::PlayingStyle;
  form_.SetLinkOpen(p, true);
  if (p == OptionPanel::PlayingStyle) AdviceChanged = false;
  // Flush with the overlay's right edge.
  form_.SetPanelLeft(p, form_.OverlayWidth() - form_.PanelWidth(p));
  form_.SetPanelLeft(other, kParkedLeft);
  form_.SetLinkOpen(other, false);
  // Leaving the playing style for the options serves its changes; the flag
  // stays until the Playing Style panel opens again.
  if (p == OptionPanel::Options && AdviceChanged) form_.RequestRefresh();
}

void OptionMenus::ClosePanel(OptionPanel p) {
  form_.SetLinkOpen(p, false);
  form_.SetPanelLeft(p, kParkedLeft);
  if (p == OptionPanel::PlayingStyle && AdviceChanged) form_.RequestRefresh();
}

void OptionMenus::lblAdviceLevels_MouseUp() {
  if (IsOpen(OptionPanel::PlayingStyle)) ClosePanel(OptionPanel::PlayingStyle);
  else OpenPanel(OptionPanel::PlayingStyle);
  form_.AfterPanelChange();
}

void OptionMenus::lblOptions_MouseUp() {
  if (IsOpen(OptionPanel::Options)) ClosePanel(OptionPanel::Options);
  else OpenPanel(OptionPanel::Options);
  form_.AfterPanelChange();
}

}  // namespace ts
