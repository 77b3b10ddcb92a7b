// Forms: top-level windows holding controls, with their load, show, modal
// and unload life, and the off-screen painting they share with picture boxes.
#include "platform/forms_win.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/forms_detail_win.h"
#include "platform/handles_win.h"
#include "platform/modal_win.h"
#include "platform/text1252_win.h"

namespace ts {
namespace {

using detail::Fire;
using detail::kControlProp;

Form* g_activeForm = nullptr;
int g_loadedForms = 0;

// The hidden top-level window that owns the forms kept out of the task bar.
HWND HiddenOwner() {
  static HWND owner = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  return owner;
}

}  // namespace

// ---------------------------------------------------------------- forms

Form* Form::FromHwnd(HWND w) { return dynamic_cast<Form*>(HandlerOf(w)); }

Form* Form::ActiveForm() { return g_activeForm; }

Form::~Form() {
  if (g_activeForm == this) g_activeForm = nullptr;
  for (Control* c : children_) {
    c->parent_ = nullptr;
    if (c->hwnd_) RemovePropW(c->hwnd_, kControlProp);
    c->hwnd_ = nullptr;
  }
  children_.clear();
  if (hwnd_) {
    ForgetHandler(hwnd_);
    DestroyWindow(hwnd_);
  }
  if (loaded_) --g_loadedForms;
}

void Form::Create(const FormArgs& a) {
  if (hwnd_) return;
  DWORD style = WS_CLIPCHILDREN;
  DWORD ex = 0;
  switch (a.border) {
    case BorderStyle::kNone: style |= WS_POPUP; break;
    case BorderStyle::kFixedSingle: style |= WS_CAPTION | WS_SYSMENU | (a.minButton ? WS_MINIMIZEBOX : 0); break;
    case BorderStyle::kSizable:
      style |= WS_OVERLAPPEDWINDOW;
      if (!a.minButton) style &= ~static_cast<DWORD>(WS_MINIMIZEBOX);
      break;
    case BorderStyle::kFixedDialog: style |= WS_POPUP | WS_CAPTION | WS_SYSMENU; ex |= WS_EX_DLGMODALFRAME; break;
    case BorderStyle::kFixedToolWindow: style |= WS_POPUP | WS_CAPTION | WS_SYSMENU; ex |= WS_EX_TOOLWINDOW; break;
  }
  if (!a.controlBox) style &= ~static_cast<DWORD>(WS_SYSMENU);
  HWND owner = a.owner ? a.owner->Hwnd() : nullptr;
  if (!owner && !a.showInTaskbar) owner = HiddenOwner();
  if (a.showInTaskbar && !owner) ex |= WS_EX_APPWINDOW;
  scaleMode_ = a.scale;
  backColor_ = a.backColor;
  hwnd_ = CreateHandledWindow({.exStyle = ex, .style = style, .title = Widen1252(a.title), .left = a.left,
                               .top = a.top, .width = a.width, .height = a.height, .parent = owner},
                              this);
}

void Form::Load() {
  if (loaded_ || !hwnd_) return;
  loaded_ = true;
  ++g_loadedForms;
  Fire(onLoad);
}

void Form::FireActivate() {
  g_activeForm = this;
  Fire(onActivate);
}

void Form::Show() {
  if (!hwnd_) return;
  Load();
  if (!hwnd_) return;  // unloaded by its own load handler
  if (!shownOnce_) {
    shownOnce_ = true;
    Fire(onResize);
  }
  if (!IsWindowVisible(hwnd_)) {
    inShow_ = true;
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
    inShow_ = false;
    FireActivate();
  } else if (g_activeForm != this) {
    inShow_ = true;
    SetForegroundWindow(hwnd_);
    inShow_ = false;
    FireActivate();
  }
}

void Form::ShowModal(Form* owner) {
  if (!hwnd_) return;
  if (owner && owner->Hwnd()) SetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner->Hwnd()));
  {
    ModalDisabler others(hwnd_);
    Show();
    RunModalLoop([this] { return !hwnd_ || !IsWindowVisible(hwnd_); });
  }
  if (owner && owner->Hwnd() && IsWindowVisible(owner->Hwnd())) SetForegroundWindow(owner->Hwnd());
}

