/*
 * Keeps the application title and the optional dialog hook in function-local statics. MsgBox and
 * InputBox build a DialogRequest with the title defaulted, send it to the hook when one is set,
 * and otherwise send it to the system dialogs. ScopedDialogHook swaps the hook in and restores the
 * one it replaced, so nested scopes unwind in reverse order. InputBox hands back text only for
 * kOk.
 */
#include "platform/dialogs.h"

#include <utility>

namespace ts {
namespace {
std::string& TitleStore() {
  static std::string title;
  return title;
}
DialogHook& HookStore() {
  static DialogHook hook;
  return hook;
}
}  // namespace

void SetAppTitle(std::string_view title) { TitleStore() = std::string(title); }
const std::string& AppTitle() { return TitleStore(); }

void SetDialogHook(DialogHook hook) { HookStore() = std::move(hook); }

// The old hook is moved out before the new one is stored.
ScopedDialogHook::ScopedDialogHook(DialogHook hook) : previous_(std::move(HookStore())) {
  HookStore() = std::move(hook);
}
ScopedDialogHook::~ScopedDialogHook() { HookStore() = std::move(previous_); }

int MsgBox(std::string_view prompt, int style, std::string_view title, void* owner) {
  DialogRequest req;
  req.kind = DialogRequest::kMessage;
  req.prompt = std::string(prompt);
  req.title = title.empty() ? AppTitle() : std::string(title);
  req.style = style;
  // The hook's reply text is ignored for message boxes.
  if (HookStore()) return HookStore()(req).button;
  return detail::ShowSystemMessageBox(req, owner);
}

std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText,
                     void* owner) {
  DialogRequest req;
  req.kind = DialogRequest::kInput;
  req.prompt = std::string(prompt);
  req.title = title.empty() ? AppTitle() : std::string(title);
  req.defaultText = std::string(defaultText);
  DialogReply reply = HookStore() ? HookStore()(req) : detail::ShowSystemInputBox(req, owner);
  return reply.button == kOk ? reply.text : std::string();
}

#ifndef _WIN32
namespace detail {
// Masking with 7 keeps the button set and drops the icon bits: kYesNo | kQuestion is 36, and 36 &
// 7 = 4 gives kNo.
int ShowSystemMessageBox(const DialogRequest& request, void*) {
  switch (request.style & 7) {
    case kOkOnly: return kOk;
    case kYesNo: return kNo;
    case kAbortRetryIgnore: return kAbort;
    default: return kCancel;
  }
}
DialogReply ShowSystemInputBox(const DialogRequest&, void*) { return {kCancel, {}}; }
}  // namespace detail
#endif

}  // namespace ts
