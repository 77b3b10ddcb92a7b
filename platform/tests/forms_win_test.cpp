// The form layer against real windows under Wine: event order, activation,
// windowless controls, the picture box canvas, the standard controls and
// their change events, timers, menus, tool tips and ending the program.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/app_win.h"
#include "platform/dialogs.h"
#include "platform/forms_win.h"
#include "platform/handles_win.h"
#include "platform/tests/event_wait.h"

namespace ts {
namespace {

// Pumps what is queued for a while, so posted input and painting arrive.
void Pump(int ms = 50) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    DoEvents();
    Sleep(1);
  }
}

// Pumps until `done` holds, for at most test::kEventWaitMs; whether it holds.
template <class Done>
bool PumpUntil(Done done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(test::kEventWaitMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    DoEvents();
    Sleep(1);
  }
  return true;
}

LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

struct EventLog {
  std::vector<std::string> events;
  void Wire(Form& f, const std::string& name) {
    f.onLoad = [this, name] { events.push_back(name + ".Load"); };
    f.onResize = [this, name] { events.push_back(name + ".Resize"); };
    f.onActivate = [this, name] { events.push_back(name + ".Activate"); };
    f.onUnload = [this, name] { events.push_back(name + ".Unload"); };
  }
  std::string Joined() const {
    std::string s;
    for (const auto& e : events) s += (s.empty() ? "" : " ") + e;
    return s;
  }
};

