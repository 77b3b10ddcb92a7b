/*
 * Shows a white "installation complete" window laid out in twips. Open stores the settings app
 * name, the folder and the close callback, then creates the form and sizes it so that its client
 * area is 4665 x 5550 twips. It centres the form, then adds the images, labels, the Close button
 * and the checkbox. It also starts a 500 ms timer that closes the window once die.now appears in
 * the folder. Every unload stops the timer and calls onClosed_, and the destructor clears
 * onClosed_ first so that teardown never calls back into the owner.
 */
#include "watcher/start_info_win.h"

#include "platform/settings.h"
#include "services/files_win.h"
#include "watcher/watcher_resources.h"

namespace ts {
namespace {

constexpr Color kWhite = 0xFFFFFF;
// Layout size in twips, turned into pixels in Open; at 15 twips per pixel this gives 311 x 370.
constexpr int kClientWidthTwips = 4665;
constexpr int kClientHeightTwips = 5550;

// All text uses MS Sans Serif on white, the form's own back colour.
LabelArgs Text(double left, double top, double width, double height, const std::string& caption, float size,
               bool bold = false) {
  LabelArgs a;
  a.left = left, a.top = top, a.width = width, a.height = height;
  a.caption = caption;
  a.font.name = "MS Sans Serif";
  a.font.size = size;
  a.font.bold = bold;
  a.backColor = kWhite;
  return a;
}

}  // namespace

StartInfoForm::~StartInfoForm() {
  onClosed_ = nullptr;  // the owner is going: nothing to tell
  QuitTimer.SetEnabled(false);
  if (form.Created()) form.Unload();
}

void StartInfoForm::Open(HICON icon, const std::string& settingsApp, const std::wstring& appFolder,
                         std::function<void()> onClosed) {
  settingsApp_ = settingsApp;
  appFolder_ = appFolder;
  onClosed_ = std::move(onClosed);

  FormArgs fa;
  fa.title = "Tablesage Installation Complete";
  fa.border = BorderStyle::kFixedSingle;
  fa.scale = ScaleMode::kTwips;
  fa.backColor = kWhite;
  fa.minButton = false;
  fa.width = kClientWidthTwips / TwipsPerPixelX();
  fa.height = kClientHeightTwips / TwipsPerPixelY();
  form.Create(fa);
  // The client area is what the layout needs: grow the frame around it.
  const int w = fa.width + (fa.width - form.ClientWidthPx());
  // Example: with 370 px asked for and a client of 347 px, the frame is made 393 px high.
  const int h = fa.height + (fa.height - form.ClientHeightPx());
  // Centred on the primary screen.
  form.Move((GetSystemMetrics(SM_CXSCREEN) - w) / 2, (GetSystemMetrics(SM_CYSCREEN) - h) / 2, w, h);
  if (icon) {
    SendMessageW(form.Hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(form.Hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  }

  ImageArgs mascot;
  // A negative left places the bitmap slightly past the client's left edge.
  mascot.left = -90, mascot.top = 90;
  mascot.picture = Picture::FromResource(kMascotBitmapId);
  MascotImage.Create(form, mascot);
  HeadlineLabel.Create(form, Text(1350, 90, 3225, 615, "Congratulations!", 18, true));
  InstalledLabel.Create(form, Text(1530, 630, 3045, 1725,
                                   "You have successfully installed Tablesage. Now just open your favorite poker room "
                                   "and start playing --",
                                   12));
  AutoAttachLabel.Create(form,
                         Text(90, 2070, 4425, 885, "Tablesage will automatically attach itself to your game!", 12));
  ImageArgs tray;
  tray.left = 1020, tray.top = 2940;
  tray.picture = Picture::FromResource(kTrayShotBitmapId);
  TrayShotImage.Create(form, tray);
  LabelArgs hint = Text(1050, 3120, 1425, 825, "Right-click the system tray icon for more options.", 8);
  hint.foreColor = kWhite;
  hint.transparent = true;  // the screenshot shows through
  TrayHintLabel.Create(form, hint);

  CommandButtonArgs close;
  close.left = 1530, close.top = 4530, close.width = 1485, close.height = 555;
  close.caption = "Close";
  CloseButton.Create(form, close);
  CloseButton.onClick = [this] { CloseButton_Click(); };

  CheckBoxArgs dont;
  dont.left = 90, dont.top = 5160, dont.width = 2355, dont.height = 315;
  dont.caption = "Don't show this again";
  dont.backColor = kWhite;
  chkDontShow.Create(form, dont);
  // Written at every click, not when the window closes.
  chkDontShow.onClick = [this] {
    // The checkbox's value is stored as decimal text under Settings/NoShowStartInfo.
    SaveSetting(settingsApp_, "Settings", "NoShowStartInfo", std::to_string(chkDontShow.Value()));
  };

  form.onUnload = [this] {
    QuitTimer.SetEnabled(false);
    if (onClosed_) {
      // A copy is called so that the callback stays alive even if the call clears or replaces
      // onClosed_.
      auto closed = onClosed_;
      closed();
    }
  };
  QuitTimer.SetInterval(500);
  QuitTimer.onTimer = [this] {
    // appFolder_ is joined directly to the file name, so it must end with a path separator.
    if (FileExists(appFolder_ + L"die.now")) CloseButton_Click();
  };
  QuitTimer.SetEnabled(true);
  form.Show();
}

void StartInfoForm::CloseButton_Click() {
  // The Created check makes a second close do nothing; Unload runs onUnload, which stops the timer
  // and reports the close.
  if (form.Created()) form.Unload();
}

}  // namespace ts
