#pragma once
// The URL mode's window: loaded, never shown, it fetches the address named
// on the command line and ends the program.
#include "overlay/startup.h"
#include "platform/forms_win.h"

namespace ts {

class CallUrlWindow {
 public:
  // The address is the start-up values' command word.
  explicit CallUrlWindow(const StartupValues& startup) : startup_(startup) {}
  void Load();
  void FetchTimer_Timer();
  void CloseButton_Click();

 private:
  const StartupValues& startup_;
  Form form_;
  CommandButton closeButton_;
  Timer fetchTimer_;
  bool ticked_ = false;
};

}  // namespace ts