TEST(Forms, EventOrderAndActivation) {
  EventLog log;
  Form a, b;
  log.Wire(a, "A");
  log.Wire(b, "B");
  a.Create({.title = "TsFormA", .border = BorderStyle::kFixedSingle, .left = 10, .top = 10, .width = 200, .height = 150});
  b.Create({.title = "TsFormB", .border = BorderStyle::kFixedSingle, .left = 300, .top = 10, .width = 200, .height = 150});
  a.Show();
  Pump();
  EXPECT_EQ(log.Joined(), "A.Load A.Resize A.Activate");
  log.events.clear();

  b.Show();
  Pump();
  EXPECT_EQ(log.Joined(), "B.Load B.Resize B.Activate");
  log.events.clear();

  // Activation moving back from another of our forms fires.
  SetForegroundWindow(a.Hwnd());
  SetActiveWindow(a.Hwnd());
  Pump();
  EXPECT_EQ(log.Joined(), "A.Activate");
  log.events.clear();

  // Returning from a message box does not. (A helper that gave up looking
  // for the box would leave it open, and MsgBox waiting, for ever.)
  std::thread answer([] {
    const ULONGLONG until = GetTickCount64() + test::kEventWaitMs;
    do {
      if (HWND w = FindWindowW(nullptr, L"TsBoxOverA")) {
        Sleep(50);
        PostMessageW(w, WM_COMMAND, IDOK, 0);
        return;
      }
      Sleep(10);
    } while (GetTickCount64() < until);
  });
  MsgBox("x", kOkOnly, "TsBoxOverA", a.Hwnd());
  answer.join();
  Pump();
  EXPECT_EQ(log.Joined(), "");

  // Showing a visible active form again fires nothing. Hiding it hands the
  // activation to the next window, which is B unless another program's window
  // on the shared test desktop lies above it; showing A again takes it back.
  a.Show();
  EXPECT_EQ(log.Joined(), "");
  a.Hide();
  a.Show();
  Pump();
  const std::string afterHide = log.Joined();
  EXPECT_TRUE(afterHide == "B.Activate A.Activate" || afterHide == "A.Activate") << afterHide;
  log.events.clear();

  // A resize after the first show fires Resize.
  a.Move(10, 10, 220, 160);
  EXPECT_EQ(log.Joined(), "A.Resize");
  log.events.clear();

  // Closing the window unloads the form; unloading the last form ends the loop.
  SendMessageW(b.Hwnd(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(b.Created());
  a.Unload();
  EXPECT_EQ(log.Joined(), "B.Unload A.Unload");
  MSG m;
  EXPECT_TRUE(PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST(Forms, TwipsAndPixels) {
  EXPECT_EQ(TwipsPerPixelX(), 15);  // the test prefix runs at 96 DPI
  Form f;
  f.Create({.title = "TsTwips", .border = BorderStyle::kNone, .left = 0, .top = 0, .width = 100, .height = 50,
            .scale = ScaleMode::kTwips});
  f.MoveTwips(1500, 750, 3000, 1500);
  EXPECT_EQ(f.Left(), 100);
  EXPECT_EQ(f.Top(), 50);
  EXPECT_EQ(f.Width(), 200);
  EXPECT_EQ(f.WidthTwips(), 3000);
  Label l;
  l.Create(f, {.left = 150, .top = 300, .width = 600, .height = 225});
  EXPECT_EQ(l.RectPx().left, 10);
  EXPECT_EQ(l.RectPx().top, 20);
  EXPECT_EQ(l.RectPx().right, 50);
  EXPECT_EQ(l.RectPx().bottom, 35);
  EXPECT_EQ(l.Width(), 600);
  EXPECT_DOUBLE_EQ(f.ScaleWidth(), 3000);
}

// The small test form: a label, a picture box canvas, a check box, an option
// group and a scroll bar, each with its events.
class TestForm : public ::testing::Test {
 protected:
  void SetUp() override {
    form.Create({.title = "TsTestForm", .border = BorderStyle::kNone, .left = 100, .top = 100,
                 .width = 400, .height = 300, .scale = ScaleMode::kPixels, .backColor = RGB(200, 200, 200)});
    label.Create(form, {.left = 10, .top = 10, .width = 80, .height = 20, .caption = "R&D",
                        .foreColor = RGB(0, 0, 0), .backColor = RGB(255, 255, 0), .useMnemonic = false});
    pic.Create(form, {.left = 100, .top = 10, .width = 120, .height = 80, .backColor = RGB(255, 255, 255)});
    check.Create(form, {.left = 10, .top = 100, .width = 100, .height = 20, .caption = "Watch"});
    for (int i = 0; i < 3; ++i) {
      opts[i].Create(form, {.left = 10, .top = 130.0 + 25 * i, .width = 100, .height = 20,
                            .caption = "Option " + std::to_string(i)});
      group.Add(opts[i]);
    }
    scroll.Create(form, {.left = 10, .top = 220, .width = 200, .height = 18, .min = -10, .max = 10, .value = 0,
                         .smallChange = 1, .largeChange = 5});
    form.Show();
    Pump();
  }
  void TearDown() override { form.Unload(); MSG m; PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE); }

  Form form;
  Label label;
  PictureBox pic;
  CheckBox check;
  OptionButton opts[3];
  OptionGroup group;
  HScrollBar scroll;
};

TEST_F(TestForm, LabelIsWindowlessAndGetsTheMouse) {
  // The window at a point over the label is the form itself; over the
  // picture box it is the picture box.
  POINT overLabel{110 + 5, 110 + 5}, overPic{100 + 100 + 5, 100 + 10 + 5};
  EXPECT_EQ(WindowFromPoint(overLabel), form.Hwnd());
  EXPECT_EQ(WindowFromPoint(overPic), pic.Hwnd());

  std::vector<std::string> ev;
  label.onMouseDown = [&](const MouseEvent& e) { ev.push_back("down " + std::to_string(int(e.x)) + "," + std::to_string(int(e.y))); };
  label.onMouseUp = [&](const MouseEvent& e) { ev.push_back("up b" + std::to_string(e.button)); };
  label.onClick = [&] { ev.push_back("click"); };
  form.onClick = [&] { ev.push_back("form click"); };
  form.onMouseMove = [&](const MouseEvent& e) { ev.push_back("form move " + std::to_string(int(e.x))); };
  PostMessageW(form.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, At(15, 12));
  PostMessageW(form.Hwnd(), WM_LBUTTONUP, 0, At(16, 13));
  PostMessageW(form.Hwnd(), WM_MOUSEMOVE, 0, At(300, 250));
  PostMessageW(form.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, At(300, 250));
  PostMessageW(form.Hwnd(), WM_LBUTTONUP, 0, At(300, 250));
  // A press on the label released elsewhere is no click.
  PostMessageW(form.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, At(15, 12));
  PostMessageW(form.Hwnd(), WM_LBUTTONUP, 0, At(300, 250));
  // Nor is a press on another control (the picture box) released on the
  // label, nor a bare release on the form.
  PostMessageW(pic.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageW(form.Hwnd(), WM_LBUTTONUP, 0, At(15, 12));
  PostMessageW(form.Hwnd(), WM_LBUTTONUP, 0, At(300, 250));
  PostMessageW(pic.Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));  // lets the picture box's capture go
  Pump();
  const std::vector<std::string> expected = {"down 5,2", "up b1", "click", "form move 300", "form click",
                                             "down 5,2", "up b1", "up b1"};
  EXPECT_EQ(ev, expected);
}

TEST_F(TestForm, LabelPaintsCaptionWithAmpersandOverItsBackColour) {
  UpdateWindow(form.Hwnd());
  const WindowDC dc(form.Hwnd());
  EXPECT_EQ(GetPixel(dc.Get(), 88, 28), RGB(255, 255, 0));    // label background
  EXPECT_EQ(GetPixel(dc.Get(), 95, 5), RGB(200, 200, 200));   // form background
  int dark = 0;
  for (int x = 10; x < 90; ++x)
    for (int y = 10; y < 30; ++y) dark += GetPixel(dc.Get(), x, y) == RGB(0, 0, 0);
  EXPECT_GT(dark, 10);  // some text was drawn
  label.SetVisible(false);
  UpdateWindow(form.Hwnd());
  EXPECT_EQ(GetPixel(dc.Get(), 88, 28), RGB(200, 200, 200));
}

TEST_F(TestForm, PictureBoxCanvasPersists) {
  pic.Box(10, 10, 29, 19, RGB(255, 0, 0), true);
  pic.Line(0, 50, 60, 50, RGB(0, 0, 255));
  pic.Circle(90, 40, 10, RGB(0, 128, 0));
  pic.PSet(119, 79, RGB(1, 2, 3));
  EXPECT_EQ(pic.Point(10, 10), RGB(255, 0, 0));
  EXPECT_EQ(pic.Point(29, 19), RGB(255, 0, 0));
  EXPECT_EQ(pic.Point(30, 20), RGB(255, 255, 255));
  EXPECT_EQ(pic.Point(30, 50), RGB(0, 0, 255));
  EXPECT_EQ(pic.Point(100, 40), RGB(0, 128, 0));  // right edge of the circle
  EXPECT_EQ(pic.Point(90, 40), RGB(255, 255, 255));  // not filled
  EXPECT_EQ(pic.Point(119, 79), RGB(1, 2, 3));
  EXPECT_EQ(pic.Point(120, 10), CLR_INVALID);

  pic.PrintAt(2, 60, "Hi");
  EXPECT_GT(pic.currentY, 60);
  EXPECT_EQ(pic.currentX, 0);

  // Copy and scaled copy of another picture.
  Picture red = Picture::Blank(4, 4, RGB(200, 0, 0));
  pic.PaintPicture(red, 40, 0);
  pic.PaintPicture(red, 60, 0, 8, 8);
  EXPECT_EQ(pic.Point(43, 3), RGB(200, 0, 0));
  EXPECT_EQ(pic.Point(44, 3), RGB(255, 255, 255));
  EXPECT_EQ(pic.Point(67, 7), RGB(200, 0, 0));

  // The window shows the buffer, also after being covered and repainted.
  InvalidateRect(pic.Hwnd(), nullptr, TRUE);
  UpdateWindow(pic.Hwnd());
  {
    const WindowDC dc(pic.Hwnd());
    EXPECT_EQ(GetPixel(dc.Get(), 15, 15), RGB(255, 0, 0));
  }

  pic.Cls();
  EXPECT_EQ(pic.Point(10, 10), RGB(255, 255, 255));
}

TEST_F(TestForm, CheckBoxClickFiresOnChangeOnly) {
  int clicks = 0;
  check.onClick = [&] { ++clicks; };
  check.SetValue(1);
  check.SetValue(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(SendMessageW(check.Hwnd(), BM_GETCHECK, 0, 0), BST_CHECKED);
  SendMessageW(check.Hwnd(), BM_CLICK, 0, 0);  // the user's click
  Pump();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(check.Value(), 0);
  EXPECT_EQ(SendMessageW(check.Hwnd(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(TestForm, OptionGroupSelectsOneAndReportsItsIndex) {
  std::vector<int> chosen;
  group.onClick = [&](int i) { chosen.push_back(i); };
  EXPECT_EQ(group.Selected(), -1);
  group.Select(1);
  group.Select(1);
  EXPECT_EQ(chosen, std::vector<int>{1});
  SendMessageW(opts[2].Hwnd(), BM_CLICK, 0, 0);
  Pump();
  EXPECT_EQ(chosen, (std::vector<int>{1, 2}));
  EXPECT_EQ(group.Selected(), 2);
  EXPECT_FALSE(opts[1].Value());
  EXPECT_EQ(SendMessageW(opts[1].Hwnd(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageW(opts[2].Hwnd(), BM_GETCHECK, 0, 0), BST_CHECKED);
  SendMessageW(opts[2].Hwnd(), BM_CLICK, 0, 0);  // already selected: nothing
  Pump();
  EXPECT_EQ(chosen.size(), 2u);
  opts[0].SetValue(true);
  EXPECT_EQ(chosen.back(), 0);
}

TEST_F(TestForm, ScrollBarStepsPagesAndCodeChanges) {
  std::vector<int> changes;
  int scrolls = 0;
  scroll.onChange = [&] { changes.push_back(scroll.Value()); };
  scroll.onScroll = [&] { ++scrolls; };
  scroll.SetValue(5);
  scroll.SetValue(5);
  scroll.SetValue(50);  // clamped to the maximum
  SendMessageW(form.Hwnd(), WM_HSCROLL, SB_LINELEFT, reinterpret_cast<LPARAM>(scroll.Hwnd()));
  SendMessageW(form.Hwnd(), WM_HSCROLL, SB_PAGELEFT, reinterpret_cast<LPARAM>(scroll.Hwnd()));
  SendMessageW(form.Hwnd(), WM_HSCROLL, SB_LEFT, reinterpret_cast<LPARAM>(scroll.Hwnd()));
  SendMessageW(form.Hwnd(), WM_HSCROLL, SB_LINELEFT, reinterpret_cast<LPARAM>(scroll.Hwnd()));  // at min
  EXPECT_EQ(changes, (std::vector<int>{5, 10, 9, 4, -10}));
  EXPECT_EQ(scrolls, 0);
  EXPECT_EQ(GetScrollPos(scroll.Hwnd(), SB_CTL), -10);
}

TEST_F(TestForm, ToolTipsAndCursors) {
  label.SetToolTip("Change seat");
  check.SetToolTip("Watch fold depth");
  HWND tt = form.ToolTipWindow();
  ASSERT_NE(tt, nullptr);
  EXPECT_EQ(SendMessageW(tt, TTM_GETTOOLCOUNT, 0, 0), 2);
  label.SetToolTip("");
  EXPECT_EQ(SendMessageW(tt, TTM_GETTOOLCOUNT, 0, 0), 1);

  HCURSOR hand = HandCursor();
  label.SetCursor(hand);
  SetCursorPos(100 + 20, 100 + 15);
  SendMessageW(form.Hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(form.Hwnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), hand);
}

TEST(Timers, NeverReenterTheirHandler) {
  Timer t;
  int depth = 0, maxDepth = 0, ticks = 0;
  t.onTimer = [&] {
    ++ticks;
    maxDepth = std::max(maxDepth, ++depth);
    if (ticks == 1) {
      // Yield for a good while inside the first tick: due ticks must be dropped.
      const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
      while (std::chrono::steady_clock::now() < end) {
        DoEvents();
        Sleep(2);
      }
    }
    --depth;
  };
  t.SetInterval(10);
  t.SetEnabled(true);
  PumpUntil([&] { return ticks > 3; });
  t.SetEnabled(false);
  EXPECT_EQ(maxDepth, 1);
  EXPECT_GT(ticks, 3);  // it kept ticking after the long one
  const int stopped = ticks;
  Pump(100);
  EXPECT_EQ(ticks, stopped);
}

TEST(Timers, OneTimerTicksInsideAnother) {
  Timer slow, fast;
  int fastTicks = 0, fastDuringSlow = 0;
  bool inSlow = false, slowDone = false;
  fast.onTimer = [&] {
    ++fastTicks;
    if (inSlow) ++fastDuringSlow;
  };
  slow.onTimer = [&] {
    inSlow = true;
    PumpUntil([&] { return fastDuringSlow > 0; });
    inSlow = false;
    slow.SetEnabled(false);
    slowDone = true;
  };
  fast.SetInterval(10);
  slow.SetInterval(30);
  fast.SetEnabled(true);
  slow.SetEnabled(true);
  PumpUntil([&] { return slowDone; });
  EXPECT_GT(fastDuringSlow, 0);
}

// Dispatches what comes for `ms`, then on until `enough(seen)` holds (for at
// most test::kEventWaitMs in all), and returns what each dispatch ran, one
// string per dispatch that ran anything. The `ms` is the window in which
// nothing unexpected may run; `enough` waits out a slow machine that brings
// fewer wake-ups in it.
template <class Enough>
std::vector<std::string> DispatchesFor(DWORD ms, std::string& ran, Enough enough) {
  std::vector<std::string> seen;
  const ULONGLONG start = GetTickCount64();
  for (;;) {
    const ULONGLONG passed = GetTickCount64() - start;
    if (passed >= ms && (enough(seen) || passed >= test::kEventWaitMs)) break;
    MSG m;
    if (!PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
      continue;
    }
    ran.clear();
    DispatchMessageW(&m);
    if (!ran.empty()) seen.push_back(ran);
  }
  return seen;
}

TEST(Timers, ThoseSharingWakeUpsRunTogetherAndOnlyWhileTheyBelong) {
  std::string ran;
  Timer a, b, alone;
  auto joined = std::make_unique<Timer>();
  a.onTimer = [&] { ran += 'a'; };
  b.onTimer = [&] { ran += 'b'; };
  alone.onTimer = [&] { ran += 'c'; };
  joined->onTimer = [&] { ran += 'd'; };
  for (Timer* t : {&a, &b, &alone, joined.get()}) t->SetInterval(20);
  for (Timer* t : {&a, &b, joined.get()}) t->SetSharesWakeUps(true);
  for (Timer* t : {&a, &b, &alone, joined.get()}) t->SetEnabled(true);
  int together = 0, apart = 0;
  const auto bothSeenOften = [](const std::vector<std::string>& seen) {
    return std::count(seen.begin(), seen.end(), std::string("abd")) > 3 &&
           std::count(seen.begin(), seen.end(), std::string("c")) > 3;
  };
  for (const std::string& r : DispatchesFor(300, ran, bothSeenOften)) {
    if (r == "abd") ++together;
    else if (r == "c") ++apart;
    else ADD_FAILURE() << "one wake-up ran " << r;
  }
  EXPECT_GT(together, 3);
  EXPECT_GT(apart, 3);  // the same interval without sharing wakes on its own

  // A handler stops one timer and destroys another of its wake-up: neither runs.
  a.onTimer = [&] {
    ran += 'a';
    b.SetEnabled(false);
    joined.reset();
  };
  const std::vector<std::string> after = DispatchesFor(200, ran, [](const std::vector<std::string>& seen) {
    return std::find(seen.begin(), seen.end(), std::string("a")) != seen.end();
  });
  ASSERT_FALSE(after.empty());
  for (const std::string& r : after) EXPECT_TRUE(r == "a" || r == "c") << r;
  EXPECT_NE(std::find(after.begin(), after.end(), std::string("a")), after.end());
}

TEST(DoEvents, HandlesWhatIsQueuedAndLeavesQuitForTheLoop) {
  Form f;
  int clicks = 0;
  f.Create({.title = "TsDoEvents", .border = BorderStyle::kNone, .width = 50, .height = 50});
  f.onClick = [&] { ++clicks; };
  PostMessageW(f.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
  PostMessageW(f.Hwnd(), WM_LBUTTONUP, 0, At(5, 5));
  DoEvents();
  EXPECT_EQ(clicks, 1);
  DoEvents();  // empty queue
  PostQuitMessage(3);
  DoEvents();
  MSG m;
  ASSERT_TRUE(PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(m.wParam, 3u);
}

TEST(PopupMenus, HookChoosesAnItem) {
  std::string picked;
  PopupMenu menu;
  menu.items = {{.caption = "Attach", .onClick = [&] { picked = "attach"; }},
                {.caption = "-"},
                {.caption = "Options", .items = {{.caption = "Check version", .checked = true,
                                                  .onClick = [&] { picked = "check"; }}}},
                {.caption = "Exit", .enabled = false, .onClick = [&] { picked = "exit"; }}};
  std::vector<std::string> seen;
  SetPopupMenuHook([&](const PopupMenu& m) {
    for (const auto& i : m.items) seen.push_back(i.caption);
    return std::vector<int>{2, 0};
  });
  menu.Show(nullptr);
  EXPECT_EQ(picked, "check");
  EXPECT_EQ(seen.size(), 4u);
  SetPopupMenuHook([](const PopupMenu&) { return std::vector<int>{3}; });
  picked.clear();
  menu.Show(nullptr);
  EXPECT_EQ(picked, "");  // a disabled item cannot be chosen
  SetPopupMenuHook(nullptr);
}

TEST(PopupMenus, RealMenuChosenWithTheKeyboard) {
  Form f;
  f.Create({.title = "TsMenuOwner", .border = BorderStyle::kNone, .left = 200, .top = 200, .width = 100, .height = 100});
  f.Show();
  Pump();
  std::string picked;
  PopupMenu menu;
  menu.items = {{.caption = "First", .onClick = [&] { picked = "first"; }},
                {.caption = "Second", .onClick = [&] { picked = "second"; }}};
  // Answers the open menu: down twice, Enter.
  Timer keys;
  keys.onTimer = [&] {
    keys.SetEnabled(false);
    for (WPARAM k : {WPARAM(VK_DOWN), WPARAM(VK_DOWN), WPARAM(VK_RETURN)}) {
      PostMessageW(f.Hwnd(), WM_KEYDOWN, k, 0);
      PostMessageW(f.Hwnd(), WM_KEYUP, k, 0);
    }
  };
  keys.SetInterval(100);
  // Another program on the shared test desktop may take the foreground and
  // close the menu before the keys arrive: a few tries.
  for (int attempt = 0; attempt < 3 && picked.empty(); ++attempt) {
    SetForegroundWindow(f.Hwnd());
    Pump();
    keys.SetEnabled(true);
    menu.Show(f.Hwnd());
    keys.SetEnabled(false);
  }
  EXPECT_EQ(picked, "second");
  f.Unload();
  MSG m;
  PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

TEST(EndProgram, HookSeesTheCodeFromAnyDepth) {
  struct Ended {
    int code;
  };
  SetEndProgramHook([](int code) { throw Ended{code}; });
  Timer t;
  bool called = false;
  t.onTimer = [&called] {
    called = true;
    EndProgram(4);
  };
  t.SetInterval(5);
  t.SetEnabled(true);
  int code = -1;
  try {
    PumpUntil([&] { return called; });
  } catch (const Ended& e) {
    code = e.code;
  }
  t.SetEnabled(false);
  SetEndProgramHook(nullptr);
  EXPECT_EQ(code, 4);
}

}  // namespace
}  // namespace ts

namespace ts {
namespace {

// Counts the access violations this process raises while it lives. Wine lets
// a program go on after one raised inside a window procedure (Windows ends
// it), so a handler called after it was destroyed shows only here.
class AccessViolations {
 public:
  AccessViolations() : handler_(AddVectoredExceptionHandler(1, &Count)) { count_ = 0; }
  ~AccessViolations() { RemoveVectoredExceptionHandler(handler_); }
  AccessViolations(const AccessViolations&) = delete;
  AccessViolations& operator=(const AccessViolations&) = delete;
  int Seen() const { return count_; }

 private:
  static LONG CALLBACK Count(EXCEPTION_POINTERS* e) {
    if (e->ExceptionRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION) ++count_;
    return EXCEPTION_CONTINUE_SEARCH;
  }
  static inline int count_ = 0;
  void* handler_;
};

// A picture box or a frame is the handler of its own window; destroying one
// (before its form, or with it) must not deliver its window's last messages
// to the part of it already gone.
TEST(Forms, ContainerControlsGoWithoutTheirHandlerBeingCalled) {
  AccessViolations violations;
  {
    Form form;
    form.Create({.title = "TsContainers", .border = BorderStyle::kNone, .left = 100, .top = 100,
                 .width = 300, .height = 200, .scale = ScaleMode::kPixels});
    PictureBox pic;
    pic.Create(form, {.left = 10, .top = 10, .width = 120, .height = 80});
    Frame frame;
    frame.Create(form, {.left = 140, .top = 10, .width = 120, .height = 80, .caption = "Frame"});
    form.Show();
    Pump();
  }
  {
    Form form;
    form.Create({.title = "TsContainers", .border = BorderStyle::kNone, .left = 100, .top = 100,
                 .width = 300, .height = 200, .scale = ScaleMode::kPixels});
    PictureBox pic;
    pic.Create(form, {.left = 10, .top = 10, .width = 120, .height = 80});
    form.Show();
    Pump();
    form.Unload();
  }
  EXPECT_EQ(violations.Seen(), 0);
}

TEST(Forms, OnMessageSeesCustomMessages) {
  Form f;
  f.Create({.title = "TsOnMessage", .border = BorderStyle::kNone, .width = 20, .height = 20});
  std::vector<LPARAM> seen;
  f.onMessage = [&](UINT msg, WPARAM, LPARAM lp, LRESULT& result) {
    if (msg != WM_APP + 1) return false;
    seen.push_back(lp);
    result = 7;
    return true;
  };
  EXPECT_EQ(SendMessageW(f.Hwnd(), WM_APP + 1, 0, WM_RBUTTONUP), 7);
  EXPECT_EQ(seen, std::vector<LPARAM>{WM_RBUTTONUP});
  EXPECT_EQ(f.Title(), "TsOnMessage");  // other messages still reach the form
}

}  // namespace
}  // namespace ts
