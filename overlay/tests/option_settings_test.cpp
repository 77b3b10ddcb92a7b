/*
 * Checks how OptionMenus loads stored options and answers control changes, using a fake form and a
 * settings store of its own for each case. FakeForm acts like the toolkit's controls: a setter
 * records the value and calls back into the matching OptionMenus handler only when the value
 * changes, and it counts every side effect a handler asks for. Loaded builds the Options, FakeForm
 * and OptionMenus trio, points the form at the menus, empties the store and seeds it, and then
 * runs FormLoad. Each test then compares the values in memory, what the controls show and the text
 * left in the store.
 */
#include "overlay/option_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/settings.h"

namespace ts {
namespace {

// GetSetting returns this as its default, so a key the store lacks reads as this text; comparing
// against it proves that nothing was written.
constexpr const char* kAbsent = "<absent>";

// The overlay's controls as the toolkit's behave: a value set in code runs
// the control's handler only when it changes.
class FakeForm : public OptionForm {
 public:
  // Must be set before any setter runs, because every setter reaches a handler through it; Loaded
  // sets it before FormLoad.
  OptionMenus* menus = nullptr;
  std::array<int, kOptionBoxCount> boxes{};
  // Starting at -1 makes the first selection of any index, 0 included, count as a change, so its
  // handler runs.
  std::array<int16_t, 3> selected{-1, -1, -1};
  // The first two entries are the advice levels and the last five the force values, in the order
  // the load test expects.
  std::array<int, 7> sliders{};
  std::array<std::string, 5> forceText;
  bool forceEnabled = true;
  // Handlers consult these two through OverlayState and OverlayReady; tests raise them to make
  // handlers write and act.
  OverlayPhase state = OverlayPhase::None;
  int16_t ready = 0;
  int refreshes = 0, outsCounted = 0, repaints = 0, satelliteUpdates = 0;
  std::vector<int16_t> schemesApplied;
  // Both panels start parked, that is closed, so the first click on either link opens it.
  std::array<int32_t, 2> panelLeft{kParkedLeft, kParkedLeft};
  std::array<bool, 2> linkOpen{};
  int afterPanel = 0;

  int BoxValue(OptionBox b) const override { return boxes[Index(b)]; }
  // An unchanged value returns before BoxClick, just as a toolkit control raises no event for it.
  void SetBoxValue(OptionBox b, int v) override {
    if (boxes[Index(b)] == v) return;
    boxes[Index(b)] = v;
    menus->BoxClick(b);
  }
  void SelectOption(OptionChoice c, int16_t i) override {
    if (selected[Index(c)] == i) return;
    selected[Index(c)] = i;
    menus->OptionClick(c, i);
  }
  int SliderValue(OptionSlider s) const override { return sliders[Index(s)]; }
  void SetSliderValue(OptionSlider s, int v) override {
    const bool level = s == OptionSlider::AdvicePre || s == OptionSlider::AdvicePost;
    // The value is clamped before the comparison: 150 on a force slider becomes 100, and a value
    // that clamps to the current one runs no handler.
    v = level ? std::clamp(v, -10, 10) : std::clamp(v, 0, 100);
    if (sliders[Index(s)] == v) return;
    sliders[Index(s)] = v;
    menus->SliderChange(s);
  }
  // Only the text is recorded; no handler runs.
  void SetForceText(int i, const std::string& t) override { forceText[static_cast<size_t>(i)] = t; }
  void EnableForceSliders(bool on) override { forceEnabled = on; }
  OverlayPhase OverlayState() const override { return state; }
  int16_t OverlayReady() const override { return ready; }
  void ApplySchemeLooks(int16_t s) override { schemesApplied.push_back(s); }
  void RepaintDataBar() override { ++repaints; }
  void CountOuts() override { ++outsCounted; }
  void RequestRefresh() override { ++refreshes; }
  void ShowSatellitesPerOptions() override { ++satelliteUpdates; }
  int32_t PanelLeft(OptionPanel p) const override { return panelLeft[Index(p)]; }
  void SetPanelLeft(OptionPanel p, int32_t l) override { panelLeft[Index(p)] = l; }
  // With an overlay 800 wide, a flush-right panel sits at 800 - 315 = 485 for Playing Style and at
  // 800 - 127 = 673 for Options.
  int32_t PanelWidth(OptionPanel p) const override { return p == OptionPanel::PlayingStyle ? 315 : 127; }
  int32_t OverlayWidth() const override { return 800; }
  void SetLinkOpen(OptionPanel p, bool open) override { linkOpen[Index(p)] = open; }
  void AfterPanelChange() override { ++afterPanel; }

