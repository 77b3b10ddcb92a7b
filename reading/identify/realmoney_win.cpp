#include "reading/identify/realmoney_win.h"

#include "platform/handles_win.h"
#include "platform/text1252_win.h"
#include "platform/window_handle_win.h"
#include "services/registry_win.h"

namespace ts {
namespace {

// The text of another program's control, asked by message with a time-out
// so that a hung client cannot freeze the caller.
std::string ControlText(HWND w) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(w, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 500, &length) || length == 0) return "";
  std::wstring buffer(static_cast<size_t>(length) + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(w, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
                           SMTO_ABORTIFHUNG, 500, &copied))
    return "";
  buffer.resize(copied < buffer.size() ? static_cast<size_t>(copied) : buffer.size() - 1);
  return Narrow1252(buffer);
}

bool HasClass(HWND w, const wchar_t* name) {
  wchar_t cls[64] = {};
  return GetClassNameW(w, cls, 64) > 0 && lstrcmpW(cls, name) == 0;
}

}  // namespace

Win32RealMoneyEnv::~Win32RealMoneyEnv() { ReleaseProbe(); }

void Win32RealMoneyEnv::ReleaseProbe() {
  source_.SetDC(nullptr);
  probeDC_.Reset();
}

const PixelSource* Win32RealMoneyEnv::ProbeSurface(WindowHandle w) {
  HWND window = ToHwnd(w);
  if (window == nullptr || !IsWindow(window)) return nullptr;
  if (window != probeDC_.Window() || !probeDC_) {
    // One device context at a time: the one of the window probed before is
    // given back before the new one is taken.
    ReleaseProbe();
    probeDC_ = WindowDC(window);
    if (!probeDC_) return nullptr;
    source_.SetDC(probeDC_.Get());
  }
  return &source_;
}

std::string Win32RealMoneyEnv::PacificLoginValue(const std::string& valueName) {
  return RegQueryKeyValue(HKEY_CURRENT_USER, "software\\pacificpoker\\poker\\init", valueName).AsText();
}

std::vector<std::string> Win32RealMoneyEnv::PacificLoginEditTexts() {
  std::vector<HWND> logins;
  ForEachWindow([&](HWND w) {
    if (HasClass(w, L"888pokerClassName")) logins.push_back(w);
  });
  std::vector<std::string> texts;
  for (HWND login : logins) {
    ForEachChildWindow(login, [&](HWND w) {
      if (HasClass(w, L"Edit")) texts.push_back(ControlText(w));
    });
  }
  return texts;
}

}  // namespace ts
