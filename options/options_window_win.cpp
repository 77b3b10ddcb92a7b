#include "options/options_window_win.h"

#include <windows.h>

#include "options/shortcuts_win.h"
#include "platform/app_win.h"
#include "platform/settings.h"
#include "platform/text1252_win.h"

namespace ts::options {
namespace {

constexpr char kSection[] = "Settings";
constexpr char kCheckVer[] = "CheckVer";
constexpr char kNoShowStartInfo[] = "NoShowStartInfo";
constexpr char kShortcutName[] = "Tablesage Auto Attacher";
constexpr wchar_t kQuitFile[] = L"die.now";
constexpr int16_t kNormalWindow = 1;
constexpr Color kWhite = 0xFFFFFF;

// Client area in twips: the check boxes with a margin of 180 on both sides,
// Exit below them at the right.
constexpr int kClientWidth = 180 + 4395 + 180;
constexpr int kExitWidth = 1365, kExitHeight = 405;
constexpr int kExitLeft = 180 + 4395 - kExitWidth;
constexpr int kExitTop = 780 + 345 + 120;
constexpr int kClientHeight = kExitTop + kExitHeight + 180;

}  // namespace

void OptionsWindow::Create() {
  if (form.Created()) return;
  form.onLoad = [this] { Form_Load(); };
  form.onUnload = [this] { Form_Unload(); };
  FormArgs args;
  args.title = "Tablesage Options";
  args.border = BorderStyle::kFixedSingle;
  args.left = args.top = CW_USEDEFAULT;  // placed by the system
  args.scale = ScaleMode::kTwips;
  args.backColor = kWhite;
  form.Create(args);
  // Outer size from the client area the controls need.
  const int frameWidth = form.Width() - form.ClientWidthPx();
  const int frameHeight = form.Height() - form.ClientHeightPx();
  form.Move(form.Left(), form.Top(), form.ToPxX(kClientWidth) + frameWidth,
            form.ToPxY(kClientHeight) + frameHeight);

  // Handlers first: a box runs its handler whenever its value changes, also
  // when Form_Load sets it.
  chkWatcherSplash.onClick = [this] { chkWatcherSplash_Click(); };
  chkWinStart.onClick = [this] { chkWinStart_Click(); };
  chkCheckVer.onClick = [this] { chkCheckVer_Click(); };
  cmdExit.onClick = [this] { cmdExit_Click(); };
  CreateBox(chkWatcherSplash, "Show startup splash page for auto attacher", 120, 3585);
  CreateBox(chkWinStart, "Run Tablesage auto attacher when Windows starts", 450, 4395);
  CreateBox(chkCheckVer, "Automatically check for new version", 780, 4395);
  CommandButtonArgs exit;
  exit.left = kExitLeft;
  exit.top = kExitTop;
  exit.width = kExitWidth;
  exit.height = kExitHeight;
  exit.caption = "Exit";
  cmdExit.Create(form, exit);

  QuitTimer.onTimer = [this] { QuitTimer_Timer(); };
  QuitTimer.SetInterval(1000);
  QuitTimer.SetEnabled(true);
}

void OptionsWindow::CreateBox(CheckBox& box, const std::string& caption, int top, int width) {
  CheckBoxArgs a;
  a.left = 180;
  a.top = top;
  a.width = width;
  a.height = 345;
  a.caption = caption;
  a.backColor = kWhite;
  box.Create(form, a);
}

void OptionsWindow::Show() {
  Create();
  form.Show();
}

bool OptionsWindow::ShortcutExists() const {
  return FileExists(state_.StartupFolder + state_.LinkFileName);
}

void OptionsWindow::Form_Load() {
  if (state_.StartupFolder.empty()) {
    // Where the Startup folder is unknown nothing can be shown or switched.
    chkWinStart.SetEnabled(false);
  } else if (ShortcutExists()) {
    chkWinStart.SetValue(1);
  }
  if (GetSettingNumber(state_.SettingsApp, kSection, kNoShowStartInfo) == 0)
    chkWatcherSplash.SetValue(1);
  if (GetSetting(state_.SettingsApp, kSection, kCheckVer) != "N") chkCheckVer.SetValue(1);
}

void OptionsWindow::Form_Unload() { QuitTimer.SetEnabled(false); }

void OptionsWindow::chkCheckVer_Click() {
  SaveSetting(state_.SettingsApp, kSection, kCheckVer, chkCheckVer.Value() == 1 ? "Y" : "N");
}

void OptionsWindow::chkWatcherSplash_Click() {
  SaveSetting(state_.SettingsApp, kSection, kNoShowStartInfo,
              chkWatcherSplash.Value() == 1 ? "0" : "1");
}

void OptionsWindow::chkWinStart_Click() {
  if (state_.StartupFolder.empty()) return;
  const bool exists = ShortcutExists();
  const bool ticked = chkWinStart.Value() == 1;
  if (ticked && !exists) {
    CreateShortcut(kFolderStartUp, kShortcutName, state_.WatcherExePath, "", state_.WatcherExePath,
                   state_.ProgramFolder, "", kNormalWindow);
  } else if (!ticked && exists) {
    DeleteFileW((state_.StartupFolder + state_.LinkFileName).c_str());
  } else {
    return;
  }
  // A create or delete that failed must not leave the box promising a start
  // with Windows that will not happen (or denying one that will). Setting it
  // back runs this handler again, which then finds nothing to do.
  const int really = ShortcutExists() ? 1 : 0;
  if (chkWinStart.Value() != really) chkWinStart.SetValue(really);
}

void OptionsWindow::cmdExit_Click() {
  form.Unload();
  EndProgram(0);
}

void OptionsWindow::QuitTimer_Timer() {
  if (!FileExists(state_.ProgramFolder + kQuitFile)) return;
  form.Unload();
  EndProgram(0);
}

}  // namespace ts::options
