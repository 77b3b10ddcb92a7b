// Picture boxes, frames and the standard controls.
#include <windowsx.h>

#include <algorithm>
#include <cmath>

#include "platform/forms_win.h"
#include "platform/text1252_win.h"

namespace ts {
namespace {

using detail::Fire;

}  // namespace

// ---------------------------------------------------------------- picture box

PictureBox::~PictureBox() { ReleaseBuffer(); }

// scaleMode_ is the box's own scale for its drawing calls. The placement still uses the parent's
// scale.
void PictureBox::Create(Container& parent, const PictureBoxArgs& a) {
  ApplyCommonArgs(a);
  scaleMode_ = a.scale;
  Attach(parent, PlaceOf(a), {.style = WS_CLIPCHILDREN,
                              .exStyle = static_cast<DWORD>(a.border ? WS_EX_CLIENTEDGE : 0), .handler = this});
  // cr starts zeroed, so a box whose window failed still gets a 1x1 buffer from EnsureBuffer.
  RECT cr{};
  if (hwnd_) GetClientRect(hwnd_, &cr);
  EnsureBuffer(cr.right, cr.bottom);
  Cls();
}

void PictureBox::ReleaseBuffer() {
  buf_.Reset();
  bufW_ = bufH_ = 0;
}

// The buffer follows the box's size; what was drawn stays, new area gets the
// back colour.
void PictureBox::EnsureBuffer(int w, int h) {
  // Zero sizes become 1, so a canvas always exists. Growing from 100x50 to 120x80 keeps the
  // top-left 100x50 of the drawing and fills the new strips with the back colour. Shrinking crops
  // the drawing.
  w = std::max(w, 1);
  h = std::max(h, 1);
  if (buf_ && w == bufW_ && h == bufH_) return;
  MemoryCanvas next = CreateCanvas(nullptr, w, h);
  RECT all{0, 0, w, h};
  FillRect(next.DC(), &all, BackBrush());
  // Only the overlap of the old and new sizes is copied.
  if (buf_) BitBlt(next.DC(), 0, 0, std::min(w, bufW_), std::min(h, bufH_), buf_.DC(), 0, 0, SRCCOPY);
  ReleaseBuffer();
  buf_ = std::move(next);
  bufW_ = w;
  bufH_ = h;
}

// WM_SIZE also calls EnsureBuffer, and the second call returns early because the size already
// matches.
void PictureBox::OnBoundsChanged() {
  if (!hwnd_) return;
  RECT cr;
  GetClientRect(hwnd_, &cr);
  EnsureBuffer(cr.right, cr.bottom);
}

void PictureBox::Cls() {
  // The drawing position resets even when there is no buffer to clear.
  currentX = currentY = 0;
  if (!buf_) return;
  RECT all{0, 0, bufW_, bufH_};
  FillRect(buf_.DC(), &all, BackBrush());
  Refresh();
}

void PictureBox::PrintAt(double x, double y, const std::string& text) {
  currentX = x;
  currentY = y;
  Print(text);
}

// Text is drawn at the current position in the box's scale. The position then moves to the start
// of the next line: currentX becomes 0 and currentY grows by the font's line height, converted
// back to the box's units. The inner block deselects the font before the refresh.
void PictureBox::Print(const std::string& text) {
  if (!buf_) return;
  TEXTMETRICW tm;
  {
    SelectGuard font(buf_.DC(), GetFont(font_));
    SetBkMode(buf_.DC(), TRANSPARENT);
    SetTextColor(buf_.DC(), ResolveColor(foreColor_));
    std::wstring w = Widen1252(text);
    TextOutW(buf_.DC(), ToPxX(currentX), ToPxY(currentY), w.c_str(), static_cast<int>(w.size()));
    GetTextMetricsW(buf_.DC(), &tm);
  }
  currentX = 0;
  currentY += FromPxY(tm.tmHeight);
  Refresh();
}

// Measured with the box's font and returned in the box's units; 0 without a buffer.
double PictureBox::TextWidth(const std::string& text) {
  if (!buf_) return 0;
  SelectGuard font(buf_.DC(), GetFont(font_));
  std::wstring w = Widen1252(text);
  SIZE sz{};
  GetTextExtentPoint32W(buf_.DC(), w.c_str(), static_cast<int>(w.size()), &sz);
  return FromPxX(sz.cx);
}

double PictureBox::TextHeight(const std::string& text) {
  if (!buf_) return 0;
  SelectGuard font(buf_.DC(), GetFont(font_));
  // Empty text is measured as "X", so it still yields one line height.
  std::wstring w = Widen1252(text.empty() ? std::string("X") : text);
  SIZE sz{};
  GetTextExtentPoint32W(buf_.DC(), w.c_str(), static_cast<int>(w.size()), &sz);
  return FromPxY(sz.cy);
}

// The pen is one pixel wide. The current position moves to the end point, so a following Print
// continues from there.
void PictureBox::Line(double x1, double y1, double x2, double y2, Color color) {
  if (!buf_) return;
  {
    UniquePen pen(CreatePen(PS_SOLID, 1, ResolveColor(color)));
    SelectGuard select(buf_.DC(), pen.Get());
    MoveToEx(buf_.DC(), ToPxX(x1), ToPxY(y1), nullptr);
    LineTo(buf_.DC(), ToPxX(x2), ToPxY(y2));
  }
  currentX = x2;
  currentY = y2;
  Refresh();
}

void PictureBox::Box(double x1, double y1, double x2, double y2, Color color, bool filled) {
  if (!buf_) return;
  // The corners are sorted, and 1 is added because FillRect and FrameRect exclude the right and
  // bottom edges. In pixels, x1=10 and x2=4 give l=4 and r=11, covering columns 4 through 10.
  int l = ToPxX(std::min(x1, x2)), t = ToPxY(std::min(y1, y2));
  int r = ToPxX(std::max(x1, x2)) + 1, b = ToPxY(std::max(y1, y2)) + 1;
  RECT rc{l, t, r, b};
  UniqueBrush br(CreateSolidBrush(ResolveColor(color)));
  if (filled) FillRect(buf_.DC(), &rc, br.Get());
  else FrameRect(buf_.DC(), &rc, br.Get());
  Refresh();
}

void PictureBox::Circle(double x, double y, double radius, Color color) {
  if (!buf_) return;
  // The radius is converted on the X scale and used for both axes. The +1 makes the bounds
  // inclusive, and NULL_BRUSH leaves the inside unfilled.
  const int cx = ToPxX(x), cy = ToPxY(y), r = ToPxX(radius);
  {
    UniquePen pen(CreatePen(PS_SOLID, 1, ResolveColor(color)));
    SelectGuard selectPen(buf_.DC(), pen.Get());
    SelectGuard selectBrush(buf_.DC(), GetStockObject(NULL_BRUSH));
    Ellipse(buf_.DC(), cx - r, cy - r, cx + r + 1, cy + r + 1);
  }
  Refresh();
}

void PictureBox::PSet(double x, double y, Color color) {
  if (!buf_) return;
  SetPixelV(buf_.DC(), ToPxX(x), ToPxY(y), ResolveColor(color));
  Refresh();
}

Color PictureBox::Point(double x, double y) {
  const int px = ToPxX(x), py = ToPxY(y);
  // Reads the buffer, not the screen. A point outside the buffer, or a box with no buffer, gives
  // CLR_INVALID.
  if (!buf_.DC() || px < 0 || py < 0 || px >= bufW_ || py >= bufH_) return CLR_INVALID;
  return GetPixel(buf_.DC(), px, py);
}

// A negative sw or sh means the rest of the source from sx or sy. A negative width or height means
// the source size in pixels, unscaled. For example, a 64x32 source with sx=16, sw=-1 and width=-1
// gives sw=48 and dw=48, copied by BitBlt without stretching.
void PictureBox::PaintFrom(HDC src, int srcW, int srcH, double x, double y, double width,
                           double height, int sx, int sy, int sw, int sh) {
  if (!buf_.DC() || !src) return;
  if (sw < 0) sw = srcW - sx;
  if (sh < 0) sh = srcH - sy;
  const int dx = ToPxX(x), dy = ToPxY(y);
  const int dw = width < 0 ? sw : ToPxX(width);
  const int dh = height < 0 ? sh : ToPxY(height);
  if (dw == sw && dh == sh) {
    BitBlt(buf_.DC(), dx, dy, dw, dh, src, sx, sy, SRCCOPY);
  } else {
    SetStretchBltMode(buf_.DC(), COLORONCOLOR);
    StretchBlt(buf_.DC(), dx, dy, dw, dh, src, sx, sy, sw, sh, SRCCOPY);
  }
  Refresh();
}

void PictureBox::PaintPicture(const Picture& pic, double x, double y, double width, double height,
                              int sx, int sy, int sw, int sh) {
  if (pic.Empty() || !buf_.DC()) return;
  // The picture has to be selected into a DC before it can be blitted.
  UniqueDC src = CreateMemoryDC(buf_.DC());
  SelectGuard select(src.Get(), pic.Handle());
  PaintFrom(src.Get(), pic.Width(), pic.Height(), x, y, width, height, sx, sy, sw, sh);
}

void PictureBox::PaintPicture(PictureBox& source, double x, double y, double width, double height,
                              int sx, int sy, int sw, int sh) {
  // A source box without a buffer has a null DC, and PaintFrom then does nothing.
  PaintFrom(source.buf_.DC(), source.bufW_, source.bufH_, x, y, width, height, sx, sy, sw, sh);
}

Picture PictureBox::Snapshot() {
  // The blank picture is created even when there is no buffer and is returned as it is.
  Picture p = Picture::Blank(bufW_, bufH_, 0);
  if (!buf_) return p;
  UniqueDC dst = CreateMemoryDC(buf_.DC());
  SelectGuard select(dst.Get(), p.Handle());
  BitBlt(dst.Get(), 0, 0, bufW_, bufH_, buf_.DC(), 0, 0, SRCCOPY);
  return p;
}

LRESULT PictureBox::OnWindowMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  PictureBox* pb = this;
  switch (msg) {
    // Returning 1 skips background erasing, because WM_PAINT covers the whole client area itself.
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      // The back colour covers any client area the buffer doesn't reach. The buffer goes on top of
      // it, then the windowless children for the dirty rectangle.
      PaintOffScreen(w, [pb](HDC mem, const PAINTSTRUCT& ps, const RECT& cr) {
        FillRect(mem, &cr, pb->BackBrush());
        if (pb->buf_) BitBlt(mem, 0, 0, pb->bufW_, pb->bufH_, pb->buf_.DC(), 0, 0, SRCCOPY);
        pb->PaintWindowless(mem, ps.rcPaint);
      });
      return 0;
    case WM_SIZE:
      // The client size comes packed in lParam, low word the width and high word the height.
      pb->EnsureBuffer(LOWORD(lp), HIWORD(lp));
      return 0;
  }
  LRESULT result = 0;
  // All other messages get the container behaviour first, then the default window procedure.
  if (pb->HandleMessage(w, msg, wp, lp, &result)) return result;
  return DefWindowProcW(w, msg, wp, lp);
}

