#pragma once
// The attach window: dragged over a table, it offers the table found under
// its corners to the overlay.
#include <windows.h>

#include <array>
#include <functional>
#include <string>

#include "overlay/startup.h"
#include "platform/forms_win.h"
#include "reading/identify/identify_win.h"
#include "reading/reading_context.h"

namespace ts {

// It reads the start-up values' close glyph, and identifies what lies under
// its corners with the program's reading context and identification
// environment; what the user does it tells through its events.
class AttachWindow {
 public:
  AttachWindow(const StartupValues& startup, ReadingContext& reading, Win32IdentifyEnv& identify)
      : startup_(startup), reading_(reading), identify_(identify) {}
  // The Attach button, after the window hid: the table found under the
  // window (null when none was).
  std::function<void(HWND table)> onAttach;
  // The help link.
  std::function<void()> onHelp;
  // The window unloaded (its exit link).
  std::function<void()> onUnload;

  void Load();
  Form& Window() { return form_; }
  void FormActivate();
  void CheckUnder();  // tmrCheckUnder_Timer
  void DragForm();
  void ShowAttachButton();
  void imgAttach_Click();
  void lblExit_Click();
  HWND FoundWindow() const { return foundWindow_; }
  Image& AttachButton() { return imgAttach_; }
  Label& Prompt() { return lblDropForm_; }
  Label& Version() { return lblVer_; }
  Timer& CheckTimer() { return tmrCheckUnder_; }
  const Picture& AttachPicture(int i) const { return attachSrc_[static_cast<size_t>(i)]; }

 private:
  void CreateControls();
  void WireEvents();

  const StartupValues& startup_;
  ReadingContext& reading_;
  Win32IdentifyEnv& identify_;
  Form form_;
  Image imgBakPic_, imgAttach_;
  Label lblExit_, lblHelp_, lblVer_, lblDropForm_;
  std::array<Picture, 2> attachSrc_;
  Timer tmrCheckUnder_;
  HWND foundWindow_ = nullptr;
};

// The text of the version label: "ver: " major "." minor "." revision.
std::string VersionLabelText();

// The attach window's table description: the quoted name, the room and the
// game, "&" doubled.
std::string TableDescription(const std::string& tableName, const std::string& roomName);

}  // namespace ts
