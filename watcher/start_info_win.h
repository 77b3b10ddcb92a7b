#pragma once
// The watcher's welcome window. While it is open the watcher neither scans
// nor opens its menu; closing it in any way starts them.
#include <windows.h>

#include <functional>
#include <string>

#include "platform/forms_win.h"

namespace ts {

class StartInfoForm {
 public:
  StartInfoForm() = default;
  StartInfoForm(const StartInfoForm&) = delete;
  StartInfoForm& operator=(const StartInfoForm&) = delete;
  ~StartInfoForm();

  // Loads and shows the window (not modal) centred on the screen, with the
  // icon; settingsApp is where "NoShowStartInfo" is written; the quit file
  // is appFolder + "die.now". onClosed runs when the window unloads.
  void Open(HICON icon, const std::string& settingsApp, const std::wstring& appFolder,
            std::function<void()> onClosed);
  bool IsOpen() const { return form.Created(); }
  // "Close": unloads the window.
  void CloseButton_Click();

  Form form;
  Image MascotImage;
  Label HeadlineLabel, InstalledLabel, AutoAttachLabel;
  Image TrayShotImage;  // a screenshot of the tray, TrayHintLabel over it
  Label TrayHintLabel;
  CommandButton CloseButton;
  CheckBox chkDontShow;
  Timer QuitTimer;

 private:
  std::string settingsApp_;
  std::wstring appFolder_;
  std::function<void()> onClosed_;
};

}  // namespace ts