// ---------------------------------------------------------------- frame

void Frame::Create(Container& parent, const FrameArgs& a) {
  ApplyCommonArgs(a);
  caption_ = a.caption;
  scaleMode_ = a.scale;
  // WS_CLIPCHILDREN keeps the frame's painting from covering its child controls.
  Attach(parent, PlaceOf(a), {.text = Widen1252(a.caption), .style = WS_CLIPCHILDREN, .handler = this});
}

void Frame::SetCaption(const std::string& text) {
  // Only the drawn caption changes; the window text set at creation is left as it was.
  caption_ = text;
  Refresh();
}

LRESULT Frame::OnWindowMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  Frame* fr = this;
  switch (msg) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PaintDC paint(w);
      HDC dc = paint.Get();
      RECT cr;
      GetClientRect(w, &cr);
      FillRect(dc, &cr, fr->BackBrush());
      SelectGuard font(dc, GetFont(fr->font_));
      TEXTMETRICW tm;
      GetTextMetricsW(dc, &tm);
      RECT edge = cr;
      // The etched edge starts half a line down, so its top line runs through the middle of the
      // caption.
      edge.top += tm.tmHeight / 2;
      DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
      if (!fr->caption_.empty()) {
        std::wstring text = Widen1252(fr->caption_);
        SIZE sz{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &sz);
        // The caption's background is cleared over the line from x=6, and the text is drawn at
        // x=8, leaving 2 pixels free on each side.
        RECT tr{6, 0, 6 + sz.cx + 4, tm.tmHeight};
        FillRect(dc, &tr, fr->BackBrush());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, ResolveColor(fr->foreColor_));
        TextOutW(dc, 8, 0, text.c_str(), static_cast<int>(text.size()));
      }
      // The font is deselected before the windowless children paint into the same DC.
      font.Restore();
      fr->PaintWindowless(dc, paint.Dirty());
      return 0;
    }
  }
  LRESULT result = 0;
  if (fr->HandleMessage(w, msg, wp, lp, &result)) return result;
  return DefWindowProcW(w, msg, wp, lp);
}

