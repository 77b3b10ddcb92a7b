#pragma once
// The overlay's side of the test hook (overlay/test_hook.h): a message-only
// window that answers queries and requests for paint probes, made only when
// TS_TEST_HOOK is set.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/table_model.h"
#include "overlay/test_hook.h"
#include "platform/handles_win.h"
#include "platform/window_win.h"

namespace ts {

class OverlayWindow;
struct Satellites;

// What the hook reads, all living as long as it: the table model, the
// overlay window, the satellites and the engine's refresh cycle.
struct TestHookParts {
  const TableModel& Model;
  OverlayWindow& Overlay;
  Satellites& Sats;
  const RefreshState& Refresh;
};

// What the hook answers for the program, in its key=value lines.
HookAnswer CollectHookAnswer(const TestHookParts& parts);

class TestHook : public WindowHandler {
 public:
  // Makes the window only when the environment variable is set.
  explicit TestHook(const TestHookParts& parts);
  TestHook(const TestHook&) = delete;
  TestHook& operator=(const TestHook&) = delete;
  bool Active() const { return static_cast<bool>(window_); }

 private:
  // The answer to a request (kHookQueryText, kHookProbesText); none to
  // anything else.
  std::optional<HookAnswer> AnswerTo(std::string_view request);
  LRESULT OnWindowMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp) override;
  TestHookParts parts_;
  UniqueHandledWindow window_;
};

}  // namespace ts
