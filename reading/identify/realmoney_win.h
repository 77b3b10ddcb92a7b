#pragma once
// The real-money test's environment on Windows: the probe device context of
// the table window, the Pacific client's registry names and its login
// window's edit controls. The program owns one (it holds the probe device
// context) and passes it to IsRealMoneyTable.
#include <windows.h>

#include "platform/handles_win.h"
#include "reading/core/pixels_win.h"
#include "reading/identify/realmoney.h"

namespace ts {

class Win32RealMoneyEnv : public RealMoneyEnv {
 public:
  explicit Win32RealMoneyEnv(bool watcher = false) : watcher_(watcher) {}
  ~Win32RealMoneyEnv() override;
  Win32RealMoneyEnv(const Win32RealMoneyEnv&) = delete;
  Win32RealMoneyEnv& operator=(const Win32RealMoneyEnv&) = delete;

  const PixelSource* ProbeSurface(WindowHandle w) override;
  std::string PacificLoginValue(const std::string& valueName) override;
  std::vector<std::string> PacificLoginEditTexts() override;
  bool ForWatcher() const override { return watcher_; }

  HWND ProbeWindow() const { return probeDC_.Window(); }
  HDC ProbeDC() const { return probeDC_.Get(); }

 private:
  void ReleaseProbe();
  bool watcher_;
  WindowDC probeDC_;
  DcPixelSource source_;
};


}  // namespace ts
