// Forms, the container behaviour shared by forms, picture boxes and frames,
// and the windowless label and image.
#include "platform/forms_win.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/text1252_win.h"

namespace ts {
namespace {

// Window class registered by Form::Create; FromHwnd compares class names against it to tell forms
// from other windows.
constexpr wchar_t kFormClass[] = L"TsForm";
// Property under which Attach stores each windowed control's Control pointer, read back by
// HandleMessage.
constexpr wchar_t kControlProp[] = L"TsControl";

// Form whose activation handlers ran last; cleared when that form unloads or is destroyed.
Form* g_activeForm = nullptr;
// Forms loaded and not yet unloaded; when Unload brings it to zero the message loop is told to
// quit.
int g_loadedForms = 0;

int ScreenLogPixels(int index) {
  HDC dc = GetDC(nullptr);
  int v = GetDeviceCaps(dc, index);
  ReleaseDC(nullptr, dc);
  return v > 0 ? v : 96;
}

// The hidden top-level window that owns the forms kept out of the task bar.
HWND HiddenOwner() {
  // Created on first use and kept for the process; a form owned by this tool window stays off the
  // task bar.
  static HWND owner = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  return owner;
}

MouseEvent MakeEvent(int button, WPARAM wp, double x, double y) {
  MouseEvent e;
  e.button = button;
  // Packs Shift as 1, Ctrl as 2 and Alt as 4, so Shift with Alt gives 5. Alt comes from the key
  // state because mouse messages carry no flag for it.
  e.shift = ((wp & MK_SHIFT) ? 1 : 0) | ((wp & MK_CONTROL) ? 2 : 0) |
            (GetKeyState(VK_MENU) < 0 ? 4 : 0);
  e.x = x;
  e.y = y;
  return e;
}

int ButtonsDown(WPARAM wp) {
  // Held buttons as 1 left, 2 right and 4 middle, the same codes that press and release events use
  // for a single button.
  return ((wp & MK_LBUTTON) ? 1 : 0) | ((wp & MK_RBUTTON) ? 2 : 0) | ((wp & MK_MBUTTON) ? 4 : 0);
}

using detail::Fire;

}  // namespace

int TwipsPerPixelX() {
  // Fixed at the first call: 1440 twips per inch divided by DPI, so 15 at 96 DPI.
  static const int v = 1440 / ScreenLogPixels(LOGPIXELSX);
  return v;
}
int TwipsPerPixelY() {
  static const int v = 1440 / ScreenLogPixels(LOGPIXELSY);
  return v;
}

Color ResolveColor(Color c) {
  if (c & 0x80000000u) return GetSysColor(static_cast<int>(c & 0xFF));
  return c & 0x00FFFFFF;
}

// The cache maps name, tenths of a point and style flags to a font kept for the process. A failed
// creation stores the stock GUI font in its place, and callers must not delete either kind.
HFONT GetFont(const FontSpec& spec) {
  using Key = std::tuple<std::string, int, bool, bool, bool>;
  static std::map<Key, HFONT> cache;
  // Rounding to tenths lets 9.96 and 10.04 share the 10.0 entry, since both give 100.
  const int tenths = static_cast<int>(std::lround(spec.size * 10));
  Key key{spec.name, tenths, spec.bold, spec.italic, spec.underline};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  LOGFONTW lf{};
  // A negative height selects character height. For 8.25 points, tenths is lround(82.5) = 83, and
  // at 96 DPI the height is -MulDiv(83, 96, 720) = -11.
  lf.lfHeight = -MulDiv(tenths, ScreenLogPixels(LOGPIXELSY), 720);
  lf.lfWeight = spec.bold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = spec.italic;
  lf.lfUnderline = spec.underline;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfQuality = DEFAULT_QUALITY;
  std::wstring face = Widen1252(spec.name);
  // Cuts the name to the 31 characters that LF_FACESIZE leaves beside the terminating zero.
  face.resize(std::min<size_t>(face.size(), LF_FACESIZE - 1));
  std::copy(face.begin(), face.end(), lf.lfFaceName);
  HFONT f = CreateFontIndirectW(&lf);
  if (!f) f = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  cache[key] = f;
  return f;
}

// ---------------------------------------------------------------- pictures, cursors

Picture::Holder::~Holder() {
  // The holder owns the bitmap, so the last Picture sharing it deletes it.
  if (handle) DeleteObject(handle);
}

// Takes ownership of a bitmap handle. Null gives an empty Picture; otherwise the size is read once
// and the handle is shared among copies.
Picture Picture::FromBitmap(HBITMAP owned) {
  Picture p;
  if (!owned) return p;
  BITMAP bm{};
  GetObjectW(owned, sizeof(bm), &bm);
  p.bmp_ = std::make_shared<Holder>();
  p.bmp_->handle = owned;
  p.bmp_->width = bm.bmWidth;
  p.bmp_->height = bm.bmHeight;
  return p;
}

Picture Picture::FromFile(const std::string& path) {
  return FromBitmap(static_cast<HBITMAP>(LoadImageW(nullptr, Widen1252(path).c_str(), IMAGE_BITMAP,
                                                    0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
}

Picture Picture::FromResource(int id) {
  return FromBitmap(static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id),
                                                    IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

Picture Picture::Blank(int width, int height, Color fill) {
  HDC screen = GetDC(nullptr);
  // The bitmap is at least 1x1 while the fill rectangle keeps the requested size.
  HBITMAP bmp = CreateCompatibleBitmap(screen, std::max(width, 1), std::max(height, 1));
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(dc, bmp);
  RECT r{0, 0, width, height};
  HBRUSH b = CreateSolidBrush(ResolveColor(fill));
  FillRect(dc, &r, b);
  DeleteObject(b);
  // The bitmap is selected out before the temporary DC is deleted, so FromBitmap receives a bitmap
  // that no DC holds.
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return FromBitmap(bmp);
}

HCURSOR HandCursor() { return LoadCursorW(nullptr, IDC_HAND); }

HCURSOR CursorFromFile(const std::string& path) {
  return static_cast<HCURSOR>(LoadImageW(nullptr, Widen1252(path).c_str(), IMAGE_CURSOR, 0, 0,
                                         LR_LOADFROMFILE));
}

HCURSOR CursorFromMasks(int width, int height, int hotX, int hotY, const uint8_t* andMask,
                        const uint8_t* xorMask) {
  return CreateCursor(GetModuleHandleW(nullptr), hotX, hotY, width, height, andMask, xorMask);
}

// ---------------------------------------------------------------- containers

int Container::ToPxX(double units) const {
  // Twips are divided by twips per pixel and rounded, so 300 twips at 15 per pixel is 20 pixels; a
  // pixel scale only rounds.
  return static_cast<int>(std::lround(scaleMode_ == ScaleMode::kTwips ? units / TwipsPerPixelX() : units));
}
int Container::ToPxY(double units) const {
  return static_cast<int>(std::lround(scaleMode_ == ScaleMode::kTwips ? units / TwipsPerPixelY() : units));
}
// The inverse of ToPx, without rounding: 20 pixels at 15 twips per pixel read back as 300 twips.
double Container::FromPxX(int px) const {
  return scaleMode_ == ScaleMode::kTwips ? static_cast<double>(px) * TwipsPerPixelX() : px;
}
double Container::FromPxY(int px) const {
  return scaleMode_ == ScaleMode::kTwips ? static_cast<double>(px) * TwipsPerPixelY() : px;
}

// Walks up through parent containers until one is a Form; a control attached nowhere gives null.
Form* Container::TopForm() {
  if (auto* f = dynamic_cast<Form*>(this)) return f;
  auto* c = dynamic_cast<Control*>(this);
  return c && c->parent_ ? c->parent_->TopForm() : nullptr;
}

Control* Container::WindowlessAt(POINT p) const {
  // Searches from last to first, so the child added latest, which PaintWindowless draws on top,
  // wins. Hidden and disabled windowless children are passed over.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    Control* c = *it;
    if (!c->Windowless() || !c->visible_ || !c->enabled_) continue;
    RECT r = c->RectPx();
    if (PtInRect(&r, p)) return c;
  }
  return nullptr;
}

// Draws windowless children in order and skips those outside the dirty rectangle. Each is clipped
// to its own rectangle, with the DC state saved and restored around it.
void Container::PaintWindowless(HDC dc, const RECT& clip) {
  for (Control* c : children_) {
    if (!c->Windowless() || !c->visible_) continue;
    RECT r = c->RectPx(), both;
    if (!IntersectRect(&both, &r, &clip)) continue;
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
    c->Paint(dc);
    RestoreDC(dc, saved);
  }
}

// Shared message handling for any container window. It returns true with *result set when it
// consumes the message, and false to let the caller use the default procedure. Windowed children
// are found through the kControlProp property on their handles.
bool Container::HandleMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  switch (msg) {
    case WM_COMMAND: {
      // Child notifications carry the child's window in lp; menu and accelerator commands have
      // zero there and fall through.
      auto* c = static_cast<Control*>(GetPropW(reinterpret_cast<HWND>(lp), kControlProp));
      if (!c || !lp) return false;
      c->OnCommand(HIWORD(wp));
      *result = 0;
      return true;
    }
    case WM_HSCROLL: {
      auto* c = static_cast<Control*>(GetPropW(reinterpret_cast<HWND>(lp), kControlProp));
      if (!c || !lp) return false;
      c->OnScroll(LOWORD(wp));
      *result = 0;
      return true;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT: {
      // The control's cached brush paints its background and stays owned by the control.
      auto* c = static_cast<Control*>(GetPropW(reinterpret_cast<HWND>(lp), kControlProp));
      if (!c) return false;
      HDC dc = reinterpret_cast<HDC>(wp);
      SetTextColor(dc, ResolveColor(c->foreColor_));
      SetBkColor(dc, ResolveColor(c->backColor_));
      *result = reinterpret_cast<LRESULT>(c->BackBrush());
      return true;
    }
    case WM_SETCURSOR: {
      // Only the client area is handled, leaving borders and captions to the default sizing
      // cursors.
      if (LOWORD(lp) != HTCLIENT) return false;
      HWND over = reinterpret_cast<HWND>(wp);
      HCURSOR cur = nullptr;
      if (over == w) {
        POINT p;
        GetCursorPos(&p);
        ScreenToClient(w, &p);
        Control* hit = WindowlessAt(p);
        // A windowless child's own cursor wins, else the container's cursor; if both are null,
        // default handling runs.
        cur = hit && hit->cursor_ ? hit->cursor_ : SelfCursor();
      } else {
        // A standard control asks its parent first; our own child containers
        // decide for themselves (their windowless children may differ).
        auto* c = static_cast<Control*>(GetPropW(over, kControlProp));
        if (c && c->kind_ != Control::Kind::kPictureBox && c->kind_ != Control::Kind::kFrame)
          cur = c->cursor_;
      }
      if (!cur) return false;
      ::SetCursor(cur);
      *result = TRUE;
      return true;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      // Button codes 1 left, 2 right and 4 middle match ButtonsDown.
      const int button = msg == WM_LBUTTONDOWN ? 1 : msg == WM_RBUTTONDOWN ? 2 : 4;
      POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      Control* hit = WindowlessAt(p);
      // The press decides who gets the following moves and the release: the windowless child under
      // the point, or the container itself when none is there. Capture keeps those messages coming
      // even outside the window.
      captureTarget_ = hit;
      captureSelf_ = hit == nullptr;
      SetCapture(w);
      if (hit) {
        // Coordinates are taken relative to the child's top-left, in the container's scale. A
        // press at pixel 50 on a child at left 20 reports 30 pixels, or 450 twips at 15 per pixel.
        Fire(hit->onMouseDown, MakeEvent(button, wp, FromPxX(p.x - hit->left_), FromPxY(p.y - hit->top_)));
      } else {
        Fire(SelfHandlers().onMouseDown, MakeEvent(button, wp, FromPxX(p.x), FromPxY(p.y)));
      }
      *result = 0;
      return true;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      const int button = msg == WM_LBUTTONUP ? 1 : msg == WM_RBUTTONUP ? 2 : 4;
      POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      // A click is a press and a release on the same control: a release
      // whose press was elsewhere (another window, another control) clicks
      // nothing here, though the control under it still sees the release.
      Control* const pressed = captureTarget_;
      const bool pressedSelf = captureSelf_;
      Control* target = captureTarget_;
      // With no recorded press, the release goes to the windowless child under the point, or to
      // the container when none is there.
      const bool self = captureSelf_ || (!target && !WindowlessAt(p));
      if (!target && !captureSelf_) target = WindowlessAt(p);
      // Capture ends only when wp shows no button still held, so releasing one of two pressed
      // buttons keeps the target.
      if ((wp & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) {
        captureTarget_ = nullptr;
        captureSelf_ = false;
        if (GetCapture() == w) ReleaseCapture();
      }
      if (target) {
        RECT r = target->RectPx();
        const bool inside = PtInRect(&r, p) != FALSE;
        Fire(target->onMouseUp, MakeEvent(button, wp, FromPxX(p.x - target->left_), FromPxY(p.y - target->top_)));
        // A click needs the left button, a release inside the target, and the same target that
        // took the press.
        if (button == 1 && inside && target == pressed) Fire(target->onClick);
      } else if (self) {
        Fire(SelfHandlers().onMouseUp, MakeEvent(button, wp, FromPxX(p.x), FromPxY(p.y)));
        RECT cr;
        GetClientRect(w, &cr);
        // The container's own click likewise needs the press on the container and the release
        // inside its client area.
        if (button == 1 && pressedSelf && PtInRect(&cr, p)) Fire(SelfHandlers().onClick);
      }
      *result = 0;
      return true;
    }
    case WM_MOUSEMOVE: {
      POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      Control* target = nullptr;
      bool self = false;
      // While a press holds capture, moves go to the pressed target even off its rectangle;
      // otherwise they go to whatever lies under the pointer.
      if (GetCapture() == w && (captureTarget_ || captureSelf_)) {
        target = captureTarget_;
        self = captureSelf_;
      } else {
        target = WindowlessAt(p);
        self = target == nullptr;
      }
      // Move events report every held button as a bit set rather than a single button.
      const int buttons = ButtonsDown(wp);
      if (target) {
        Fire(target->onMouseMove, MakeEvent(buttons, wp, FromPxX(p.x - target->left_), FromPxY(p.y - target->top_)));
      } else if (self) {
        Fire(SelfHandlers().onMouseMove, MakeEvent(buttons, wp, FromPxX(p.x), FromPxY(p.y)));
      }
      *result = 0;
      return true;
    }
    // Losing capture drops the press record, so the next release clicks nothing; returning false
    // lets default handling continue.
    case WM_CAPTURECHANGED:
      captureTarget_ = nullptr;
      captureSelf_ = false;
      return false;
  }
  return false;
}

// ---------------------------------------------------------------- controls

Control::~Control() { Detach(); }

// Moving to a new parent detaches the control first, and bounds are converted from the parent's
// scale into pixels. With a class name, a child window is created and tagged with this Control and
// its font. Without one the control is windowless and only invalidates its area of the parent.
void Control::Attach(Container& parent, double left, double top, double width, double height,
                     const wchar_t* cls, const std::wstring& text, DWORD style, DWORD exStyle) {
  if (parent_) Detach();
  parent_ = &parent;
  parent.children_.push_back(this);
  left_ = parent.ToPxX(left);
  top_ = parent.ToPxY(top);
  width_ = parent.ToPxX(width);
  height_ = parent.ToPxY(height);
  if (cls) {
    hwnd_ = CreateWindowExW(exStyle, cls, text.c_str(),
                            WS_CHILD | WS_CLIPSIBLINGS | (visible_ ? WS_VISIBLE : 0) | style, left_,
                            top_, width_, height_, parent.Hwnd(), nullptr, GetModuleHandleW(nullptr),
                            this);
    if (hwnd_) {
      SetPropW(hwnd_, kControlProp, this);
      // The font comes from the process-wide cache, so the window never owns it.
      SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(GetFont(font_)), FALSE);
    }
  } else {
    InvalidateInParent();
  }
}

// Removes the control from its parent's child list and capture and hover slots, and drops its
// tool. It then destroys its window or repaints where it was drawn. The background brush is freed
// whether or not the control was attached.
void Control::Detach() {
  if (!parent_) {
    if (brush_) DeleteObject(brush_);
    brush_ = nullptr;
    return;
  }
  // The tool is removed while the parent and its form's tool window can still be found.
  if (!toolTip_.empty()) SetToolTip("");
  auto& kids = parent_->children_;
  kids.erase(std::remove(kids.begin(), kids.end(), this), kids.end());
  // Clears the parent's pointers to this control so no later mouse message reaches it.
  if (parent_->captureTarget_ == this) parent_->captureTarget_ = nullptr;
  if (parent_->hoverTarget_ == this) parent_->hoverTarget_ = nullptr;
  if (hwnd_) {
    RemovePropW(hwnd_, kControlProp);
    DestroyWindow(hwnd_);
    hwnd_ = nullptr;
  } else {
    InvalidateInParent();
  }
  parent_ = nullptr;
  if (brush_) DeleteObject(brush_);
  brush_ = nullptr;
}

void Control::InvalidateInParent() {
  if (!parent_ || !parent_->Hwnd()) return;
  RECT r = RectPx();
  // FALSE asks for no erase; the form's WM_PAINT fills the background itself.
  InvalidateRect(parent_->Hwnd(), &r, FALSE);
}

HBRUSH Control::BackBrush() {
  const Color c = ResolveColor(backColor_);
  // The brush is recreated only when the resolved colour changes, so a changed system colour gets
  // a new brush at the next call.
  if (!brush_ || brushColor_ != c) {
    if (brush_) DeleteObject(brush_);
    brush_ = CreateSolidBrush(c);
    brushColor_ = c;
  }
  return brush_;
}

void Control::Move(double left, double top, double width, double height) {
  if (!parent_) return;
  MovePx(parent_->ToPxX(left), parent_->ToPxY(top), parent_->ToPxX(width), parent_->ToPxY(height));
}
void Control::Move(double left, double top) {
  if (!parent_) return;
  // Keeps the current pixel size rather than rounding it again through the parent's scale.
  MovePx(parent_->ToPxX(left), parent_->ToPxY(top), width_, height_);
}
// A detached control reports raw pixels.
double Control::Left() const { return parent_ ? parent_->FromPxX(left_) : left_; }
double Control::Top() const { return parent_ ? parent_->FromPxY(top_) : top_; }
double Control::Width() const { return parent_ ? parent_->FromPxX(width_) : width_; }
double Control::Height() const { return parent_ ? parent_->FromPxY(height_) : height_; }

void Control::MovePx(int left, int top, int width, int height) {
  // Unchanged bounds do nothing. The old area is invalidated before the move and, for windowless
  // controls, the new area after it, so both repaint. Negative sizes become zero.
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  InvalidateInParent();
  left_ = left;
  top_ = top;
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  if (hwnd_) MoveWindow(hwnd_, left_, top_, width_, height_, TRUE);
  else InvalidateInParent();
  // Keeps a windowless control's tooltip rectangle following it.
  UpdateToolRect();
  OnBoundsChanged();
}

void Control::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  // SW_SHOWNA shows without activating, so focus stays where it was.
  if (hwnd_) ShowWindow(hwnd_, v ? SW_SHOWNA : SW_HIDE);
  else InvalidateInParent();
  UpdateToolRect();
}

void Control::SetEnabled(bool e) {
  enabled_ = e;
  if (hwnd_) EnableWindow(hwnd_, e);
}

void Control::SetForeColor(Color c) {
  foreColor_ = c;
  Refresh();
}
void Control::SetBackColor(Color c) {
  backColor_ = c;
  Refresh();
}
void Control::SetFont(const FontSpec& f) {
  font_ = f;
  // TRUE redraws the window with the new font at once.
  if (hwnd_) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(GetFont(font_)), TRUE);
  Refresh();
}

void Control::Refresh() {
  // Windowed controls erase and repaint themselves; windowless ones repaint their rectangle in the
  // parent.
  if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
  else InvalidateInParent();
}

void Control::SetToolTip(const std::string& text) {
  // Text set before the control belongs to a form with a window is only stored. A windowed control
  // is registered by its handle, and a windowless one by its own address with a rectangle in
  // parent client coordinates. TTF_SUBCLASS lets the tooltip watch the parent's mouse messages
  // itself.
  Form* form = parent_ ? parent_->TopForm() : nullptr;
  if (!form || !form->Hwnd()) {
    toolTip_ = text;
    return;
  }
  HWND tt = form->ToolTipWindow();
  TTTOOLINFOW ti{};
  ti.cbSize = TTTOOLINFOW_V2_SIZE;
  ti.hwnd = parent_->Hwnd();
  ti.uId = hwnd_ ? reinterpret_cast<UINT_PTR>(hwnd_) : reinterpret_cast<UINT_PTR>(this);
  ti.uFlags = TTF_SUBCLASS | (hwnd_ ? TTF_IDISHWND : 0);
  // The old tool is deleted before the new text is added, and empty text leaves no tool at all.
  if (!toolTip_.empty()) SendMessageW(tt, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
  toolTip_ = text;
  if (text.empty()) return;
  std::wstring wide = Widen1252(text);
  ti.lpszText = wide.data();
  // A hidden windowless control gets an empty rectangle, so its tip never shows.
  if (!hwnd_) ti.rect = visible_ ? RectPx() : RECT{0, 0, 0, 0};
  SendMessageW(tt, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

void Control::UpdateToolRect() {
  // Only windowless tools have rectangles to update; windowed ones follow their own window.
  if (toolTip_.empty() || hwnd_ || !parent_) return;
  Form* form = parent_->TopForm();
  if (!form || !form->Hwnd()) return;
  TTTOOLINFOW ti{};
  ti.cbSize = TTTOOLINFOW_V2_SIZE;
  ti.hwnd = parent_->Hwnd();
  ti.uId = reinterpret_cast<UINT_PTR>(this);
  ti.rect = visible_ ? RectPx() : RECT{0, 0, 0, 0};
  SendMessageW(form->ToolTipWindow(), TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&ti));
}

// ---------------------------------------------------------------- label, image

void Label::Create(Container& parent, const LabelArgs& a) {
  // Fields are set before Attach so the first repaint it triggers draws the final state.
  caption_ = a.caption;
  font_ = a.font;
  foreColor_ = a.foreColor;
  backColor_ = a.backColor;
  transparent_ = a.transparent;
  alignment_ = a.alignment;
  useMnemonic_ = a.useMnemonic;
  visible_ = a.visible;
  Attach(parent, a.left, a.top, a.width, a.height, nullptr, {}, 0, 0);
}

void Label::SetCaption(const std::string& text) {
  if (text == caption_) return;
  caption_ = text;
  InvalidateInParent();
}

void Label::SetTransparent(bool t) {
  transparent_ = t;
  InvalidateInParent();
}

void Label::Paint(HDC dc) {
  RECT r = RectPx();
  // A transparent label leaves whatever the parent drew beneath it.
  if (!transparent_) FillRect(dc, &r, BackBrush());
  HGDIOBJ old = SelectObject(dc, GetFont(font_));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ResolveColor(foreColor_));
  // Text wraps at word boundaries inside the label's rectangle. Alignment 0 is left, 1 right and 2
  // centre, and without mnemonics an ampersand is drawn as itself.
  UINT fmt = DT_WORDBREAK | DT_EXPANDTABS;
  if (!useMnemonic_) fmt |= DT_NOPREFIX;
  if (alignment_ == 1) fmt |= DT_RIGHT;
  else if (alignment_ == 2) fmt |= DT_CENTER;
  std::wstring text = Widen1252(caption_);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, fmt);
  SelectObject(dc, old);
}

void Image::Create(Container& parent, const ImageArgs& a) {
  picture_ = a.picture;
  stretch_ = a.stretch;
  visible_ = a.visible;
  Attach(parent, a.left, a.top, a.width, a.height, nullptr, {}, 0, 0);
  // Without stretching, the control takes the picture's own size whatever size was given.
  if (!stretch_ && !picture_.Empty()) MovePx(left_, top_, picture_.Width(), picture_.Height());
}

void Image::SetPicture(const Picture& p) {
  picture_ = p;
  if (!stretch_ && !p.Empty()) MovePx(left_, top_, p.Width(), p.Height());
  InvalidateInParent();
}

// Stretching fills the control's bounds from the whole picture, with COLORONCOLOR dropping pixels
// rather than blending them. Otherwise the picture is drawn at natural size from the control's
// top-left.
void Image::Paint(HDC dc) {
  if (picture_.Empty()) return;
  HDC src = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(src, picture_.Handle());
  if (stretch_) {
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, left_, top_, width_, height_, src, 0, 0, picture_.Width(), picture_.Height(), SRCCOPY);
  } else {
    BitBlt(dc, left_, top_, picture_.Width(), picture_.Height(), src, 0, 0, SRCCOPY);
  }
  SelectObject(src, old);
  DeleteDC(src);
}

// ---------------------------------------------------------------- forms

Form* Form::FromHwnd(HWND w) {
  if (!w) return nullptr;
  wchar_t cls[16] = {};
  // Only windows of the form class have a Form pointer in their user data.
  GetClassNameW(w, cls, 16);
  if (wcscmp(cls, kFormClass) != 0) return nullptr;
  return reinterpret_cast<Form*>(GetWindowLongPtrW(w, GWLP_USERDATA));
}

Form* Form::ActiveForm() { return g_activeForm; }

// Children are unhooked rather than detached: their parent and window pointers are cleared because
// destroying the form's window also destroys their child windows.
Form::~Form() {
  if (g_activeForm == this) g_activeForm = nullptr;
  for (Control* c : children_) {
    c->parent_ = nullptr;
    if (c->hwnd_) RemovePropW(c->hwnd_, kControlProp);
    c->hwnd_ = nullptr;
  }
  children_.clear();
  if (hwnd_) {
    // Clearing the user data first keeps Proc from calling into this Form while DestroyWindow
    // runs.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
  if (loaded_) --g_loadedForms;
}

void Form::Create(const FormArgs& a) {
  // The class is registered once per process, at the first Create, with icon resource 1 for every
  // form.
  static bool registered = false;
  if (!registered) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    wc.lpszClassName = kFormClass;
    RegisterClassW(&wc);
    registered = true;
  }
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
  // Without a control box, the system menu goes and the caption buttons with it.
  if (!a.controlBox) style &= ~static_cast<DWORD>(WS_SYSMENU);
  HWND owner = a.owner ? a.owner->Hwnd() : nullptr;
  // Unowned forms kept off the task bar get the hidden tool window as owner. An unowned form shown
  // in the task bar gets WS_EX_APPWINDOW.
  if (!owner && !a.showInTaskbar) owner = HiddenOwner();
  if (a.showInTaskbar && !owner) ex |= WS_EX_APPWINDOW;
  // Scale and colour are set before creation, since messages already arrive during
  // CreateWindowExW.
  scaleMode_ = a.scale;
  backColor_ = a.backColor;
  // Passing this as the creation parameter lets Proc bind the window to the form at WM_NCCREATE.
  hwnd_ = CreateWindowExW(ex, kFormClass, Widen1252(a.title).c_str(), style, a.left, a.top, a.width,
                          a.height, owner, nullptr, GetModuleHandleW(nullptr), this);
}

// Runs onLoad at most once between unloads and counts the form as loaded.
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

// Loads the form if needed, fires one onResize before the first showing, then shows and raises it.
// inShow_ keeps the WM_SIZE and WM_ACTIVATE raised meanwhile from firing handlers, and
// FireActivate runs once afterwards. A visible form already active does nothing more.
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

namespace {
BOOL CALLBACK CollectEnabled(HWND w, LPARAM lp) {
  // Only visible, enabled windows are collected, so windows that were already disabled stay
  // disabled afterwards.
  if (IsWindowVisible(w) && IsWindowEnabled(w)) reinterpret_cast<std::vector<HWND>*>(lp)->push_back(w);
  return TRUE;
}
}  // namespace

// Disables the thread's other visible, enabled top-level windows and shows the form. A nested
// message loop then runs until the form is hidden or destroyed, and afterwards the same windows
// are re-enabled if they still exist.
void Form::ShowModal(Form* owner) {
  if (!hwnd_) return;
  // GWLP_HWNDPARENT sets the owner, so the modal form stays above it.
  if (owner && owner->Hwnd()) SetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner->Hwnd()));
  std::vector<HWND> disabled;
  EnumThreadWindows(GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&disabled));
  disabled.erase(std::remove(disabled.begin(), disabled.end(), hwnd_), disabled.end());
  for (HWND d : disabled) EnableWindow(d, FALSE);
  Show();
  MSG m;
  while (hwnd_ && IsWindowVisible(hwnd_)) {
    BOOL got = GetMessageW(&m, nullptr, 0, 0);
    if (got <= 0) {
      // A WM_QUIT taken here is posted again so the outer loop sees it too.
      if (got == 0) PostQuitMessage(static_cast<int>(m.wParam));
      break;
    }
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
  for (HWND d : disabled) {
    if (IsWindow(d)) EnableWindow(d, TRUE);
  }
  if (owner && owner->Hwnd() && IsWindowVisible(owner->Hwnd())) SetForegroundWindow(owner->Hwnd());
}

