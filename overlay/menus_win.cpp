// The overlay's Playing Style and Options panels, the colour schemes' source
// pictures and the top bar's Help, Options and Playing Style links.
#include "overlay/menus_win.h"

#include <utility>

#include "engine/outs.h"
#include "engine/refresh.h"
#include "features/formhelpers_win.h"
#include "overlay/overlay_window_win.h"
#include "overlay/satellites_win.h"
#include "platform/dialogs.h"

namespace ts {
namespace {

// When closed, both panels are parked at kParkedLeft, just below the overlay's top at 21.
constexpr int kPanelTop = 21;
constexpr Color kPanelBack = 0xFFFFFF;

// The satellite boxes in the order of the satellites (chart, draws, info,
// top hands).
constexpr OptionBox kSatelliteBoxes[4] = {OptionBox::ShowChart, OptionBox::ShowOuts, OptionBox::ShowPotOdds,
                                          OptionBox::ShowTopHands};

// A panel label gets the panel's white back colour and has mnemonics turned off.
LabelArgs Text(double left, double top, double width, double height, const std::string& caption) {
  LabelArgs a;
  a.left = left;
  a.top = top;
  a.width = width;
  a.height = height;
  a.caption = caption;
  a.backColor = kPanelBack;
  a.useMnemonic = false;
  return a;
}

// Check boxes are 18 high, and the Options panel stacks them 18 apart, so each one starts right
// under the last.
CheckBoxArgs BoxArgs(double left, double top, double width, const std::string& caption) {
  CheckBoxArgs a;
  a.left = left;
  a.top = top;
  a.width = width;
  a.height = 18;
  a.caption = caption;
  a.backColor = kPanelBack;
  return a;
}

// Option buttons are 17 high, the same as the 17 step between the speed rows and between the
// colour scheme rows.
OptionButtonArgs OptionArgs(double left, double top, double width, const std::string& caption) {
  OptionButtonArgs a;
  a.left = left;
  a.top = top;
  a.width = width;
  a.height = 17;
  a.caption = caption;
  a.backColor = kPanelBack;
  return a;
}

// The thumb starts at 0. The large change is 10 when max is above 10 and 2 otherwise, so the
// -10..10 advice sliders step by 2 and the 0..100 force sliders by 10.
HScrollBarArgs SliderArgs(double left, double top, double width, int min, int max) {
  HScrollBarArgs a;
  a.left = left;
  a.top = top;
  a.width = width;
  a.height = 17;
  a.min = min;
  a.max = max;
  a.value = 0;
  a.largeChange = max > 10 ? 10 : 2;
  return a;
}

}  // namespace

// menus_ gets the engine options and this object, and it reads and writes the panel controls
// through this object.
OptionPanels::OptionPanels(const OptionPanelsParts& parts) : parts_(parts), menus_(parts.Engine.Opt, *this) {}

// The non-const overload reuses the const lookup and casts the constness away; the scroll bars are
// members of this non-const object.
HScrollBar& OptionPanels::Slider(OptionSlider s) {
  return const_cast<HScrollBar&>(std::as_const(*this).Slider(s));
}

// AdvicePre and AdvicePost have their own scroll bars. Any other slider indexes scrForce_ by its
// distance from Force0, so Force3 gives scrForce_[3].
const HScrollBar& OptionPanels::Slider(OptionSlider s) const {
  switch (s) {
    case OptionSlider::AdvicePre: return scrAdvicePre_;
    case OptionSlider::AdvicePost: return scrAdvicePost_;
    default: return scrForce_[static_cast<size_t>(static_cast<int>(s) - static_cast<int>(OptionSlider::Force0))];
  }
}

// PlayingStyle belongs to the advice levels link, and any other panel to the Options link.
Label& OptionPanels::Link(OptionPanel p) {
  return p == OptionPanel::PlayingStyle ? parts_.Overlay.AdviceLevelsLink() : parts_.Overlay.OptionsLink();
}

void OptionPanels::CreatePlayingStyle() {
  PictureBoxArgs pa;
  pa.left = kParkedLeft;
  pa.top = kPanelTop;
  pa.width = 315;
  pa.height = 393;
  pa.backColor = kPanelBack;
  pa.border = true;
  picMnuAdviceLevels_.Create(parts_.Overlay.Window(), pa);
  PictureBox& p = picMnuAdviceLevels_;

  lblBeforeFlop_.Create(p, Text(0, 0, 313, 17, "Before the Flop"));
  // Each end label is made twice: indices 0..2 under the before-flop slider at top 19, then 5..3
  // at top 335 under the after-flop slider, so index 5 is the second Tight and index 3 the second
  // Loose.
  const char* const ends[3] = {"Tight", "Average", "Loose"};
  for (int i = 0; i < 3; ++i) {
    LabelArgs a = Text(8 + i * 105, 19, 90, 14, ends[i]);
    a.alignment = i == 0 ? 0 : i == 1 ? 2 : 1;
    lblSliderEnds_[static_cast<size_t>(i)].Create(p, a);
    a.top = 335;
    lblSliderEnds_[static_cast<size_t>(5 - i)].Create(p, a);
  }
  scrAdvicePre_.Create(p, SliderArgs(8, 34, 297, -10, 10));
  Box(OptionBox::PreFlopCustom).Create(p, BoxArgs(8, 56, 297, "Also force these minimum starting hands:"));

  const char* const frames[5] = {"Small Blind", "Big Blind (raised)", "Just left of Big Blind (4+plrs)",
                                 "Dealer Button", "Other Position (5+plrs)"};
  // Two columns: the blinds and the seat after them left, the rest right.
  const double lefts[5] = {6, 6, 6, 159, 159};
  // The left column runs 76, 122, 168 and the right column 76, 122, which leaves room in the right
  // column for the reset link at 172 and the scale note at 192.
  const double tops[5] = {76, 122, 168, 76, 122};
  for (size_t i = 0; i < 5; ++i) {
    FrameArgs fa;
    fa.left = lefts[i];
    fa.top = tops[i];
    fa.width = 150;
    fa.height = 44;
    fa.caption = frames[i];
    fa.backColor = kPanelBack;
    fraForce_[i].Create(p, fa);
    // Each force slider runs 0..100 inside its frame, and the bold label to its right is filled by
    // SetForceText.
    scrForce_[i].Create(fraForce_[i], SliderArgs(6, 18, 100, 0, 100));
    LabelArgs la = Text(110, 16, 36, 22, "");
    la.font.bold = true;
    la.font.size = 12;
    la.alignment = 2;
    lblForce_[i].Create(fraForce_[i], la);
  }
  {
    LabelArgs a = Text(159, 172, 150, 15, "Restore slider defaults");
    a.foreColor = 0xFF0000;
    a.font.underline = true;
    lblResetDefaults_.Create(p, a);
    lblResetDefaults_.SetCursor(HandCursor());
  }
  lblForceScale_.Create(p, Text(159, 192, 150, 15, "0 = worst; 100 = best"));
  lblHoleRank_.Create(p, Text(8, 218, 297, 28, "Rank Pocket Hands by their historical strength..."));
  // optHoleRankType 2, 1, 3 from the top; the group holds them by index.
  const char* const ranks[3] = {"At the River", "On the Flop", "Average of Flop and River"};
  // Group index i stands for option value i + 1 (see Load and SelectOption), so River is 1, Flop 2
  // and Average 3.
  const double rankTops[3] = {266, 248, 284};
  for (size_t i = 0; i < 3; ++i) {
    optHoleRankType_[i].Create(p, OptionArgs(16, rankTops[i], 280, ranks[i]));
    groups_[static_cast<size_t>(OptionChoice::HoleRankType)].Add(optHoleRankType_[i]);
  }
  lblAfterFlop_.Create(p, Text(0, 312, 313, 17, "After the Flop"));
  scrAdvicePost_.Create(p, SliderArgs(8, 350, 297, -10, 10));
  {
    // The close glyph and its font come from the startup parts; the label is transparent so the
    // panel's white shows through.
    LabelArgs a = Text(291, 371, 18, 18, parts_.Startup.CloseGlyph);
    a.font.name = parts_.Startup.CloseGlyphFont;
    a.font.size = 12;
    a.transparent = true;
    lblExitMnuAdvice_.Create(p, a);
    lblExitMnuAdvice_.SetToolTip("Exit");
    lblExitMnuAdvice_.SetCursor(HandCursor());
  }
}

void OptionPanels::CreateOptions() {
  PictureBoxArgs pa;
  pa.left = kParkedLeft;
  pa.top = kPanelTop;
  pa.width = 127;
  pa.height = 360;
  pa.backColor = kPanelBack;
  pa.border = true;
  picMnuOptions_.Create(parts_.Overlay.Window(), pa);
  PictureBox& p = picMnuOptions_;

  const struct {
    OptionBox box;
    const char* caption;
  } boxes[] = {{OptionBox::ShowChart, "Show Hand Odds"},
               {OptionBox::ShowOuts, "Show Draws"},
               {OptionBox::ShowPotOdds, "Show Info Window"},
               {OptionBox::ShowTopHands, "Show Top Hands"},
               {OptionBox::RabbitHunt, "Keep cards after fold"},
               {OptionBox::FoldLevels, "Watch fold depth"},
               {OptionBox::FourColor, "4 color deck"},
               {OptionBox::DBB, "Dealer is BB when heads up"},
               {OptionBox::PotOdds, "Use pot odds when available"}};
  // Nine boxes 18 apart from top 2 end at 164, just above the speed heading at 170.
  double top = 2;
  for (const auto& b : boxes) {
    Box(b.box).Create(p, BoxArgs(4, top, 121, b.caption));
    top += 18;
  }
  lblSpeed_.Create(p, Text(4, 170, 119, 14, "Calculation Speed"));
  const char* const speeds[3] = {"Fast (less accurate)", "Normal", "Accurate (fast CPU)"};
  for (size_t i = 0; i < 3; ++i) {
    // The speed rows sit at 186, 203 and 220; the colour schemes below them sit at 260, 277 and
    // 294.
    optSpeed_[i].Create(p, OptionArgs(8, 186 + 17.0 * static_cast<double>(i), 117, speeds[i]));
    groups_[static_cast<size_t>(OptionChoice::Speed)].Add(optSpeed_[i]);
  }
  lblColorScheme_.Create(p, Text(4, 244, 119, 14, "Color Scheme"));
  const char* const schemes[3] = {"Orange", "Black", "Gray"};
  for (size_t i = 0; i < 3; ++i) {
    optColorScheme_[i].Create(p, OptionArgs(8, 260 + 17.0 * static_cast<double>(i), 117, schemes[i]));
    groups_[static_cast<size_t>(OptionChoice::ColorScheme)].Add(optColorScheme_[i]);
  }
  LabelArgs a = Text(105, 338, 18, 18, parts_.Startup.CloseGlyph);
  a.font.name = parts_.Startup.CloseGlyphFont;
  a.font.size = 12;
  a.transparent = true;
  lblExitMnuOptions_.Create(p, a);
  lblExitMnuOptions_.SetToolTip("Exit");
  lblExitMnuOptions_.SetCursor(HandCursor());
}

void OptionPanels::Load() {
  // Runs once, and only after the overlay window exists; an earlier call, or any later one,
  // returns at once.
  if (loaded_ || !parts_.Overlay.Window().Created()) return;
  // The settings store gets its app before FormLoad reads the options into the controls at the
  // end.
  menus_.Store.App = parts_.SettingsApp;
  CreatePlayingStyle();
  CreateOptions();
  loaded_ = true;

  // Events: every control's change goes to its handler.
  for (int i = 0; i < kOptionBoxCount; ++i) {
    const OptionBox b = static_cast<OptionBox>(i);
    if (b == OptionBox::IgnorePairs) continue;
    Box(b).onClick = [this, b] {
      SyncShowSatellite();
      menus_.BoxClick(b);
    };
  }
  for (int c = 0; c < 3; ++c) {
    const OptionChoice choice = static_cast<OptionChoice>(c);
    // HoleRankType is numbered from 1, so its group index 0 reaches menus_ as 1; Speed and
    // ColorScheme pass the index unchanged.
    const int16_t first = choice == OptionChoice::HoleRankType ? 1 : 0;
    groups_[static_cast<size_t>(c)].onClick = [this, choice, first](int index) {
      menus_.OptionClick(choice, static_cast<int16_t>(index + first));
    };
  }
  // Covers each OptionSlider value from 0 through Force4; onChange and onScroll share one handler.
  for (int s = 0; s <= static_cast<int>(OptionSlider::Force4); ++s) {
    const OptionSlider slider = static_cast<OptionSlider>(s);
    // A slider acts while its thumb is dragged, too.
    Slider(slider).onChange = Slider(slider).onScroll = [this, slider] { menus_.SliderChange(slider); };
  }
  // A satellite's close glyph clears its box, whose handler writes "No" and
  // hides the window.
  const auto sats = parts_.Sats.Each();
  // Close glyph i unchecks box i of kSatelliteBoxes, so Each() has to list the satellites in the
  // order chart, draws, info, top hands.
  for (size_t i = 0; i < sats.size(); ++i)
    sats[i]->onClose = [this, i] { Box(kSatelliteBoxes[i]).SetValue(0); };
  lblResetDefaults_.onClick = [this] { menus_.lblResetDefaults_Click(); };
  // A panel's close glyph runs the same handler as a mouse-up on its top bar link.
  lblExitMnuAdvice_.onClick = [this] { menus_.lblAdviceLevels_MouseUp(); };
  lblExitMnuOptions_.onClick = [this] { menus_.lblOptions_MouseUp(); };
  parts_.Overlay.AdviceLevelsLink().onMouseUp = [this](const MouseEvent&) {
    menus_.lblAdviceLevels_MouseUp();
  };
  parts_.Overlay.OptionsLink().onMouseUp = [this](const MouseEvent&) { menus_.lblOptions_MouseUp(); };
  parts_.Overlay.HelpLink().onMouseUp = [this](const MouseEvent&) {
    // Help does nothing while onHelp is empty.
    if (onHelp) onHelp();
  };
  // A mouse-up anywhere on either panel hands the foreground back to the table window.
  for (PictureBox* p : {&picMnuAdviceLevels_, &picMnuOptions_})
    p->onMouseUp = [this](const MouseEvent&) { parts_.Overlay.BringPokerWindowToFront(); };

  // Form_Load: the close glyphs (set at creation), the pointing hand, the
  // panels parked, then the options read into the controls.
  for (Label* l : parts_.Overlay.TopBarLinks()) l->SetCursor(HandCursor());
  parts_.Overlay.DataBar().SetCursor(HandCursor());
  for (Image& i : parts_.Overlay.SeatButtons()) i.SetCursor(HandCursor());
  // The panels are parked before FormLoad fills the controls, and ShowSatellite is synced
  // afterwards so it matches the loaded box values.
  Park();
  menus_.FormLoad();
  SyncShowSatellite();
  parts_.Overlay.Window().SetTitle(AppTitle() + " []");
}

void OptionPanels::SyncShowSatellite() {
  // A flag is true for any nonzero box value; ShowWithTable reads these flags to decide which
  // satellites come back with the table.
  for (size_t s = 0; s < 4; ++s) parts_.Overlay.State().ShowSatellite[s] = BoxValue(kSatelliteBoxes[s]) != 0;
}

void OptionPanels::Park() {
  // Before Load there are no panels to move. Parking also makes both links transparent, so neither
  // looks open.
  if (!loaded_) return;
  for (OptionPanel p : {OptionPanel::PlayingStyle, OptionPanel::Options}) {
    Panel(p).Move(kParkedLeft, kPanelTop);
    Link(p).SetTransparent(true);
  }
}

int OptionPanels::BoxValue(OptionBox b) const {
  // IgnorePairs has no box on these panels; both reading and writing go to the draws window's
  // check box.
  if (b == OptionBox::IgnorePairs) return parts_.Sats.Outs.chkIgnorePairs.Value();
  return boxes_[static_cast<size_t>(b)].Value();
}

void OptionPanels::SetBoxValue(OptionBox b, int value) {
  if (b == OptionBox::IgnorePairs) return parts_.Sats.Outs.chkIgnorePairs.SetValue(value);
  Box(b).SetValue(value);
}

void OptionPanels::SelectOption(OptionChoice c, int16_t index) {
  const int first = c == OptionChoice::HoleRankType ? 1 : 0;
  // Reverses the offset in Load: hole rank value 1 selects group index 0.
  groups_[static_cast<size_t>(c)].Select(index - first);
}

int OptionPanels::SliderValue(OptionSlider s) const {
  return Slider(s).Value();
}

void OptionPanels::SetSliderValue(OptionSlider s, int value) { Slider(s).SetValue(value); }

void OptionPanels::SetForceText(int index, const std::string& text) { ForceLabel(index).SetCaption(text); }

// The five frames, their sliders and labels, and the reset link are enabled or disabled together.
void OptionPanels::EnableForceSliders(bool enabled) {
  for (size_t i = 0; i < 5; ++i) {
    fraForce_[i].SetEnabled(enabled);
    scrForce_[i].SetEnabled(enabled);
    lblForce_[i].SetEnabled(enabled);
  }
  lblResetDefaults_.SetEnabled(enabled);
}

OverlayPhase OptionPanels::OverlayState() const { return parts_.Overlay.State().State; }
int16_t OptionPanels::OverlayReady() const { return parts_.Overlay.State().OverlayReady; }

void OptionPanels::ApplySchemeLooks(int16_t scheme) {
  // The overlay's pictures and top bar, the satellites (through the scheme
  // art's onApplied) and the data bar repainted; then this panel's captions.
  parts_.Overlay.ApplyColorScheme(scheme);
  // scheme indexes Schemes directly, so it must be a valid scheme number.
  const SchemeColorSet& c = parts_.Startup.Schemes[static_cast<size_t>(scheme)];
  for (Label* l : {&lblBeforeFlop_, &lblAfterFlop_}) {
    l->SetBackColor(c.CaptionBack);
    l->SetForeColor(c.CaptionText);
  }
}

void OptionPanels::RepaintDataBar() {
  // Only the Reading phase paints the engine's bar content; every other phase paints the prompt.
  if (OverlayState() == OverlayPhase::Reading) parts_.Overlay.DrawDataBar(parts_.Engine.Model.BarContent);
  else parts_.Overlay.DrawDataBarPrompt();
}

void OptionPanels::CountOuts() { ts::CountOuts(parts_.Engine); }
void OptionPanels::RequestRefresh() { ts::RequestRefresh(parts_.Engine); }
void OptionPanels::ShowSatellitesPerOptions() { parts_.Overlay.ShowSatellitesPerOptions(); }

int32_t OptionPanels::PanelLeft(OptionPanel p) const {
  return static_cast<int32_t>(Panel(p).Left());
}

void OptionPanels::SetPanelLeft(OptionPanel p, int32_t left) { Panel(p).Move(left, Panel(p).Top()); }

int32_t OptionPanels::PanelWidth(OptionPanel p) const {
  return static_cast<int32_t>(Panel(p).Width());
}

int32_t OptionPanels::OverlayWidth() const { return parts_.Overlay.Window().Width(); }

// Opening gives the link a highlight back colour derived from its fore colour and makes it opaque;
// closing only makes it transparent again.
void OptionPanels::SetLinkOpen(OptionPanel p, bool open) {
  Label& l = Link(p);
  if (open) l.SetBackColor(LinkHighlightColor(l.ForeColor()));
  l.SetTransparent(!open);
}

void OptionPanels::AfterPanelChange() {
  // After a panel opens or closes, the overlay's transparency is applied again and the table is
  // brought back to the front.
  ApplyFormTransparency(parts_.Overlay.Window());
  parts_.Overlay.BringPokerWindowToFront();
}

}  // namespace ts
