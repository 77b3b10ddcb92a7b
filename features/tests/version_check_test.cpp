// The version check's decisions over a recording fake of the outside world.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "features/version_check.h"
#include "services/language.h"

namespace ts {
namespace {

// The cases split six digits into three two-digit parts and drop leading zeros: "010285" gives 1,
// 2, 85, so "1.2.85", and "100000" gives "10.0.0". Text of any other length, including empty,
// gives "".
TEST(FormatVersionString, DisplayForms) {
  const std::pair<const char*, const char*> cases[] = {
      {"010285", "1.2.85"}, {"010300", "1.3.0"}, {"100000", "10.0.0"}, {"010005", "1.0.5"},
      {"000000", "0.0.0"},  {"01028", ""},       {"0102855", ""},      {"", ""},
  };
  for (auto [in, out] : cases) EXPECT_EQ(FormatVersionString(in), out) << in;
}

// Each part keeps only its last two digits: 123 becomes "23" and 65535 becomes "35". This lets a
// file version part above 99 still fit the six-digit form.
TEST(VersionTextFromParts, TwoDigitsEach) {
  EXPECT_EQ(VersionTextFromParts(1, 2, 85), "010285");
  EXPECT_EQ(VersionTextFromParts(1, 2, 123), "010223");
  EXPECT_EQ(VersionTextFromParts(0, 0, 0), "000000");
  EXPECT_EQ(VersionTextFromParts(65535, 10, 7), "351007");
}

// Only the first six characters are judged, and anything after them is allowed. A sign, a blank or
// a dot inside them fails the test.
TEST(StartsWithSixDigits, OnlyDigitsCount) {
  EXPECT_TRUE(StartsWithSixDigits("010300"));
  EXPECT_TRUE(StartsWithSixDigits("010300\r\nnotes"));
  EXPECT_FALSE(StartsWithSixDigits("2"));
  EXPECT_FALSE(StartsWithSixDigits("404"));
  EXPECT_FALSE(StartsWithSixDigits("<html>"));
  EXPECT_FALSE(StartsWithSixDigits("-12345"));
  EXPECT_FALSE(StartsWithSixDigits(" 10300"));
  EXPECT_FALSE(StartsWithSixDigits("01.300"));
}

// Everything the check asks of the world, scripted, and everything it did.
struct FakePorts : UpdateCheckPorts {
  // Reads and writes share this map, so a value saved during a check is what a later read in the
  // same check sees.
  std::map<std::string, std::string> settings;  // "Section/Key"
  // Every fetch returns this same text, whatever the address.
  std::string reply;
  OfferAnswer answer = OfferAnswer::No;
  bool pageOpens = true;
  // updaterExists gates both UpdaterExists and StartUpdater, while updaterStarts only sets
  // StartUpdater's result.
  bool updaterExists = false;
  bool updaterStarts = true;

  // Each call is recorded in call order. writes holds entries as "Section/Key=value" so a case can
  // compare the exact sequence.
  std::vector<std::string> fetched, writes, opened;
  std::vector<std::pair<std::string, std::string>> asked;  // text, title
  int updaterStarted = 0;