void Form::Hide() {
  if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

// Recursively clears window handles and tooltip text of all descendants, whose child windows the
// form's DestroyWindow takes down.
void Form::ForgetChildWindows(Container& c) {
  for (Control* k : c.children_) {
    if (auto* inner = dynamic_cast<Container*>(k)) ForgetChildWindows(*inner);
    k->hwnd_ = nullptr;
    k->toolTip_.clear();
  }
}

// unloading_ blocks re-entry from handlers that close the form again, and onUnload runs while
// window and controls still exist. Picture boxes placed directly on the form release their
// buffers. When the last loaded form unloads, the message loop is told to quit.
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
  // Clearing the user data first keeps messages sent during destruction away from Handle.
  SetWindowLongPtrW(w, GWLP_USERDATA, 0);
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

// A negative width or height keeps the current outer size on that axis. Values are screen pixels
// and include the frame.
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
  // Integer division turns 3000 twips at 15 per pixel into 200 pixels, and -1 is passed through as
  // keep size.
  Move(left / tx, top / ty, width < 0 ? -1 : width / tx, height < 0 ? -1 : height / ty);
}

// Outer window rectangle in screen pixels; a form without a window reports zero.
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
  // The client rectangle starts at 0,0, so its right and bottom are the client width and height.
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
  // No erase: WM_PAINT fills the background itself.
  if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
}

