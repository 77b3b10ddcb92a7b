// The behaviour every control shares, and the windowless label and image.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "platform/forms_detail_win.h"
#include "platform/forms_win.h"
#include "platform/handles_win.h"
#include "platform/text1252_win.h"

namespace ts {
namespace {

using detail::kControlProp;

}  // namespace

// ---------------------------------------------------------------- controls

Control::~Control() { Detach(); }

// Attaching to a new parent first detaches from the old one. The place is given in the parent's
// scale units and stored in pixels through the parent's ToPxX/ToPxY. A control that names a window
// class or a handler gets a child window of its own. Any other control stays windowless and is
// drawn by its parent, so only its rectangle in the parent is invalidated.
void Control::Attach(Container& parent, const ControlPlace& place, const ControlWindow& a) {
  if (parent_) Detach();
  parent_ = &parent;
  parent.children_.push_back(this);
  left_ = parent.ToPxX(place.left);
  top_ = parent.ToPxY(place.top);
  width_ = parent.ToPxX(place.width);
  height_ = parent.ToPxY(place.height);
  if (a.cls || a.handler) {
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (visible_ ? WS_VISIBLE : 0) | a.style;
    if (a.handler) {
      // A handler window sends its messages to the control's OnWindowMessage (picture box, frame).
      // A class window is a plain system control.
      hwnd_ = CreateHandledWindow({.exStyle = a.exStyle, .style = style, .title = a.text, .left = left_,
                                   .top = top_, .width = width_, .height = height_, .parent = parent.Hwnd()},
                                  a.handler);
    } else {
      hwnd_ = CreateWindowExW(a.exStyle, a.cls, a.text.c_str(), style, left_, top_, width_, height_,
                              parent.Hwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    // The property links the window back to this control, and Detach removes it again. The font is
    // sent with FALSE, so setting it causes no redraw.
    if (hwnd_) {
      SetPropW(hwnd_, kControlProp, this);
      SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(GetFont(font_)), FALSE);
    }
  } else {
    InvalidateInParent();
  }
}

// An unattached control only releases its cached brush.
void Control::Detach() {
  if (!parent_) {
    brush_.Reset();
    return;
  }
  // SetToolTip("") needs parent_ to reach the form's tooltip window, so it must run before parent_
  // is cleared.
  if (!toolTip_.empty()) SetToolTip("");
  auto& kids = parent_->children_;
  kids.erase(std::remove(kids.begin(), kids.end(), this), kids.end());
  // The parent keeps raw pointers for mouse capture and hover, and they must not outlive this
  // control's attachment.
  if (parent_->captureTarget_ == this) parent_->captureTarget_ = nullptr;
  if (parent_->hoverTarget_ == this) parent_->hoverTarget_ = nullptr;
  if (hwnd_) {
    RemovePropW(hwnd_, kControlProp);
    // A picture box or a frame handles its own window's messages, and by now
    // its container part is gone (it is destroyed before this one): the
    // messages of the window's destruction must reach no handler.
    if (HandlerOf(hwnd_)) ForgetHandler(hwnd_);
    DestroyWindow(hwnd_);
    hwnd_ = nullptr;
  } else {
    // A windowless control leaves a hole only its parent can repaint.
    InvalidateInParent();
  }
  parent_ = nullptr;
  brush_.Reset();
}

// Without a parent window nothing is painted yet, so there is nothing to invalidate.
void Control::InvalidateInParent() {
  if (!parent_ || !parent_->Hwnd()) return;
  RECT r = RectPx();
  InvalidateRect(parent_->Hwnd(), &r, FALSE);
}

// The brush is cached and is rebuilt only when the resolved colour differs from the one it was
// made with.
HBRUSH Control::BackBrush() {
  const Color c = ResolveColor(backColor_);
  if (!brush_ || brushColor_ != c) {
    brush_.Reset(CreateSolidBrush(c));
    brushColor_ = c;
  }
  return brush_.Get();
}

// Both overloads are no-ops while unattached, because converting units needs the parent's scale.
void Control::Move(double left, double top, double width, double height) {
  if (!parent_) return;
  MovePx(parent_->ToPxX(left), parent_->ToPxY(top), parent_->ToPxX(width), parent_->ToPxY(height));
}
void Control::Move(double left, double top) {
  if (!parent_) return;
  MovePx(parent_->ToPxX(left), parent_->ToPxY(top), width_, height_);
}
// An unattached control reports its raw pixel fields.
double Control::Left() const { return parent_ ? parent_->FromPxX(left_) : left_; }
double Control::Top() const { return parent_ ? parent_->FromPxY(top_) : top_; }
double Control::Width() const { return parent_ ? parent_->FromPxX(width_) : width_; }
double Control::Height() const { return parent_ ? parent_->FromPxY(height_) : height_; }

// The old rectangle is invalidated before the change and the new one after it, so a windowless
// control is erased where it was and drawn where it goes. A negative size becomes 0: MovePx(10,
// 10, -5, 20) gives width 0 and height 20.
void Control::MovePx(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  InvalidateInParent();
  left_ = left;
  top_ = top;
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  if (hwnd_) MoveWindow(hwnd_, left_, top_, width_, height_, TRUE);
  else InvalidateInParent();
  // The tooltip area follows a windowless control. OnBoundsChanged lets a subclass react, as a
  // picture box does by resizing its buffer.
  UpdateToolRect();
  OnBoundsChanged();
}

void Control::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  // SW_SHOWNA shows the window without activating it.
  if (hwnd_) ShowWindow(hwnd_, v ? SW_SHOWNA : SW_HIDE);
  else InvalidateInParent();
  UpdateToolRect();
}

void Control::SetEnabled(bool e) {
  enabled_ = e;
  if (hwnd_) EnableWindow(hwnd_, e);
}

void Control::SetForeColor(Color c) {
  // The same colour again repaints nothing: the reading tick sets its
  // labels' colours every half second.
  if (c == foreColor_) return;
  foreColor_ = c;
  Refresh();
}
// Any call repaints. The brush itself is rebuilt lazily by BackBrush.
void Control::SetBackColor(Color c) {
  backColor_ = c;
  Refresh();
}
void Control::SetFont(const FontSpec& f) {
  font_ = f;
  // With TRUE the control redraws its text in the new font.
  if (hwnd_) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(GetFont(font_)), TRUE);
  Refresh();
}

