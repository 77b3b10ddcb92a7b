/*
 * Windows helpers for forms. One toggles a form's always-on-top state. Another cuts a window
 * region that hides the client area except for labels, buttons, images and picture boxes. A third
 * tells whether a font is available on the default printer's device context. That check collects
 * the face names through EnumFontFamiliesExW, narrows them to code page 1252 and hands them to
 * FontListContains.
 */
#include "features/formhelpers_win.h"

#include <winspool.h>

#include <cmath>
#include <vector>

#include "features/formhelpers.h"
#include "platform/handles_win.h"
#include "platform/text1252_win.h"

namespace ts {

void SetFormOnTop(HWND window, bool onTop) {
  // The flags keep position, size and activation, so only the topmost state changes.
  SetWindowPos(window, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

void SetFormOnTop(Form& form, bool onTop) {
  if (form.Hwnd()) SetFormOnTop(form.Hwnd(), onTop);
}

void ApplyFormTransparency(Form& form) {
  HWND w = form.Hwnd();
  // A form with no window, or a minimized one, keeps its current region.
  if (!w || IsIconic(w)) return;
  const double W = form.Width(), H = form.Height();
  const double cw = form.ClientWidthPx(), ch = form.ClientHeightPx();
  // The border is taken as equal on both sides and the title as the height left after the bottom
  // border and client. For example, W 316 with client 300 gives b 8, and H 400 with client 360
  // then gives t 32.
  const double b = (W - cw) / 2;
  const double t = H - b - ch;
  auto px = [](double v) { return static_cast<int>(std::lround(v)); };

  UniqueRegion region(CreateRectRgn(0, 0, px(W), px(H)));
  {
    UniqueRegion client(CreateRectRgn(px(b), px(t), px(W - b), px(H - b)));
    // Starts from the whole window and removes the client area, leaving the frame visible.
    CombineRgn(region.Get(), region.Get(), client.Get(), RGN_DIFF);
  }
  // Every measure with the horizontal conversion, as the overlay has always
  // been cut (pixels are square on the screens it runs on).
  const double perPixel = form.GetScaleMode() == ScaleMode::kTwips ? TwipsPerPixelX() : 1.0;
  for (Control* c : form.Children()) {
    const Control::Kind k = c->GetKind();
    if (k != Control::Kind::kLabel && k != Control::Kind::kCommandButton &&
        k != Control::Kind::kImage && k != Control::Kind::kPictureBox) {
      continue;
    }
    // Child positions in form units become pixels by dividing by perPixel, then shift by the
    // border and title to window coordinates.
    const double l = b + c->Left() / perPixel, tp = t + c->Top() / perPixel;
    UniqueRegion r(CreateRectRgn(px(l), px(tp), px(l + c->Width() / perPixel), px(tp + c->Height() / perPixel)));
    CombineRgn(region.Get(), region.Get(), r.Get(), RGN_OR);
  }
  // On success the window owns the region; on failure it is still ours.
  if (SetWindowRgn(w, region.Get(), TRUE)) (void)region.Release();
}

namespace {
int CALLBACK CollectFont(const LOGFONTW* lf, const TEXTMETRICW*, DWORD, LPARAM lp) {
  // Returning 1 keeps the enumeration going; a face listed again under another charset does not
  // change the result.
  reinterpret_cast<std::vector<std::string>*>(lp)->push_back(Narrow1252(lf->lfFaceName));
  return 1;
}
}  // namespace

bool IsFontInstalled(const std::string& fontName) {
  DWORD size = 0;
  // The first call with no buffer only reports the needed length; a length of 0 means there is no
  // default printer.
  GetDefaultPrinterW(nullptr, &size);
  if (size == 0) return false;
  std::vector<wchar_t> printer(size);
  if (!GetDefaultPrinterW(printer.data(), &size)) return false;
  UniqueDC dc(CreateDCW(L"WINSPOOL", printer.data(), nullptr, nullptr));
  if (!dc) return false;
  std::vector<std::string> fonts;
  LOGFONTW lf{};
  lf.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExW(dc.Get(), &lf, CollectFont, reinterpret_cast<LPARAM>(&fonts), 0);
  // The printer context is released before the names are compared.
  dc.Reset();
  return FontListContains(fonts, fontName);
}

}  // namespace ts
