#pragma once
// The URL mode's window: loaded, never shown, it fetches the address named
// on the command line and ends the program.
#include "platform/forms_win.h"

namespace ts {

struct OverlayProgram;

class CallUrlWindow {
 public:
  explicit CallUrlWindow(OverlayProgram& app) : app_(app) {}
  void Load();
  void FetchTimer_Timer();
  void CloseButton_Click();

 private:
  OverlayProgram& app_;
  Form form_;
  CommandButton closeButton_;
  Timer fetchTimer_;
  bool ticked_ = false;
};

}  // namespace ts