// Created on first use for each form and owned by the form's window, with tips wrapping at 400
// pixels. The common controls library is initialised once per process before the first one.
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

LRESULT CALLBACK Form::Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  // WM_NCCREATE brings the creation parameter, and storing the Form there lets Handle serve the
  // following messages, even those still inside CreateWindowExW.
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
    SetWindowLongPtrW(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
    if (auto* f = static_cast<Form*>(cs->lpCreateParams)) f->hwnd_ = w;
  }
  auto* f = reinterpret_cast<Form*>(GetWindowLongPtrW(w, GWLP_USERDATA));
  // Messages before binding, or after Unload or the destructor cleared the user data, get default
  // handling.
  if (!f) return DefWindowProcW(w, msg, wp, lp);
  return f->Handle(msg, wp, lp);
}

LRESULT Form::Handle(UINT msg, WPARAM wp, LPARAM lp) {
  if (onMessage) {
    LRESULT r = 0;
    // The handler is copied so it stays alive if it replaces onMessage while running.
    auto handler = onMessage;
    if (handler(msg, wp, lp, r)) return r;
  }
  switch (msg) {
    case WM_ERASEBKGND:
      // Background erasing is skipped; WM_PAINT fills the background off screen instead.
      return 1;
    case WM_PAINT:
      PaintOffScreen(hwnd_, [this](HDC mem, const PAINTSTRUCT& ps, const RECT&) {
        HBRUSH b = CreateSolidBrush(ResolveColor(backColor_));
        FillRect(mem, &ps.rcPaint, b);
        DeleteObject(b);
        PaintWindowless(mem, ps.rcPaint);
      });
      return 0;
    case WM_SIZE:
      // Resizes during Show or before the first showing are not reported; Show fires the first one
      // itself.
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
      // break rather than return, so the shared handling and the default procedure still see
      // activation.
      break;
    case WM_CLOSE:
      // Closing unloads the form instead of letting the default procedure destroy it, so onUnload
      // runs.
      Unload();
      return 0;
  }
  LRESULT result = 0;
  if (HandleMessage(hwnd_, msg, wp, lp, &result)) return result;
  return DefWindowProcW(hwnd_, msg, wp, lp);
}

// Paints through a client-sized memory bitmap, at least 1x1, and copies only the invalid rectangle
// to the window, so drawing never shows half done. draw receives the memory DC, the paint
// structure and the client rectangle.
void PaintOffScreen(HWND w, const std::function<void(HDC, const PAINTSTRUCT&, const RECT&)>& draw) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(w, &ps);
  RECT cr;
  GetClientRect(w, &cr);
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP bmp = CreateCompatibleBitmap(dc, std::max<LONG>(cr.right, 1), std::max<LONG>(cr.bottom, 1));
  HGDIOBJ old = SelectObject(mem, bmp);
  draw(mem, ps, cr);
  BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
         ps.rcPaint.bottom - ps.rcPaint.top, mem, ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  EndPaint(w, &ps);
}

}  // namespace ts
