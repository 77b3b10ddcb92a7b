// The overlay program in-process, as the in-process Windows tests build it:
// started with the screen's twips and an unreachable site, the end of the
// program turned into an exception the tests can catch and count, and
// everything it showed taken down again after each test.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "overlay/overlay_program_win.h"
#include "overlay/startup.h"
#include "platform/app_win.h"
#include "platform/dialogs.h"
#include "platform/forms_win.h"

namespace ts {

struct ProgramEnded : std::runtime_error {
  ProgramEnded() : std::runtime_error("program ended") {}
};

// The startup inputs of this screen: its twips per pixel.
inline StartupInputs ScreenStartupInputs() {
  StartupInputs in;
  in.TwipsPerPixelX = static_cast<int16_t>(TwipsPerPixelX());
  in.TwipsPerPixelY = static_cast<int16_t>(TwipsPerPixelY());
  return in;
}

class OverlayFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAppTitle("Tablesage");
    SetEndProgramHook([this](int) {
      ++ended_;
      throw ProgramEnded();
    });
    app_ = std::make_unique<OverlayProgram>();
    StartupInputs in = ScreenStartupInputs();
    in.SiteAddress = "http://127.0.0.1:9";
    app_->Startup = MakeStartupValues(in);
    app_->AttachSettleYields = 20;
    BeforeLoad();
    if (HasFatalFailure()) return;
    app_->OverlayWin.Load();
  }
  // A test's own settings for the program, before the overlay loads.
  virtual void BeforeLoad() {}

  void TearDown() override {
    if (!app_) return;
    app_->OverlayWin.SyncTimer().SetEnabled(false);
    app_->OverlayWin.WatchTimer().SetEnabled(false);
    try {
      if (app_->OverlayWin.Table().Window()) app_->OverlayWin.lblDetach_Click();
    } catch (const ProgramEnded&) {
    }
    for (Form* f : app_->Sats.All()) f->Hide();
    app_->OverlayWin.Window().Hide();
    app_->AttachWin.Window().Hide();
    app_.reset();
    SetEndProgramHook({});
  }

  // What the Attach button does: the table goes to the overlay, whose next
  // activation attaches.
  void Attach(HWND table) {
    app_->PendingTable = table;
    app_->OverlayWin.State().OverlayReady = 0;
    app_->OverlayWin.Window().Show();
  }

  std::unique_ptr<OverlayProgram> app_;
  int ended_ = 0;
};

}  // namespace ts