 private:
  // Casts an enumerator straight to an array slot, so each enum used must start at 0 and fit its
  // array.
  template <typename E>
  static size_t Index(E e) {
    return static_cast<size_t>(e);
  }
};

// One overlay loaded over a store of its own (an application name per case).
// Under Wine the store is the prefix's registry, which outlives the run: each
// case starts from an empty store and leaves none behind, so a second run in
// the same prefix reads what the first one did.
struct Loaded {
  // The order of steps matters: App must be set before ClearStore, which deletes under it, and the
  // store is cleared before seeding so that only the given keys exist when FormLoad reads.
  explicit Loaded(const std::string& app, const std::map<std::string, std::string>& stored = {})
      : menus(opt, form) {
    form.menus = &menus;
    menus.Store.App = app;
    ClearStore();
    for (const auto& [k, v] : stored) SaveSetting(app, kOptionsSection, k, v);
    menus.FormLoad();
  }
  // Clears again so that no key outlives the case in a store that persists between runs.
  ~Loaded() { ClearStore(); }
  // Copying is deleted because form.menus points at this object's own menus; a copy would still
  // call into the original.
  Loaded(const Loaded&) = delete;
  Loaded& operator=(const Loaded&) = delete;
  // Deletes only the keys OptionSettings lists; a key outside that list stays in the store.
  void ClearStore() const {
    for (const OptionSetting& o : OptionSettings()) DeleteSetting(menus.Store.App, kOptionsSection, o.Key);
  }
  std::string Stored(const std::string& key) const {
    return GetSetting(menus.Store.App, kOptionsSection, key, kAbsent);
  }
  int Box(OptionBox b) const { return form.BoxValue(b); }
  Options opt;
  FakeForm form;
  // Declared after opt and form so that both exist when menus is constructed with them.
  OptionMenus menus;
};

TEST(OverlayFormLoad, EmptyStoreGivesTheDefaultsAndWritesExactlyItsKeys) {
  Loaded l("OptTestEmpty");
  const std::map<std::string_view, std::string> written = {
      {"ColorScheme", "1"}, {"Speed", "0"},      {"RabbitHunt", "Yes"}, {"PotOdds", "Yes"},
      {"PreFlopCustom", "No"}, {"PreForce0", "40"}, {"PreForce1", "92"},  {"PreForce2", "85"},
      {"PreForce3", "50"},  {"PreForce4", "70"},
  };
  // Every registered key is checked: a key outside the map must be absent, so the load writes
  // exactly these ten.
  for (const OptionSetting& o : OptionSettings()) {
    auto it = written.find(o.Key);
    EXPECT_EQ(l.Stored(std::string(o.Key)), it == written.end() ? kAbsent : it->second) << o.Key;
  }
  const Options& o = l.opt;
  EXPECT_EQ(o.ColorSchemeIndex, 1);
  // Stored speed "0" maps to 2500; the speed test later gives 5000 and 8000 for indexes 1 and 2.
  EXPECT_EQ(o.SimIterations, 2500);
  EXPECT_FALSE(o.WatchFoldDepth);
  EXPECT_TRUE(o.KeepCardsAfterFold);
  EXPECT_FALSE(o.chkDBB);
  EXPECT_TRUE(o.chkPotOdds);
  EXPECT_FALSE(o.chk4Color);
  EXPECT_FALSE(o.chkShowChart || o.chkShowOuts || o.chkShowPotOdds || o.chkShowTopHands);
  EXPECT_FALSE(o.chkIgnorePairs);
  EXPECT_EQ(o.AdviceLevelPre, -6);
  EXPECT_EQ(o.AdviceLevelPost, 0);
  EXPECT_EQ(o.HoleRankMode, 3);
  EXPECT_FALSE(o.chkPreFlopCustom);
  EXPECT_EQ(o.scrForce, (std::array<int16_t, 5>{40, 92, 85, 50, 70}));
  // The controls show the same.
  const FakeForm& f = l.form;
  // The option buttons match memory: 1 for the scheme, 0 for the speed and 3 for the hole-rank
  // mode.
  EXPECT_EQ(f.selected, (std::array<int16_t, 3>{1, 0, 3}));
  EXPECT_EQ(f.sliders, (std::array<int, 7>{-6, 0, 40, 92, 85, 50, 70}));
  EXPECT_EQ(f.forceText, (std::array<std::string, 5>{"40", "92", "85", "50", "70"}));
  // Stays disabled because PreFlopCustom loads as "No".
  EXPECT_FALSE(f.forceEnabled);
  EXPECT_EQ(l.Box(OptionBox::RabbitHunt), 1);
  EXPECT_EQ(l.Box(OptionBox::PotOdds), 1);
  EXPECT_EQ(l.Box(OptionBox::ShowChart), 0);
  EXPECT_EQ(l.menus.PreForceDefaults, (std::array<int16_t, 5>{40, 92, 85, 50, 70}));
  // The load leaves AdviceChanged set, and the panel test relies on this for its first refresh
  // request.
  EXPECT_TRUE(l.menus.AdviceChanged);
  // The load runs box handlers, yet it neither updates satellites nor asks for a refresh.
  EXPECT_EQ(f.satelliteUpdates, 0);
  EXPECT_EQ(f.refreshes, 0);
  // The scheme is applied (its nested run included) before anything else.
  ASSERT_FALSE(f.schemesApplied.empty());
  EXPECT_EQ(f.schemesApplied.front(), 1);
}

// One stored text, and what the load makes of it: the value in memory (or on
// the control), and the text the store holds afterwards (kAbsent: the load
// writes nothing for the key).
struct ReadCase {
  const char* key;
  const char* stored;
  // The value expected in memory or on the control; after is the text the store holds once the
  // load is done.
  int32_t value;
  const char* after;
};

// Boolean fields come back as 0 or 1, and ShowChart is read from its box. For PreForce keys the
// last digit picks the slot, so "PreForce2" reads scrForce[2]. An unknown key fails the test and
// returns 0.
int32_t ValueOf(const Loaded& l, const std::string& key) {
  if (key == "LevelPre") return l.opt.AdviceLevelPre;
  if (key == "LevelPost") return l.opt.AdviceLevelPost;
  if (key == "HoleRankType") return l.opt.HoleRankMode;
  if (key == "ColorScheme") return l.opt.ColorSchemeIndex;
  if (key == "Speed") return l.opt.SimIterations;
  if (key == "RabbitHunt") return l.opt.KeepCardsAfterFold;
  if (key == "ShowChart") return l.Box(OptionBox::ShowChart);
  if (key == "FoldLevels") return l.opt.WatchFoldDepth;
  if (key.starts_with("PreForce")) return l.opt.scrForce[static_cast<size_t>(key.back() - '0')];
  ADD_FAILURE() << key;
  return 0;
}

TEST(OverlayFormLoad, StoredTextsReadByTheirRules) {
  // Level keys are clamped and left untouched in the store ("-25" gives -10), with halves going to
  // even ("3.5" gives 4, "2.5" gives 2). A force outside 0..100 takes its default and is
  // rewritten, while "abc" becomes 0. Yes/No texts compare case-sensitively, so RabbitHunt "no"
  // falls back to Yes.
  const ReadCase cases[] = {
      {"LevelPre", "-25", -10, "-25"},
      {"LevelPost", "12", 10, "12"},
      {"LevelPost", "3.5", 4, "3.5"},
      {"LevelPost", "2.5", 2, "2.5"},
      {"LevelPre", " 4abc", 4, " 4abc"},
      {"PreForce2", "150", 85, "85"},
      {"PreForce2", "-1", 85, "85"},
      {"PreForce2", "abc", 0, "0"},
      {"PreForce4", "100", 100, "100"},
      {"RabbitHunt", "no", 1, "Yes"},
      {"RabbitHunt", "No", 0, "No"},
      {"ShowChart", "yes", 0, "yes"},
      {"ShowChart", "Yes", 1, "Yes"},
      {"FoldLevels", "Yes", 1, "Yes"},
      {"ColorScheme", "", 1, "1"},
      {"ColorScheme", "abc", 0, "0"},
      {"ColorScheme", "2", 2, "2"},
      {"Speed", "1", 5000, "1"},
      {"Speed", "2", 8000, "2"},
      {"HoleRankType", "1", 1, "1"},
  };
  // Gives each case its own application name, so no case can read another's store.
  int n = 0;
  for (const ReadCase& c : cases) {
    Loaded l("OptTestRead" + std::to_string(n++), {{c.key, c.stored}});
    EXPECT_EQ(ValueOf(l, c.key), c.value) << c.key << " '" << c.stored << "'";
    EXPECT_EQ(l.Stored(c.key), c.after) << c.key << " '" << c.stored << "'";
  }
  // A minimum hand of 0 shows "0" like any other.
  Loaded zero("OptTestReadZero", {{"PreForce2", "abc"}});
  // A force of 0 still gets its text label, the same as any other value.
  EXPECT_EQ(zero.form.forceText[2], "0");
}

// A hand-edited store never stops the load: an index the option buttons do
// not have reads as the empty setting gives it, a number too large for any
// conversion saturates before it is limited, and the keys whose handlers run
// at load are written back sound.
TEST(OverlayFormLoad, BadStoredValuesReadAsTheEmptySettingOrSaturate) {
  // A hole-rank text outside 1..3 reads as 3 and is left as stored. A bad scheme reads as 1 and a
  // bad speed as index 0 (2500), and both are rewritten. An overflowing level saturates to its
  // limit, and a bad force takes its default.
  const ReadCase cases[] = {
      {"HoleRankType", "abc", 3, "abc"},
      {"HoleRankType", "0", 3, "0"},
      {"HoleRankType", "4", 3, "4"},
      {"HoleRankType", "300", 3, "300"},
      {"ColorScheme", "7", 1, "1"},
      {"ColorScheme", "-1", 1, "1"},
      {"ColorScheme", "99999999999999999999", 1, "1"},
      {"Speed", "7", 2500, "0"},
      {"Speed", "-3", 2500, "0"},
      {"LevelPre", "-99999", -10, "-99999"},
      {"LevelPost", "99999999999999999999", 10, "99999999999999999999"},
      {"PreForce0", "99999", 40, "40"},
      {"PreForce1", "-99999999999999", 92, "92"},
  };
  int n = 0;
  for (const ReadCase& c : cases) {
    Loaded l("OptTestBad" + std::to_string(n++), {{c.key, c.stored}});
    EXPECT_EQ(ValueOf(l, c.key), c.value) << c.key << " '" << c.stored << "'";
    EXPECT_EQ(l.Stored(c.key), c.after) << c.key << " '" << c.stored << "'";
  }
  Loaded hole("OptTestBadHole", {{"HoleRankType", "abc"}});
  // The hole-rank button shows 3 as well, not just the value in memory.
  EXPECT_EQ(hole.form.selected[2], 3);
}

TEST(OverlayFormLoad, StoredOptionsReachControlsAndHandlers) {
  Loaded l("OptTestFull", {{"4Color", "Yes"},
                           {"DBB", "Yes"},
                           {"PotOdds", "No"},
                           {"IgnorePairs", "Yes"},
                           {"PreFlopCustom", "Yes"},
                           {"ShowOuts", "Yes"},
                           {"PreForce3", "0"}});
  EXPECT_TRUE(l.opt.chk4Color);
  EXPECT_TRUE(l.opt.chkDBB);
  EXPECT_FALSE(l.opt.chkPotOdds);
  EXPECT_EQ(l.Box(OptionBox::PotOdds), 0);
  EXPECT_TRUE(l.opt.chkIgnorePairs);
  EXPECT_EQ(l.Box(OptionBox::IgnorePairs), 1);
  EXPECT_TRUE(l.opt.chkPreFlopCustom);
  // The force sliders are enabled because PreFlopCustom loads as "Yes".
  EXPECT_TRUE(l.form.forceEnabled);
  EXPECT_EQ(l.Stored("PreFlopCustom"), "Yes");
  // The box shows, the mirror follows, the handler writes nothing yet.
  EXPECT_EQ(l.Box(OptionBox::ShowOuts), 1);
  EXPECT_TRUE(l.opt.chkShowOuts);
  EXPECT_EQ(l.form.satelliteUpdates, 0);
  // Stored "0" lies inside 0..100, so it is kept rather than replaced by the default 50.
  EXPECT_EQ(l.opt.scrForce[3], 0);
  EXPECT_EQ(l.form.forceText[3], "0");
  EXPECT_EQ(l.Stored("PreForce3"), "0");
  // Outside reading the 4-colour box repaints the prompt and counts nothing.
  EXPECT_EQ(l.form.outsCounted, 0);
}

TEST(OverlayOptionHandlers, SatelliteBoxesActFromTheFirstActivation) {
  Loaded l("OptTestSat");
  // The form is still not ready and its phase is None, so the handler updates only the mirror:
  // nothing is written and no satellite update runs.
  l.form.SetBoxValue(OptionBox::ShowChart, 1);
  EXPECT_EQ(l.Stored("ShowChart"), kAbsent);
  EXPECT_EQ(l.form.satelliteUpdates, 0);
  EXPECT_TRUE(l.opt.chkShowChart);

  // Once the form is ready and seat selection is on, the same handlers write and update the
  // satellites.
  l.form.ready = 1;
  l.form.state = OverlayPhase::SeatSelection;
  l.form.SetBoxValue(OptionBox::ShowPotOdds, 1);
  EXPECT_EQ(l.Stored("ShowPotOdds"), "Yes");
  EXPECT_EQ(l.form.satelliteUpdates, 1);
  l.form.SetBoxValue(OptionBox::ShowChart, 0);
  EXPECT_EQ(l.Stored("ShowChart"), "No");
  EXPECT_FALSE(l.opt.chkShowChart);
  EXPECT_EQ(l.form.satelliteUpdates, 2);
}

TEST(OverlayOptionHandlers, ImmediateOptionsWriteAndAct) {
  Loaded l("OptTestImmediate");
  struct Case {
    OptionBox box;
    const char* key;
    bool Options::*field;
  } cases[] = {{OptionBox::FoldLevels, "FoldLevels", &Options::WatchFoldDepth},
               {OptionBox::RabbitHunt, "RabbitHunt", &Options::KeepCardsAfterFold},
               {OptionBox::DBB, "DBB", &Options::chkDBB},
               {OptionBox::PotOdds, "PotOdds", &Options::chkPotOdds},
               {OptionBox::FourColor, "4Color", &Options::chk4Color}};
  for (const Case& c : cases) {
    // RabbitHunt and PotOdds are already 1 after the load, so setting 1 on them runs no handler;
    // their first checks pass on the load's own true and "Yes".
    for (int v : {1, 0}) {
      l.form.SetBoxValue(c.box, v);
      EXPECT_EQ(l.opt.*c.field, v == 1) << c.key;
      EXPECT_EQ(l.Stored(c.key), v ? "Yes" : "No") << c.key;
    }
  }
  // The 4-colour deck counts the outs again only while reading.
  const int repaints = l.form.repaints;
  l.form.state = OverlayPhase::Reading;
  l.form.SetBoxValue(OptionBox::FourColor, 1);
  EXPECT_EQ(l.form.repaints, repaints + 1);
  EXPECT_EQ(l.form.outsCounted, 1);

  // Speed: every click writes; the count follows the index.
  for (int16_t i : {2, 1, 0}) {
    l.form.SelectOption(OptionChoice::Speed, i);
    EXPECT_EQ(l.opt.SimIterations, (std::array<int32_t, 3>{2500, 5000, 8000})[static_cast<size_t>(i)]);
    EXPECT_EQ(l.Stored("Speed"), std::to_string(i));
  }
  // The scheme in use applies again and is written again.
  DeleteSetting(l.menus.Store.App, kOptionsSection, "ColorScheme");
  const size_t applied = l.form.schemesApplied.size();
  l.menus.optColorScheme_Click(1);
  EXPECT_GT(l.form.schemesApplied.size(), applied);
  EXPECT_EQ(l.Stored("ColorScheme"), "1");
  l.form.SelectOption(OptionChoice::ColorScheme, 2);
  EXPECT_EQ(l.opt.ColorSchemeIndex, 2);
  EXPECT_EQ(l.form.schemesApplied.back(), 2);
  EXPECT_EQ(l.Stored("ColorScheme"), "2");
}

TEST(OverlayOptionHandlers, PlayingStyleMarksAdviceChangedOnlyOnChange) {
  Loaded l("OptTestStyle");
  // Cleared first, because the load left it set.
  l.menus.AdviceChanged = false;
  // The level already in memory changes nothing.
  l.menus.scrAdvicePre_Change();
  EXPECT_FALSE(l.menus.AdviceChanged);
  l.form.SetSliderValue(OptionSlider::AdvicePre, 3);
  EXPECT_EQ(l.opt.AdviceLevelPre, 3);
  EXPECT_EQ(l.Stored("LevelPre"), "3");
  EXPECT_TRUE(l.menus.AdviceChanged);

  l.menus.AdviceChanged = false;
  // 3 is already the mode, so neither the flag nor the store changes.
  l.menus.optHoleRankType_Click(3);
  EXPECT_FALSE(l.menus.AdviceChanged);
  EXPECT_EQ(l.Stored("HoleRankType"), kAbsent);
  l.form.SelectOption(OptionChoice::HoleRankType, 2);
  EXPECT_EQ(l.opt.HoleRankMode, 2);
  EXPECT_EQ(l.Stored("HoleRankType"), "2");
  EXPECT_TRUE(l.menus.AdviceChanged);

  l.form.SetSliderValue(OptionSlider::AdvicePost, -10);
  EXPECT_EQ(l.opt.AdviceLevelPost, -10);
  EXPECT_EQ(l.Stored("LevelPost"), "-10");

  l.form.SetBoxValue(OptionBox::PreFlopCustom, 1);
  EXPECT_TRUE(l.form.forceEnabled);
  EXPECT_TRUE(l.opt.chkPreFlopCustom);
  // ForceSlider maps force index 1 to its slider; 60 lies inside 0..100 and is kept as given.
  l.form.SetSliderValue(ForceSlider(1), 60);
  EXPECT_EQ(l.opt.scrForce[1], 60);
  EXPECT_EQ(l.form.forceText[1], "60");
  EXPECT_EQ(l.Stored("PreForce1"), "60");
}

TEST(OverlayOptionHandlers, RestoreDefaultsMovesOnlyTheSlidersThatDiffer) {
  Loaded l("OptTestReset");
  // The load wrote all five force keys, so they are deleted first; afterwards only a write made by
  // the reset can show up.
  for (int i = 0; i < 5; ++i) DeleteSetting(l.menus.Store.App, kOptionsSection, "PreForce" + std::to_string(i));
  l.menus.AdviceChanged = false;
  // Every slider already holds its default, so none moves and nothing is written, yet the reset
  // still sets AdviceChanged.
  l.menus.lblResetDefaults_Click();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(l.Stored("PreForce" + std::to_string(i)), kAbsent) << i;
  EXPECT_TRUE(l.menus.AdviceChanged);

  // Slider 4 moves to 10 and its key is then deleted, so the second reset must restore only that
  // one, writing 70.
  l.form.SetSliderValue(ForceSlider(4), 10);
  DeleteSetting(l.menus.Store.App, kOptionsSection, "PreForce4");
  l.menus.lblResetDefaults_Click();
  EXPECT_EQ(l.Stored("PreForce4"), "70");
  EXPECT_EQ(l.Stored("PreForce0"), kAbsent);
  EXPECT_EQ(l.opt.scrForce[4], 70);
}

TEST(OverlayPanels, OpenFlushRightOneAtATimeAndServeAdviceChanges) {
  Loaded l("OptTestPanels");
  FakeForm& f = l.form;
  // Indexes into the form's per-panel arrays.
  const int ps = static_cast<int>(OptionPanel::PlayingStyle), op = static_cast<int>(OptionPanel::Options);
  // The load left a change: opening Options asks for a refresh.
  l.menus.lblOptions_MouseUp();
  // 800 - 127 = 673: the panel opens flush right.
  EXPECT_EQ(f.panelLeft[op], 800 - 127);
  EXPECT_TRUE(f.linkOpen[op]);
  EXPECT_EQ(f.refreshes, 1);
  // Opening Playing Style parks Options and clears the flag.
  l.menus.lblAdviceLevels_MouseUp();
  EXPECT_EQ(f.panelLeft[ps], 800 - 315);
  EXPECT_EQ(f.panelLeft[op], kParkedLeft);
  EXPECT_TRUE(f.linkOpen[ps]);
  EXPECT_FALSE(f.linkOpen[op]);
  EXPECT_FALSE(l.menus.AdviceChanged);
  EXPECT_EQ(f.refreshes, 1);
  // A change, then every opening of Options stamps a request until Playing
  // Style opens again.
  f.SetSliderValue(OptionSlider::AdvicePost, 5);
  l.menus.lblOptions_MouseUp();
  EXPECT_EQ(f.refreshes, 2);
  EXPECT_EQ(f.panelLeft[ps], kParkedLeft);
  // A second click closes the panel back to its parked position, and closing Options makes no
  // request.
  l.menus.lblOptions_MouseUp();  // closes: no request
  EXPECT_EQ(f.panelLeft[op], kParkedLeft);
  EXPECT_EQ(f.refreshes, 2);
  l.menus.lblOptions_MouseUp();
  EXPECT_EQ(f.refreshes, 3);
  l.menus.lblAdviceLevels_MouseUp();  // opens, clears
  l.menus.lblOptions_MouseUp();
  EXPECT_EQ(f.refreshes, 3);
  // Closing Playing Style after a change asks as well, and keeps the flag.
  l.menus.lblAdviceLevels_MouseUp();
  f.SetSliderValue(OptionSlider::AdvicePre, -2);
  l.menus.lblAdviceLevels_MouseUp();
  EXPECT_EQ(f.panelLeft[ps], kParkedLeft);
  EXPECT_FALSE(f.linkOpen[ps]);
  EXPECT_EQ(f.refreshes, 4);
  EXPECT_TRUE(l.menus.AdviceChanged);
  // Nine panel clicks were made in this test, and each one called AfterPanelChange once.
  EXPECT_EQ(f.afterPanel, 9);
}

TEST(OverlayPanels, LinkHighlightFollowsTheTextColour) {
  // Text colour 0 gets 0xFFFFFF; both non-zero colours tested get 0x2121EB.
  EXPECT_EQ(LinkHighlightColor(0), 0xFFFFFFu);
  EXPECT_EQ(LinkHighlightColor(0xFFFFFF), 0x2121EBu);
  EXPECT_EQ(LinkHighlightColor(0x0080FF), 0x2121EBu);
}

}  // namespace
}  // namespace ts
