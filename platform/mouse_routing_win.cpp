// What every container window (form, picture box, frame) does alike: its
// scale, the painting of its windowless children and the routing of the mouse
// and of control notifications to them.
#include <windows.h>
#include <windowsx.h>

#include <cmath>

#include "platform/forms_detail_win.h"
#include "platform/forms_win.h"

namespace ts {
namespace {

using detail::Fire;
using detail::kControlProp;

// Builds the event a handler sees. The shift value is a bit set: 1 for Shift and 2 for Ctrl, both
// from the message flags, and 4 for Alt, read from the key state because the mouse flags carry no
// Alt bit.
MouseEvent MakeEvent(int button, WPARAM wp, double x, double y) {
  MouseEvent e;
  e.button = button;
  e.shift = ((wp & MK_SHIFT) ? 1 : 0) | ((wp & MK_CONTROL) ? 2 : 0) |
            (GetKeyState(VK_MENU) < 0 ? 4 : 0);
  e.x = x;
  e.y = y;
  return e;
}

// Reports the held buttons as a bit set in the same 1, 2, 4 order as the button numbers, so left
// and right together give 3.
int ButtonsDown(WPARAM wp) {
  return ((wp & MK_LBUTTON) ? 1 : 0) | ((wp & MK_RBUTTON) ? 2 : 0) | ((wp & MK_MBUTTON) ? 4 : 0);
}

using detail::Fire;

}  // namespace

// ---------------------------------------------------------------- containers

int Container::ToPxX(double units) const {
  // In twips mode, units are divided by the twips per pixel and rounded; for example, 1440 twips
  // at 15 twips per pixel is 96 pixels. In any other mode, the value passes through as pixels.
  return static_cast<int>(std::lround(scaleMode_ == ScaleMode::kTwips ? units / TwipsPerPixelX() : units));
}
int Container::ToPxY(double units) const {
  return static_cast<int>(std::lround(scaleMode_ == ScaleMode::kTwips ? units / TwipsPerPixelY() : units));
}
double Container::FromPxX(int px) const {
  return scaleMode_ == ScaleMode::kTwips ? static_cast<double>(px) * TwipsPerPixelX() : px;
}
double Container::FromPxY(int px) const {
  return scaleMode_ == ScaleMode::kTwips ? static_cast<double>(px) * TwipsPerPixelY() : px;
}

// Climbs through each control's parent until a Form is found. A parentless control, or a container
// that is neither a Form nor a Control, gives null.
Form* Container::TopForm() {
  if (auto* f = dynamic_cast<Form*>(this)) return f;
  auto* c = dynamic_cast<Control*>(this);
  return c && c->parent_ ? c->parent_->TopForm() : nullptr;
}

Control* Container::WindowlessAt(POINT p) const {
  // Searches from the last child backwards, which is the reverse of the paint order. Where
  // windowless children overlap, the one painted on top wins.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    Control* c = *it;
    if (!c->Windowless() || !c->visible_ || !c->enabled_) continue;
    RECT r = c->RectPx();
    if (PtInRect(&r, p)) return c;
  }
  return nullptr;
}

void Container::PaintWindowless(HDC dc, const RECT& clip) {
  for (Control* c : children_) {
    if (!c->Windowless() || !c->visible_) continue;
    RECT r = c->RectPx(), both;
    if (!IntersectRect(&both, &r, &clip)) continue;
    // Each child paints clipped to its own rectangle. Restoring the saved state keeps one child's
    // clip and drawing settings out of the next child's paint.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
    c->Paint(dc);
    RestoreDC(dc, saved);
  }
}

bool Container::SetCursorFor(HWND w, WPARAM wp, LPARAM lp, LRESULT* result) {
  // Only the client area is handled here; over the border or caption, the default cursor handling
  // runs.
  if (LOWORD(lp) != HTCLIENT) return false;
  HWND over = reinterpret_cast<HWND>(wp);
  HCURSOR cur = nullptr;
  if (over == w) {
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(w, &p);
    Control* hit = WindowlessAt(p);
    cur = hit && hit->cursor_ ? hit->cursor_ : SelfCursor();
  } else {
    // A standard control asks its parent first; our own child containers
    // decide for themselves (their windowless children may differ).
    auto* c = static_cast<Control*>(GetPropW(over, kControlProp));
    if (c && c->kind_ != Control::Kind::kPictureBox && c->kind_ != Control::Kind::kFrame) cur = c->cursor_;
  }
  if (!cur) return false;
  ::SetCursor(cur);
  *result = TRUE;
  return true;
}