// ---------------------------------------------------------------- check box

void CheckBox::Create(Container& parent, const CheckBoxArgs& a) {
  ApplyCommonArgs(a);
  value_ = a.value;
  Attach(parent, PlaceOf(a), {.cls = L"BUTTON", .text = Widen1252(a.caption),
                              .style = BS_3STATE | WS_TABSTOP});
  if (hwnd_) SendMessageW(hwnd_, BM_SETCHECK, static_cast<WPARAM>(value_), 0);
}

void CheckBox::SetValue(int v) {
  if (v == value_) return;
  value_ = v;
  if (hwnd_) SendMessageW(hwnd_, BM_SETCHECK, static_cast<WPARAM>(v), 0);
  // The event fires whenever the value changes, from a click or from code.
  Fire(onClick);
}

void CheckBox::SetCaption(const std::string& text) {
  // The caption is not stored, so without a window it is lost.
  if (hwnd_) SetWindowTextW(hwnd_, Widen1252(text).c_str());
}

void CheckBox::OnCommand(int code) {
  // A click toggles between unchecked and checked (grey only comes from code).
  if (code == BN_CLICKED) SetValue(value_ == 1 ? 0 : 1);
}

// ---------------------------------------------------------------- option buttons

void OptionButton::Create(Container& parent, const OptionButtonArgs& a) {
  ApplyCommonArgs(a);
  Attach(parent, PlaceOf(a), {.cls = L"BUTTON", .text = Widen1252(a.caption),
                              .style = BS_RADIOBUTTON | WS_TABSTOP});
  // Sends the current value_ to the new window.
  SetChecked(value_);
}

