// The Ongame control walk on a control tree of this process: two outer
// panes, visible and hidden inner panes, labels hidden or disabled.
#include "reading/amounts/amount_controls_win.h"
#include "platform/handles_win.h"
#include "platform/window_handle_win.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace ts {
namespace {


// Registers the pane class used for the tree and a table class, then makes a visible top-level
// table window held by UniqueWindow. RegisterClassA's result is ignored, so a repeat registration
// in a later test's SetUp does not stop it.
class ControlTree : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "AfxWnd70u";
    RegisterClassA(&wc);
    wc.lpszClassName = "TsAmountTable";
    RegisterClassA(&wc);
    tableWindow_.Reset(CreateWindowExA(0, "TsAmountTable", "table", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 50, 800,
                                       600, nullptr, nullptr, wc.hInstance, nullptr));
    table_ = tableWindow_.Get();
    ASSERT_NE(table_, nullptr);
  }
  // A child pane at the parent's origin. A non-empty title, or a style without WS_VISIBLE, makes
  // the walk pass it over, as the test below shows.
  HWND Pane(HWND parent, const char* title = "", DWORD style = WS_VISIBLE) {
    return CreateWindowExA(0, "AfxWnd70u", title, WS_CHILD | style, 0, 0, 400, 300, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
  }
  // A Static label on row 10 at x in its parent. The x values set how far apart the reported Left
  // values lie.
  HWND Label(HWND parent, const char* text, int x, DWORD style = WS_VISIBLE) {
    return CreateWindowExA(0, "Static", text, WS_CHILD | style, x, 10, 100, 16, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
  }
  UniqueWindow tableWindow_;
  HWND table_ = nullptr;
};

// Only the visible, enabled label of the visible inner pane of the first outer pane, and the label
// of the second outer pane, come back, in tree order. The hidden and disabled labels, the hidden
// pane's label and the titled pane are all dropped.
TEST_F(ControlTree, WalkReadsEnabledVisibleLabelsOfVisibleInnerPanes) {
  HWND outer1 = Pane(table_);
  HWND inner1 = Pane(outer1);
  Label(inner1, "Pot: 3.00", 40);
  Label(inner1, "Call 0.50", 200, 0);                   // hidden
  Label(inner1, "Summa: 1.00", 45, WS_VISIBLE | WS_DISABLED);  // disabled
  HWND hiddenInner = Pane(outer1, "", 0);
  Label(hiddenInner, "Pot: 9.00", 40);
  Pane(table_, "titled");  // an outer pane with a title is not walked
  HWND outer2 = Pane(table_);
  HWND inner2 = Pane(outer2);
  Label(inner2, "Cost: 2.00", 50);

  Win32AmountControlsEnv env;
  std::vector<ControlLabel> labels = env.WalkAmountControls(ToWindowHandle(table_));
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].Title, "Pot: 3.00");
  EXPECT_EQ(labels[1].Title, "Cost: 2.00");
  RECT r{};
  GetWindowRect(table_, &r);
  // Both inner panes sit at the same screen origin, so labels at x 40 and 50 differ by 10.
  EXPECT_EQ(labels[0].Left - labels[1].Left, -10);  // screen pixels
  EXPECT_GE(labels[0].Left, r.left);

  AmountTable table;
  table.RoomId = 7;
  table.TableWindow = ToWindowHandle(table_);
  PotReadState state;
  AmountFlags flags;
  // Room 7 reads the walked labels by key: POT takes "Pot: 3.00", and CALL takes "Cost: 2.00",
  // since the hidden "Call 0.50" is never walked.
  EXPECT_EQ(ReadAmountFromControls("POT", 0, table, state, flags, env), 3 * kMoneyScale);
  EXPECT_EQ(ReadAmountFromControls("CALL", 0, table, state, flags, env), 2 * kMoneyScale);
}

}  // namespace
}  // namespace ts