void Container::ButtonDown(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  const int button = msg == WM_LBUTTONDOWN ? 1 : msg == WM_RBUTTONDOWN ? 2 : 4;
  POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  Control* hit = WindowlessAt(p);
  // The press fixes the target for the whole drag: either the windowless child under the point or,
  // when none is hit, the container itself. Capture keeps the moves and the release coming to this
  // window even outside it.
  captureTarget_ = hit;
  captureSelf_ = hit == nullptr;
  SetCapture(w);
  if (hit) {
    Fire(hit->onMouseDown, MakeEvent(button, wp, FromPxX(p.x - hit->left_), FromPxY(p.y - hit->top_)));
  } else {
    Fire(SelfHandlers().onMouseDown, MakeEvent(button, wp, FromPxX(p.x), FromPxY(p.y)));
  }
}

void Container::ButtonUp(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  const int button = msg == WM_LBUTTONUP ? 1 : msg == WM_RBUTTONUP ? 2 : 4;
  POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  // A click is a press and a release on the same control: a release whose
  // press was elsewhere (another window, another control) clicks nothing
  // here, though the control under it still sees the release.
  Control* const pressed = captureTarget_;
  const bool pressedSelf = captureSelf_;
  Control* target = captureTarget_;
  // With no recorded press (for example, after capture was lost), the release goes to the
  // windowless child under the point, or to the container when no child is there.
  const bool self = captureSelf_ || (!target && !WindowlessAt(p));
  if (!target && !captureSelf_) target = WindowlessAt(p);
  // The recorded target is kept until the last held button is up, so releasing one of two pressed
  // buttons still reaches the first press's target.
  if ((wp & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) {
    captureTarget_ = nullptr;
    captureSelf_ = false;
    if (GetCapture() == w) ReleaseCapture();
  }
  if (target) {
    RECT r = target->RectPx();
    const bool inside = PtInRect(&r, p) != FALSE;
    Fire(target->onMouseUp, MakeEvent(button, wp, FromPxX(p.x - target->left_), FromPxY(p.y - target->top_)));
    // Pressing on a child, dragging off it and releasing gives that child a MouseUp but no Click,
    // because the release point lies outside its rectangle.
    if (button == 1 && inside && target == pressed) Fire(target->onClick);
  } else if (self) {
    Fire(SelfHandlers().onMouseUp, MakeEvent(button, wp, FromPxX(p.x), FromPxY(p.y)));
    RECT cr;
    GetClientRect(w, &cr);
    if (button == 1 && pressedSelf && PtInRect(&cr, p)) Fire(SelfHandlers().onClick);
  }
}

void Container::MouseMove(HWND w, WPARAM wp, LPARAM lp) {
  POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  Control* target = nullptr;
  bool self = false;
  // While a press holds capture, its target receives every move; otherwise each move goes to
  // whatever lies under the pointer.
  if (GetCapture() == w && (captureTarget_ || captureSelf_)) {
    target = captureTarget_;
    self = captureSelf_;
  } else {
    target = WindowlessAt(p);
    self = target == nullptr;
  }
  const int buttons = ButtonsDown(wp);
  if (target) {
    Fire(target->onMouseMove, MakeEvent(buttons, wp, FromPxX(p.x - target->left_), FromPxY(p.y - target->top_)));
  } else if (self) {
    Fire(SelfHandlers().onMouseMove, MakeEvent(buttons, wp, FromPxX(p.x), FromPxY(p.y)));
  }
}

bool Container::HandleMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  switch (msg) {
    case WM_COMMAND: {
      auto* c = static_cast<Control*>(GetPropW(reinterpret_cast<HWND>(lp), kControlProp));
      // A zero lp, as a menu or accelerator command sends, names no control and is left to the
      // default handling.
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
      // A colour request answers with the control's own text and back colours. The returned brush
      // fills the rest of its background.
      auto* c = static_cast<Control*>(GetPropW(reinterpret_cast<HWND>(lp), kControlProp));
      if (!c) return false;
      HDC dc = reinterpret_cast<HDC>(wp);
      SetTextColor(dc, ResolveColor(c->foreColor_));
      SetBkColor(dc, ResolveColor(c->backColor_));
      *result = reinterpret_cast<LRESULT>(c->BackBrush());
      return true;
    }
    case WM_SETCURSOR: return SetCursorFor(w, wp, lp, result);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      ButtonDown(w, msg, wp, lp);
      *result = 0;
      return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      ButtonUp(w, msg, wp, lp);
      *result = 0;
      return true;
    case WM_MOUSEMOVE:
      MouseMove(w, wp, lp);
      *result = 0;
      return true;
    // Losing capture drops the recorded press, so a later release is routed by position. Returning
    // false lets the default processing run as well.
    case WM_CAPTURECHANGED:
      captureTarget_ = nullptr;
      captureSelf_ = false;
      return false;
  }
  return false;
}

}  // namespace ts