// Sets the state only, with no event and no group logic.
void OptionButton::SetChecked(bool v) {
  value_ = v;
  if (hwnd_) SendMessageW(hwnd_, BM_SETCHECK, v ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Unchecking fires nothing and leaves the group alone. Checking in a group goes through Choose,
// which unchecks the others and fires the events. An ungrouped button just checks and fires
// onClick.
void OptionButton::SetValue(bool v) {
  if (v == value_) return;
  if (!v) {
    SetChecked(false);
    return;
  }
  if (group_) group_->Choose(this);
  else SetChecked(true), Fire(onClick);
}

void OptionButton::SetCaption(const std::string& text) {
  if (hwnd_) SetWindowTextW(hwnd_, Widen1252(text).c_str());
}

void OptionButton::OnCommand(int code) {
  // Clicking an already checked button does nothing, because SetValue returns early.
  if (code == BN_CLICKED) SetValue(true);
}

// Returns the button's index in the group. Adding a button that is already listed is not checked
// for.
int OptionGroup::Add(OptionButton& b) {
  b.group_ = this;
  buttons_.push_back(&b);
  return static_cast<int>(buttons_.size()) - 1;
}

void OptionGroup::Select(int index) {
  // An index out of range is ignored.
  if (index < 0 || index >= Count()) return;
  buttons_[static_cast<size_t>(index)]->SetValue(true);
}

int OptionGroup::Selected() const {
  // The first checked button wins; -1 when none is checked.
  for (size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i]->value_) return static_cast<int>(i);
  }
  return -1;
}

// Two events fire: first the chosen button's onClick, then the group's onClick with its index. A
// button that is not in the list gets index -1.
void OptionGroup::Choose(OptionButton* chosen) {
  if (chosen->value_) return;
  int index = -1;
  for (size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i] == chosen) index = static_cast<int>(i);
    else if (buttons_[i]->value_) buttons_[i]->SetChecked(false);
  }
  chosen->SetChecked(true);
  Fire(chosen->onClick);
  Fire(onClick, index);
}

// ---------------------------------------------------------------- scroll bar