  // A key the case did not script falls back to the caller's default, which is how a missing
  // Settings/CheckVer is tested.
  std::string GetSetting(std::string_view section, std::string_view key,
                         std::string_view defaultValue) override {
    auto it = settings.find(std::string(section) + "/" + std::string(key));
    return it == settings.end() ? std::string(defaultValue) : it->second;
  }
  void SaveSetting(std::string_view section, std::string_view key,
                   std::string_view value) override {
    const std::string name = std::string(section) + "/" + std::string(key);
    settings[name] = std::string(value);
    writes.push_back(name + "=" + std::string(value));
  }
  std::string FetchUrl(std::string_view url) override {
    fetched.emplace_back(url);
    return reply;
  }
  OfferAnswer AskUser(std::string_view text, std::string_view title) override {
    asked.emplace_back(text, title);
    return answer;
  }
  bool OpenPage(std::string_view url) override {
    opened.emplace_back(url);
    return pageOpens;
  }
  bool UpdaterExists() override { return updaterExists; }
  // A missing updater is refused without counting. An existing one counts even when it then fails
  // to start, which is why the "will not start" case expects 1.
  bool StartUpdater() override {
    if (!updaterExists) return false;
    ++updaterStarted;
    return updaterStarts;
  }
};

// The two addresses are the ones CaseTable expects to see fetched and opened.
UpdateCheckParams Params(std::string running = "010285") {
  UpdateCheckParams p;
  p.ProductName = "Tablesage";
  p.RunningVersion = std::move(running);
  p.VersionFileUrl = "http://site/download/currver.ts.txt";
  p.DownloadUrl = "http://site/download/TablesageSetup.exe?dltype=u";
  return p;
}

// One row per scenario: the world the fake presents, then what the check must return and do.
struct Case {
  const char* name;
  // world
  const char* checkVer;  // nullptr: not set
  const char* running;
  const char* reply;
  const char* updProg;  // nullptr: not set
  bool updaterExists;
  bool updaterStarts;
  OfferAnswer answer;
  bool pageOpens;
  // expected
  UpdateCheckOutcome outcome;
  bool fetch;
  bool ask;
  bool openPage;
  // This is the expected count of StartUpdater calls on an existing updater; the world flag
  // updaterStarts only decides their result.
  int updaterStarts_;
  // Writes must match exactly, in this order.
  std::vector<std::string> writes;
};

using O = UpdateCheckOutcome;
using A = OfferAnswer;

// Only "N" exactly switches the check off: "n" and "No" still fetch. Every up-to-date result
// writes Other/UpdProg=0. Failed fetches and replies that are not six digits write nothing. With
// UpdProg "1", an updater that starts is restarted without asking, and otherwise the user is asked
// again. An empty or dotted running version stops the check before any fetch. When the page fails
// to open, the updater is still started but UpdProg=1 is not written.
const Case kCases[] = {
    {"switched off", "N", "010285", "010300", nullptr, true, true, A::Yes, true,
     O::SwitchedOff, false, false, false, 0, {}},
    {"lower-case n stays on", "n", "010285", "010285", nullptr, false, true, A::No, true,
     O::UpToDate, true, false, false, 0, {"Other/UpdProg=0"}},
    {"No stays on", "No", "010285", "010285", nullptr, false, true, A::No, true,
     O::UpToDate, true, false, false, 0, {"Other/UpdProg=0"}},
    {"same version", "Y", "010285", "010285\r\n", "1", true, true, A::Yes, true,
     O::UpToDate, true, false, false, 0, {"Other/UpdProg=0"}},
    {"older on the site", nullptr, "010285", "010200", nullptr, false, true, A::Yes, true,
     O::UpToDate, true, false, false, 0, {"Other/UpdProg=0"}},
    {"fetch failed", nullptr, "010285", "ERR2_12007", nullptr, true, true, A::Yes, true,
     O::FetchFailed, true, false, false, 0, {}},
    {"html page", nullptr, "010285", "<html><body>moved</body></html>", nullptr, true, true,
     A::Yes, true, O::NotAVersion, true, false, false, 0, {}},
    {"short reply 2", nullptr, "010285", "2", nullptr, true, true, A::Yes, true,
     O::NotAVersion, true, false, false, 0, {}},
    {"status text 404", nullptr, "010285", "404", nullptr, true, true, A::Yes, true,
     O::NotAVersion, true, false, false, 0, {}},
    {"empty reply", nullptr, "010285", "", nullptr, true, true, A::Yes, true,
     O::NotAVersion, true, false, false, 0, {}},
    {"signed number", nullptr, "010285", "+10300", nullptr, true, true, A::Yes, true,
     O::NotAVersion, true, false, false, 0, {}},
    {"newer, declined", nullptr, "010285", "010300", nullptr, true, true, A::No, true,
     O::Declined, true, true, false, 0, {}},
    {"newer, cancelled", nullptr, "010285", "010300", "0", true, true, A::Cancel, true,
     O::Declined, true, true, false, 0, {}},
    {"newer, accepted with updater", nullptr, "010285", "010300", nullptr, true, true, A::Yes,
     true, O::Accepted, true, true, true, 1, {"Other/Version=010300", "Other/UpdProg=1"}},
    {"accepted without updater", nullptr, "010285", "010300", nullptr, false, true, A::Yes,
     true, O::Accepted, true, true, true, 0, {"Other/Version=010300"}},
    {"accepted, page did not open", nullptr, "010285", "010300", nullptr, true, true, A::Yes,
     false, O::Accepted, true, true, true, 1, {"Other/Version=010300"}},
    {"pending, updater restarted", nullptr, "010285", "010300", "1", true, true, A::Yes, true,
     O::UpdaterRestarted, true, false, false, 1, {}},
    {"pending, no updater: ask again", nullptr, "010285", "010300", "1", false, true, A::No,
     true, O::Declined, true, true, false, 0, {}},
    {"pending, updater will not start: ask again", nullptr, "010285", "010300", "1", true,
     false, A::No, true, O::Declined, true, true, false, 1, {}},
    {"pending, up to date now", nullptr, "010300", "010300", "1", true, true, A::Yes, true,
     O::UpToDate, true, false, false, 0, {"Other/UpdProg=0"}},
    {"watcher without main version", nullptr, "", "010300", nullptr, true, true, A::Yes, true,
     O::NoRunningVersion, false, false, false, 0, {}},
    {"watcher with odd main version", nullptr, "1.2.85", "010300", nullptr, true, true, A::Yes,
     true, O::NoRunningVersion, false, false, false, 0, {}},
};

// Each test loads language table 0 first; the offer text and its title "Upgrade available" come
// from that table.
class UpdateCheck : public ::testing::Test {
 protected:
  void SetUp() override { LoadLanguage(texts, 0); }
  LanguageTable texts;
};

// Each row gets a fresh FakePorts, so no setting or record carries over. SCOPED_TRACE names the
// failing row.
TEST_F(UpdateCheck, CaseTable) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    FakePorts w;
    if (c.checkVer) w.settings["Settings/CheckVer"] = c.checkVer;
    if (c.updProg) w.settings["Other/UpdProg"] = c.updProg;
    w.reply = c.reply;
    w.updaterExists = c.updaterExists;
    w.updaterStarts = c.updaterStarts;
    w.answer = c.answer;
    w.pageOpens = c.pageOpens;
    const UpdateCheckParams p = Params(c.running);

