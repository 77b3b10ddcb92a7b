#include "overlay/test_hook_win.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/refresh.h"
#include "overlay/overlay_window_win.h"
#include "overlay/parked.h"
#include "overlay/satellites_win.h"
#include "platform/paint_probes_win.h"
#include "platform/window_handle_win.h"

namespace ts {
namespace {

HookRect ScreenRectOf(HWND parent, RECT r) {
  POINT a{r.left, r.top}, b{r.right, r.bottom};
  ClientToScreen(parent, &a);
  ClientToScreen(parent, &b);
  return {a.x, a.y, b.x, b.y};
}

// A control's rectangle on the screen, from its place in the form.
HookRect ScreenRectOf(Form& form, const Control& c) { return ScreenRectOf(form.Hwnd(), c.RectPx()); }

std::string Number(double v) { return std::to_string(v); }

// Each satellite's visibility and its labels' captions, by the satellite's
// and the label's names ("PotOdds.lblWinOdds(0)", "Chart.lblMe(3)").
void AddSatelliteCaptions(Satellites& sats, HookAnswer& a) {
  auto one = [&](const std::string& name, const Label& l) { a.emplace_back(name, l.Caption()); };
  auto row = [&](const std::string& name, const auto& labels) {
    for (size_t i = 0; i < labels.size(); ++i) one(name + "(" + std::to_string(i) + ")", labels[i]);
  };
  const std::pair<const char*, Form*> forms[] = {
      {"Chart", &sats.Chart}, {"Outs", &sats.Outs}, {"PotOdds", &sats.PotOdds}, {"TopHands", &sats.TopHands}};
  for (const auto& [name, form] : forms)
    a.emplace_back(std::string(name) + ".Visible", form->Created() && form->Visible() ? "1" : "0");
  PotOddsForm& p = sats.PotOdds;
  const std::pair<const char*, const Label*> potOdds[] = {
      {"lblHand", &p.lblHand},         {"lblAdvice", &p.lblAdvice},     {"lblHandRank", &p.lblHandRank},
      {"lblFolded", &p.lblFolded},     {"lblPosition", &p.lblPosition}, {"lblDrawOut", &p.lblDrawOut},
      {"lblPotSize", &p.lblPotSize},   {"lblAmt2Call", &p.lblAmt2Call}, {"lblFavText", &p.lblFavText},
      {"lblPotOdds(0)", &p.lblPotOdds},       {"lblPotOddsVsCaption", &p.lblPotOddsVsCaption},
      {"lblDrawOutCaption", &p.lblDrawOutCaption}};
  for (const auto& [name, label] : potOdds) one(std::string("PotOdds.") + name, *label);
  row("PotOdds.lblWinOdds", p.lblWinOdds);
  row("Chart.lblMe", sats.Chart.lblMe);
  row("Chart.lblThem", sats.Chart.lblThem);
  row("Outs.lblOutCount", sats.Outs.lblOutCount);
  one("Outs.lblOutTot", sats.Outs.lblOutTot);
  one("TopHands.lblMyRank", sats.TopHands.lblMyRank);
}

// The overlay's windows on the screen: the visible top-level windows of this
// thread (the overlay window, the satellites, the attach window, a message
// box), each with its child windows painted into it.
std::vector<HWND> ShownWindows() {
  std::vector<HWND> shown;
  ForEachThreadWindow([&](HWND w) {
    if (IsWindowVisible(w) && !IsIconic(w)) shown.push_back(w);
  });
  return shown;
}

// The probes of what the overlay's windows show that the screen does not
// yet. What is left to paint is painted first, so that the probes cover what
// the hook's last answer told.
HookAnswer CollectPaintProbes() {
  const std::vector<HWND> windows = ShownWindows();
  for (HWND w : windows) RedrawWindow(w, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  PaintProbeSet set;
  const int each = windows.empty() ? 0 : kMaxPaintProbes / static_cast<int>(windows.size());
  const int room = std::min(kProbesPerWindow, each);
  for (HWND w : windows) AddWindowProbes(w, CaptureScreenFrame(w), set, room);
  HookAnswer a;
  AddHookProbes(set, a);
  return a;
}

}  // namespace

HookAnswer CollectHookAnswer(const TestHookParts& parts) {
  OverlayWindow& skin = parts.Overlay;
  HookAnswer a;
  a.emplace_back("OverlayState", std::to_string(static_cast<int>(skin.State().State)));
  a.emplace_back("MySeat", std::to_string(parts.Model.MySeat));
  a.emplace_back("Title", skin.Window().Created() ? skin.Window().Title() : "");
  a.emplace_back("StatusLabel", skin.StatusLabel().Caption());
  // 1 until the overlay window's shape follows its controls' places again.
  a.emplace_back("RegionDirty", skin.State().RegionDirty ? "1" : "0");
  // 1 while no refresh runs and none waits: what the overlay shows is then
  // the engine's last word on what it has read, however long the runs took.
  const RefreshState& r = parts.Refresh;
  a.emplace_back("RefreshIdle", !r.RefreshBusy && !RefreshWaiting(r) ? "1" : "0");
  const DataBarContent& bar = parts.Model.BarContent;
  a.emplace_back("BarContent.Card1Text", bar.Card1Text);
  a.emplace_back("BarContent.Card2Text", bar.Card2Text);
  a.emplace_back("BarContent.HandText", bar.HandText);
  a.emplace_back("BarContent.AdviceText", bar.AdviceText);
  a.emplace_back("BarContent.AdviceGauge", Number(bar.AdviceGauge));
  a.emplace_back("BarContent.WinOddsText", bar.WinOddsText);
  AddSatelliteCaptions(parts.Sats, a);
  if (!skin.Window().Created()) return a;
  Form& form = skin.Window();
  a.emplace_back("picDataBar", HookRectText(ScreenRectOf(form, skin.DataBar())));
  for (int seat = 1; seat <= 10; ++seat) {
    const std::string n = std::to_string(seat);
    Label& l = skin.ShowdownLabelOf(seat);
    const bool parked = l.Left() >= kParkedLeft;
    a.emplace_back("lblShowdown." + n + ".Parked", parked ? "1" : "0");
    a.emplace_back("lblShowdown." + n + ".Caption", l.Caption());
    a.emplace_back("lblShowdown." + n + ".BackColor", HookColorText(l.BackColor()));
    a.emplace_back("lblShowdown." + n + ".Rect", HookRectText(ScreenRectOf(form, l)));
    Image& here = skin.SeatButtonOf(seat);
    a.emplace_back("imgHere." + n + ".Parked", here.Left() >= kParkedLeft ? "1" : "0");
    a.emplace_back("imgHere." + n + ".Rect", HookRectText(ScreenRectOf(form, here)));
  }
  return a;
}

TestHook::TestHook(const TestHookParts& parts) : parts_(parts) {
  const char* on = std::getenv(kHookEnvironmentVariable);
  if (!on || !*on) return;
  WindowSpec spec;
  spec.title = kHookWindowTitle;
  spec.parent = HWND_MESSAGE;
  window_.Reset(CreateHandledWindow(spec, this));
}

std::optional<HookAnswer> TestHook::AnswerTo(std::string_view request) {
  if (request == kHookQueryText) return CollectHookAnswer(parts_);
  if (request == kHookProbesText) return CollectPaintProbes();
  return std::nullopt;
}

LRESULT TestHook::OnWindowMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg != WM_COPYDATA) return DefWindowProcW(w, msg, wp, lp);
  // Only the hook's requests are answered, and only to a window that exists.
  const auto* cd = reinterpret_cast<const COPYDATASTRUCT*>(lp);
  const HWND asker = ToHwnd(wp);
  if (!cd || cd->dwData != kHookQueryTag || !cd->lpData || !IsWindow(asker)) return 0;
  const std::optional<HookAnswer> answered =
      AnswerTo(std::string_view(static_cast<const char*>(cd->lpData), cd->cbData));
  if (!answered) return 0;
  const std::string text = FormatHookAnswer(*answered);
  COPYDATASTRUCT answer{};
  answer.dwData = kHookAnswerTag;
  answer.cbData = static_cast<DWORD>(text.size());
  answer.lpData = const_cast<char*>(text.data());
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(asker, WM_COPYDATA, reinterpret_cast<WPARAM>(w), reinterpret_cast<LPARAM>(&answer),
                           SMTO_NORMAL, 5000, &result))
    return 0;
  return 1;
}

}  // namespace ts
