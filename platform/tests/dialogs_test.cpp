/*
 * Tests dialogs through a ScopedDialogHook, which gets each DialogRequest and whose DialogReply
 * becomes the result of MsgBox or InputBox, keeping boxes off the screen. Hooks nest, and the
 * innermost one answers. The settings test checks how a missing value differs from an empty one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/dialogs.h"
#include "platform/settings.h"

namespace ts {
namespace {

TEST(Dialogs, HookAnswersAndSeesTheRequest) {
  SetAppTitle("Tablesage");
  std::vector<DialogRequest> seen;
  ScopedDialogHook hook([&](const DialogRequest& r) {
    seen.push_back(r);
    if (r.kind == DialogRequest::kInput) return DialogReply{kOk, "9"};
    return DialogReply{kYes, {}};
  });
  EXPECT_EQ(MsgBox("Resize?", kYesNoCancel | kInformation), kYes);
  EXPECT_EQ(InputBox("Enter number of seats", "Enter number of seats", "10"), "9");
  // The hook's kYes answers even a kOkOnly box, so the result comes from the hook, not the style.
  EXPECT_EQ(MsgBox("Gone", kOkOnly, "Exit?"), kYes);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].kind, DialogRequest::kMessage);
  EXPECT_EQ(seen[0].title, "Tablesage");  // no caption of its own: the program's title
  EXPECT_EQ(seen[0].style, kYesNoCancel | kInformation);
  EXPECT_EQ(seen[1].kind, DialogRequest::kInput);
  EXPECT_EQ(seen[1].defaultText, "10");
  EXPECT_EQ(seen[2].title, "Exit?");
}

TEST(Dialogs, CancelledInputBoxGivesEmptyTextAndHooksNest) {
  ScopedDialogHook outer([](const DialogRequest&) { return DialogReply{kOk, "outer"}; });
  {
    ScopedDialogHook inner([](const DialogRequest&) { return DialogReply{kCancel, "typed"}; });
    // On kCancel the typed text is dropped and InputBox returns empty.
    EXPECT_EQ(InputBox("p"), "");
  }
  // Leaving the inner scope gives the outer hook back.
  EXPECT_EQ(InputBox("p"), "outer");
}

TEST(Settings, MissingGivesDefaultEmptyStaysEmpty) {
  EXPECT_EQ(GetSetting("TsTestApp", "Settings", "Speed", "1"), "1");
  SaveSetting("TsTestApp", "Settings", "Speed", "");
  // A saved empty string is found, so it wins over the default.
  EXPECT_EQ(GetSetting("TsTestApp", "Settings", "Speed", "1"), "");
  SaveSetting("TsTestApp", "Settings", "Speed", "2");
  EXPECT_EQ(GetSetting("TsTestApp", "Settings", "Speed", "1"), "2");
  EXPECT_EQ(GetSetting("TsTestApp", "Other", "Speed", "x"), "x");
  DeleteSetting("TsTestApp", "Settings", "Speed");
  // After the delete, the default comes back.
  EXPECT_EQ(GetSetting("TsTestApp", "Settings", "Speed", "1"), "1");
}

}  // namespace
}  // namespace ts