void Control::Refresh() {
  if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
  else InvalidateInParent();
}

// Before the form has a window, the text is only stored. A windowed control is registered by its
// window handle (TTF_IDISHWND). A windowless one is registered by this pointer, with its rectangle
// in the parent's client coordinates. The old tool is deleted before the new one is added, and
// empty text leaves no tool.
void Control::SetToolTip(const std::string& text) {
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
  if (!toolTip_.empty()) SendMessageW(tt, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
  toolTip_ = text;
  if (text.empty()) return;
  std::wstring wide = Widen1252(text);
  ti.lpszText = wide.data();
  // A hidden windowless control gets an empty rectangle, so no tip shows where it would be.
  if (!hwnd_) ti.rect = visible_ ? RectPx() : RECT{0, 0, 0, 0};
  SendMessageW(tt, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

void Control::UpdateToolRect() {
  // Only windowless tools need their rectangle updated; a windowed tool follows its window.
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
  ApplyCommonArgs(a);
  caption_ = a.caption;
  transparent_ = a.transparent;
  alignment_ = a.alignment;
  useMnemonic_ = a.useMnemonic;
  Attach(parent, PlaceOf(a));
}

void Label::SetCaption(const std::string& text) {
  // An unchanged caption repaints nothing.
  if (text == caption_) return;
  caption_ = text;
  InvalidateInParent();
}

void Label::SetTransparent(bool t) {
  transparent_ = t;
  InvalidateInParent();
}

// Draws into the parent's DC at the label's rectangle in parent coordinates. A transparent label
// skips the fill, so whatever the parent drew shows through.
void Label::Paint(HDC dc) {
  RECT r = RectPx();
  if (!transparent_) FillRect(dc, &r, BackBrush());
  SelectGuard font(dc, GetFont(font_));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ResolveColor(foreColor_));
  UINT fmt = DT_WORDBREAK | DT_EXPANDTABS;
  // Without mnemonics an & is drawn literally. Alignment 1 is right, 2 is centre, and any other
  // value is left.
  if (!useMnemonic_) fmt |= DT_NOPREFIX;
  if (alignment_ == 1) fmt |= DT_RIGHT;
  else if (alignment_ == 2) fmt |= DT_CENTER;
  std::wstring text = Widen1252(caption_);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, fmt);
}

void Image::Create(Container& parent, const ImageArgs& a) {
  ApplyCommonArgs(a);
  picture_ = a.picture;
  stretch_ = a.stretch;
  Attach(parent, PlaceOf(a));
  // Unless stretched, the image takes the picture's own pixel size, overriding the width and
  // height it was placed with.
  if (!stretch_ && !picture_.Empty()) MovePx(left_, top_, picture_.Width(), picture_.Height());
}

void Image::SetPicture(const Picture& p) {
  picture_ = p;
  if (!stretch_ && !p.Empty()) MovePx(left_, top_, p.Width(), p.Height());
  InvalidateInParent();
}

void Image::Paint(HDC dc) {
  if (picture_.Empty()) return;
  UniqueDC src = CreateMemoryDC(dc);
  SelectGuard pic(src.Get(), picture_.Handle());
  // COLORONCOLOR drops eliminated rows and columns instead of blending them.
  if (stretch_) {
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, left_, top_, width_, height_, src.Get(), 0, 0, picture_.Width(), picture_.Height(),
               SRCCOPY);
  } else {
    BitBlt(dc, left_, top_, picture_.Width(), picture_.Height(), src.Get(), 0, 0, SRCCOPY);
  }
}

}  // namespace ts
