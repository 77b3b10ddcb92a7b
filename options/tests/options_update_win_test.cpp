// The version-check option read back by its reader: services' CheckForUpdate
// set up as the main program sets it up, against the fixture web server.
#include <windows.h>

#include <gtest/gtest.h>

#include "features/update_win.h"
#include "features/web_addresses.h"
#include "options/options_start_win.h"
#include "options_test_support_win.h"
#include "platform/text1252_win.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "web_win_fixture.h"

namespace ts::options {
namespace {

// An application name of its own keeps the real program's settings untouched.
constexpr char kApp[] = "TablesageOptionsUpdateTest";

TEST(OptionsReadBackWin, VersionCheckFollowsTheBox) {
  ASSERT_FALSE(webtest::Site().empty()) << "needs the fixture server: run it through ctest";
  // With CheckVer absent, the box's value of 1 checked below is the one the program uses by
  // default.
  DeleteSetting(kApp, "Settings", "CheckVer");
  test::TestFolder folder("update");
  ASSERT_TRUE(test::PlaceWatcher(folder.Path()));
  test::StartupLinkGuard link;

  OptionsProgram program;
  {
    // Every box Main raises is answered OK, so start-up runs without a user.
    ScopedDialogHook noBoxes([](const DialogRequest&) { return DialogReply{kOk, ""}; });
    ASSERT_TRUE(Main({kApp, Widen1252(folder.Path())}, program));
  }
  CheckBox& box = program.form.chkCheckVer;
  ASSERT_EQ(box.Value(), 1);

  // The site announces the version this program has: nothing to offer.
  UpdateCheckSetup check = MainProgramUpdateCheck(
      "Tablesage", BuildWebAddresses(webtest::Site() + "/reply/010285", ""), Widen1252(folder.Path()), {});
  // The check reads the test's settings application, which is where the box stores its value.
  check.SettingsApp = kApp;
  LanguageTable texts;
  LoadLanguage(texts, 0);
  std::vector<DialogRequest> asked;
  // Records every box the check raises and answers No; none is expected.
  ScopedDialogHook record([&](const DialogRequest& r) {
    asked.push_back(r);
    return DialogReply{kNo, ""};
  });

  SendMessageW(box.Hwnd(), BM_CLICK, 0, 0);
  ASSERT_EQ(box.Value(), 0);
  // With the box cleared, the check must stop before contacting the site: the server log stays
  // empty.
  EXPECT_EQ(CheckForUpdate(texts, check), UpdateCheckOutcome::SwitchedOff);
  EXPECT_TRUE(webtest::ServerLog().empty());

  SendMessageW(box.Hwnd(), BM_CLICK, 0, 0);
  ASSERT_EQ(box.Value(), 1);
  EXPECT_EQ(CheckForUpdate(texts, check), UpdateCheckOutcome::UpToDate);
  // With the box set again, exactly one request reaches the site.
  EXPECT_EQ(webtest::ServerLog().size(), 1u);
  EXPECT_TRUE(asked.empty());

  DeleteSetting(kApp, "Settings", "CheckVer");
  DeleteSetting(kApp, "Settings", "NoShowStartInfo");
  // UpdProg in "Other" is removed too, since the check itself may write it.
  DeleteSetting(kApp, "Other", "UpdProg");
}

}  // namespace
}  // namespace ts::options