void Form::Hide() {
  if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

void Form::ForgetChildWindows(Container& c) {
  for (Control* k : c.children_) {
    if (auto* inner = dynamic_cast<Container*>(k)) ForgetChildWindows(*inner);
    k->hwnd_ = nullptr;
    k->toolTip_.clear();
  }
}

void Form::Unload() {
  if (!hwnd_ || unloading_) return;
  unloading_ = true;
  Fire(onUnload);
  if (g_activeForm == this) g_activeForm = nullptr;
  HWND w = hwnd_;
  if (toolTip_) DestroyWindow(toolTip_);
  toolTip_ = nullptr;
  ForgetChildWindows(*this);
  for (Control* k : children_) {
    if (auto* pb = dynamic_cast<PictureBox*>(k)) pb->ReleaseBuffer();
  }
  ForgetHandler(w);
  DestroyWindow(w);
  hwnd_ = nullptr;
  shownOnce_ = false;
  unloading_ = false;
  if (loaded_) {
    loaded_ = false;
    if (--g_loadedForms == 0) PostQuitMessage(0);
  }
}

bool Form::Visible() const { return hwnd_ && IsWindowVisible(hwnd_); }
bool Form::Minimized() const { return hwnd_ && IsIconic(hwnd_); }

void Form::SetTitle(const std::string& title) {
  if (hwnd_) SetWindowTextW(hwnd_, Widen1252(title).c_str());
}

std::string Form::Title() const {
  return hwnd_ ? WindowText1252(hwnd_) : std::string();
}

void Form::Move(int left, int top, int width, int height) {
  if (!hwnd_) return;
  RECT r;
  GetWindowRect(hwnd_, &r);
  if (width < 0) width = r.right - r.left;
  if (height < 0) height = r.bottom - r.top;
  SetWindowPos(hwnd_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::MoveTwips(int left, int top, int width, int height) {
  const int tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
  Move(left / tx, top / ty, width < 0 ? -1 : width / tx, height < 0 ? -1 : height / ty);
}

int Form::Left() const {
  RECT r{};
  if (hwnd_) GetWindowRect(hwnd_, &r);
  return r.left;
}
int Form::Top() const {
  RECT r{};
  if (hwnd_) GetWindowRect(hwnd_, &r);
  return r.top;
}
int Form::Width() const {
  RECT r{};
  if (hwnd_) GetWindowRect(hwnd_, &r);
  return r.right - r.left;
}
int Form::Height() const {
  RECT r{};
  if (hwnd_) GetWindowRect(hwnd_, &r);
  return r.bottom - r.top;
}
int Form::ClientWidthPx() const {
  RECT r{};
  if (hwnd_) GetClientRect(hwnd_, &r);
  return r.right;
}
int Form::ClientHeightPx() const {
  RECT r{};
  if (hwnd_) GetClientRect(hwnd_, &r);
  return r.bottom;
}

void Form::SetBackColor(Color c) {
  backColor_ = c;
  Refresh();
}

void Form::Refresh() {
  if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
}

HWND Form::ToolTipWindow() {
  if (!toolTip_ && hwnd_) {
    static bool init = false;
    if (!init) {
      INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES};
      InitCommonControlsEx(&icc);
      init = true;
    }
    toolTip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr, GetModuleHandleW(nullptr),
                               nullptr);
    SendMessageW(toolTip_, TTM_SETMAXTIPWIDTH, 0, 400);
  }
  return toolTip_;
}

LRESULT Form::OnWindowMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) hwnd_ = w;  // known to the handlers from the first message on
  if (onMessage) {
    LRESULT r = 0;
    auto handler = onMessage;
    if (handler(msg, wp, lp, r)) return r;
  }
  switch (msg) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      PaintOffScreen(hwnd_, [this](HDC mem, const PAINTSTRUCT& ps, const RECT&) {
        FillSolid(mem, ps.rcPaint, ResolveColor(backColor_));
        PaintWindowless(mem, ps.rcPaint);
      });
      return 0;
    case WM_SIZE:
      if (loaded_ && shownOnce_ && !inShow_) Fire(onResize);
      return 0;
    case WM_ACTIVATE:
      // Activation that moves here from another of our forms (or a first
      // click after the program's active form went away). A return from a
      // message box or from another program finds this form still the
      // program's active one and fires nothing.
      if (LOWORD(wp) != WA_INACTIVE && !inShow_ && loaded_ && g_activeForm != this &&
          IsWindowVisible(hwnd_)) {
        FireActivate();
      }
      break;
    case WM_CLOSE:
      Unload();
      return 0;
  }
  LRESULT result = 0;
  if (HandleMessage(hwnd_, msg, wp, lp, &result)) return result;
  return DefWindowProcW(hwnd_, msg, wp, lp);
}

void PaintOffScreen(HWND w, const std::function<void(HDC, const PAINTSTRUCT&, const RECT&)>& draw) {
  PaintDC paint(w);
  const PAINTSTRUCT& ps = paint.Info();
  RECT cr;
  GetClientRect(w, &cr);
  MemoryCanvas canvas = CreateCanvas(paint.Get(), cr.right, cr.bottom);
  draw(canvas.DC(), ps, cr);
  BitBlt(paint.Get(), ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
         ps.rcPaint.bottom - ps.rcPaint.top, canvas.DC(), ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
}

}  // namespace ts