    EXPECT_EQ(RunUpdateCheck(texts, p, w), c.outcome);
    EXPECT_EQ(w.fetched.size(), c.fetch ? 1u : 0u);
    if (c.fetch) { EXPECT_EQ(w.fetched[0], p.VersionFileUrl); }
    EXPECT_EQ(w.asked.size(), c.ask ? 1u : 0u);
    if (c.ask) { EXPECT_EQ(w.asked[0].second, "Upgrade available"); }
    EXPECT_EQ(w.opened.size(), c.openPage ? 1u : 0u);
    if (c.openPage) { EXPECT_EQ(w.opened[0], p.DownloadUrl); }
    EXPECT_EQ(w.updaterStarted, c.updaterStarts_);
    EXPECT_EQ(w.writes, c.writes);
  }
}

// Expected order: open the page, write Version, write UpdProg, then start the updater.
TEST_F(UpdateCheck, AcceptOpensPageBeforeWritingAndStartsUpdaterLast) {
  // The order matters to a user who closes the program from the browser: the
  // page comes first, the pending mark only with the updater there.
  struct Ordered : FakePorts {
    std::vector<std::string> order;
    // Each override records the step and then delegates, so the base fake's records and return
    // values still hold.
    void SaveSetting(std::string_view s, std::string_view k, std::string_view v) override {
      order.push_back("write " + std::string(k));
      FakePorts::SaveSetting(s, k, v);
    }
    bool OpenPage(std::string_view url) override {
      order.push_back("open");
      return FakePorts::OpenPage(url);
    }
    bool StartUpdater() override {
      order.push_back("start");
      return FakePorts::StartUpdater();
    }
  } w;
  w.reply = "010300";
  w.answer = OfferAnswer::Yes;
  w.updaterExists = true;
  RunUpdateCheck(texts, Params(), w);
  EXPECT_EQ(w.order, (std::vector<std::string>{"open", "write Version", "write UpdProg", "start"}));
}

// The offer uses CRLF line ends and shows both versions in display form. RunUpdateCheck passes the
// same text to AskUser even when the reply carries a trailing CRLF.
TEST_F(UpdateCheck, OfferLinesAreExact) {
  UpdateCheckParams p = Params();
  const std::string expected =
      "Tablesage 1.3.0 is now available!\r\n"
      "\r\n"
      "(This is version 1.2.85)\r\n"
      "\r\n"
      "Would you like to visit the download area?\r\n"
      "\r\n"
      "(NOTE: If you are running a popup blocker, the web site may not launch.\r\n"
      "You may also manually go to http://site/download/TablesageSetup.exe?dltype=u)";
  EXPECT_EQ(ComposeUpdateOffer(texts, p, "010300"), expected);

  FakePorts w;
  w.reply = "010300\r\n";
  RunUpdateCheck(texts, p, w);
  ASSERT_EQ(w.asked.size(), 1u);
  EXPECT_EQ(w.asked[0].first, expected);
}

}  // namespace
}  // namespace ts