void HScrollBar::Create(Container& parent, const HScrollBarArgs& a) {
  ApplyCommonArgs(a);
  min_ = a.min;
  // Reversed bounds collapse onto min: min 10 and max 5 give a range of 10..10 and a value of 10.
  max_ = std::max(a.min, a.max);
  value_ = std::clamp(a.value, min_, max_);
  small_ = a.smallChange;
  large_ = a.largeChange;
  Attach(parent, PlaceOf(a), {.cls = L"SCROLLBAR", .style = SBS_HORZ | WS_TABSTOP});
  if (hwnd_) {
    // The fields are cbSize, fMask, nMin, nMax, nPage, nPos, nTrackPos; nPage 0 draws a thumb of
    // default size.
    SCROLLINFO si{sizeof(si), SIF_RANGE | SIF_POS, min_, max_, 0, value_, 0};
    SetScrollInfo(hwnd_, SB_CTL, &si, TRUE);
  }
}

// Moves the value and the thumb without any event. SetValue and thumb tracking build on it.
void HScrollBar::Apply(int v) {
  value_ = v;
  if (hwnd_) {
    SCROLLINFO si{sizeof(si), SIF_POS, 0, 0, 0, v, 0};
    SetScrollInfo(hwnd_, SB_CTL, &si, TRUE);
  }
}

// With range 0..100, value 98 and a small change of 5, a line-right step asks for 103, is clamped
// to 100 and fires onChange.
void HScrollBar::SetValue(int v) {
  v = std::clamp(v, min_, max_);
  if (v == value_) return;
  Apply(v);
  Fire(onChange);
}

void HScrollBar::OnScroll(int code) {
  switch (code) {
    case SB_LINELEFT: SetValue(value_ - small_); break;
    case SB_LINERIGHT: SetValue(value_ + small_); break;
    case SB_PAGELEFT: SetValue(value_ - large_); break;
    case SB_PAGERIGHT: SetValue(value_ + large_); break;
    case SB_LEFT: SetValue(min_); break;
    case SB_RIGHT: SetValue(max_); break;
    // Each thumb move fires onScroll. The value at the start of the drag is kept for the final
    // onChange.
    case SB_THUMBTRACK: {
      SCROLLINFO si{sizeof(si), SIF_TRACKPOS, 0, 0, 0, 0, 0};
      GetScrollInfo(hwnd_, SB_CTL, &si);
      if (!dragging_) {
        dragging_ = true;
        dragStart_ = value_;
      }
      const int v = std::clamp(si.nTrackPos, min_, max_);
      if (v != value_) {
        Apply(v);
        Fire(onScroll);
      }
      break;
    }
    case SB_THUMBPOSITION:
    case SB_ENDSCROLL:
      if (dragging_) {
        dragging_ = false;
        // onChange fires once per drag and only on a net change: dragging from 20 to 50 and back
        // to 20 fires onScroll but no onChange.
        if (value_ != dragStart_) Fire(onChange);
      }
      break;
  }
}

// ---------------------------------------------------------------- text box, button

void TextBox::Create(Container& parent, const TextBoxArgs& a) {
  ApplyCommonArgs(a);
  // A multi-line box wraps and scrolls vertically; a single line scrolls horizontally.
  DWORD style = WS_TABSTOP | (a.multiLine ? ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL : ES_AUTOHSCROLL);
  if (a.locked) style |= ES_READONLY;
  Attach(parent, PlaceOf(a), {.cls = L"EDIT", .text = Widen1252(a.text), .style = style,
                              .exStyle = WS_EX_CLIENTEDGE});
}

std::string TextBox::Text() const {
  // The text lives only in the window; without one it is "".
  return hwnd_ ? WindowText1252(hwnd_) : std::string();
}

void TextBox::SetText(const std::string& text) {
  // The control reports the change itself (EN_CHANGE), once.
  if (hwnd_ && text != Text()) SetWindowTextW(hwnd_, Widen1252(text).c_str());
}

void TextBox::OnCommand(int code) {
  // Also fires when SetText changes the text from code.
  if (code == EN_CHANGE) Fire(onChange);
}

void CommandButton::Create(Container& parent, const CommandButtonArgs& a) {
  ApplyCommonArgs(a);
  Attach(parent, PlaceOf(a), {.cls = L"BUTTON", .text = Widen1252(a.caption),
                              .style = BS_PUSHBUTTON | WS_TABSTOP});
}

void CommandButton::SetCaption(const std::string& text) {
  if (hwnd_) SetWindowTextW(hwnd_, Widen1252(text).c_str());
}

void CommandButton::OnCommand(int code) {
  if (code == BN_CLICKED) Fire(onClick);
}

}  // namespace ts
