#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace ts {

// Message box buttons and icons, combined with |, as the old runtime numbered them.
enum MsgBoxStyle : int {
  kOkOnly = 0,
  kOkCancel = 1,
  kAbortRetryIgnore = 2,
  kYesNoCancel = 3,
  kYesNo = 4,
  kRetryCancel = 5,
  kCritical = 16,
  kQuestion = 32,
  kExclamation = 48,
  kInformation = 64,
};

// The button the user chose.
enum MsgBoxResult : int {
  kOk = 1,
  kCancel = 2,
  kAbort = 3,
  kRetry = 4,
  kIgnore = 5,
  kYes = 6,
  kNo = 7,
};

// The caption of message boxes and input boxes that bring no title of their
// own: each program sets its own once at start-up ("Tablesage", ...).
void SetAppTitle(std::string_view title);
const std::string& AppTitle();

// Modal message box; owner is the owning window's handle (HWND) or null.
// An empty title gives AppTitle().
int MsgBox(std::string_view prompt, int style = kOkOnly, std::string_view title = {},
           void* owner = nullptr);

// Modal input box with a prompt and a default answer, preselected. OK gives
// the text (possibly ""), Cancel or closing gives "".
std::string InputBox(std::string_view prompt, std::string_view title = {},
                     std::string_view defaultText = {}, void* owner = nullptr);

// Test hook: while set, every message box and input box goes to it instead of
// the screen, so a test answers them without a person.
struct DialogRequest {
  enum Kind { kMessage, kInput } kind = kMessage;
  std::string prompt;
  std::string title;        // after the AppTitle() default is applied
  int style = 0;            // message boxes
  std::string defaultText;  // input boxes
};
struct DialogReply {
  int button = kCancel;  // message box: the MsgBoxResult; input box: kOk or kCancel
  std::string text;      // input box answer (used when button is kOk)
};
using DialogHook = std::function<DialogReply(const DialogRequest&)>;
void SetDialogHook(DialogHook hook);  // an empty hook restores the real dialogs

// Sets a hook for one scope and restores the previous one.
class ScopedDialogHook {
 public:
  explicit ScopedDialogHook(DialogHook hook);
  ~ScopedDialogHook();
  ScopedDialogHook(const ScopedDialogHook&) = delete;
  ScopedDialogHook& operator=(const ScopedDialogHook&) = delete;

 private:
  DialogHook previous_;
};

namespace detail {
// The real dialogs; on Windows in dialogs_win.cpp. The native build has no
// screen: a message box answers Cancel (OK for an OK-only box), an input box "".
int ShowSystemMessageBox(const DialogRequest& request, void* owner);
DialogReply ShowSystemInputBox(const DialogRequest& request, void* owner);
}  // namespace detail

}  // namespace ts
