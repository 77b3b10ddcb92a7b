#pragma once
// The attach window: dragged over a table, it offers the table found under
// its corners to the overlay.
#include <windows.h>

#include <array>
#include <string>

#include "platform/forms_win.h"

namespace ts {

struct OverlayProgram;

// The attach window.
class AttachWindow {
 public:
  explicit AttachWindow(OverlayProgram& app) : app_(app) {}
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
  OverlayProgram& app_;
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
