#include "services/offer_win.h"

#include <windowsx.h>

#include "platform/app_win.h"
#include "platform/forms_win.h"
#include "platform/text1252_win.h"
#include "services/offer_counter.h"
#include "services/registry_win.h"
#include "services/update_win.h"
#include "services/web_addresses.h"

namespace ts {
namespace {

constexpr const char* kOfferValue = "BrindlepotAdd";

HKEY OpenOfferKey(const std::string& product) {
  const std::wstring sub = Widen1252("software\\wendrake\\" + product);
  HKEY key = nullptr;
  // The counter is only read and written.
  if (RegOpenKeyExW(HKEY_CURRENT_USER, sub.c_str(), 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key) !=
      ERROR_SUCCESS)
    return nullptr;
  return key;
}

OfferCounterValue ReadOfferCounter(HKEY key) {
  using Kind = OfferCounterValue::Kind;
  RegValue value;
  const int32_t code = RegReadValue(key, kOfferValue, value);
  if (code == ERROR_FILE_NOT_FOUND) return {Kind::Missing, 0};
  if (code == 0 && value.IsNumber()) return {Kind::Number, static_cast<uint32_t>(value.Number())};
  // Text, bytes, or a value that cannot be read: not ours to change.
  return {Kind::NotANumber, 0};
}

// --- the window -----------------------------------------------------------

// Measures in twips, as the window was laid out.
constexpr int kInnerWidth = 5445, kInnerHeight = 6585;
constexpr int kPictureTop = -480;
struct TwipRect {
  int left, top, width, height;
};
constexpr TwipRect kHeader{262, 720, 4920, 330};       // inside the picture
constexpr TwipRect kFreeTrial{1195, 3160, 3135, 750};  // inside the picture
constexpr TwipRect kProduct{1200, 4200, 3015, 2585};   // inside the picture

constexpr int kIdHeader = 101, kIdFreeTrial = 102, kIdProduct = 103;
constexpr const wchar_t* kFormClass = L"TsFrmBrindlepotAdd";
constexpr const wchar_t* kClickClass = L"TsOfferClickLabel";

struct OfferWindow {
  std::string product;
  HBITMAP art = nullptr;
  HFONT headerFont = nullptr;
  bool clicked = false;
  bool closed = false;
};

int Px(int twips) { return MulDiv(twips, 1, TwipsPerPixelX()); }

// A label without text that only takes clicks: it paints nothing, so the
// artwork under it shows, and its class carries the hand pointer. A click is
// a press and a release both on the label: a press elsewhere released here,
// or a press here released elsewhere, is none. The window's user data is set
// while a press on it holds the mouse.
LRESULT CALLBACK ClickLabelProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(w, &ps);
      EndPaint(w, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
      SetCapture(w);
      SetWindowLongPtrW(w, GWLP_USERDATA, 1);
      return 0;
    case WM_CAPTURECHANGED:
      SetWindowLongPtrW(w, GWLP_USERDATA, 0);
      return 0;
    case WM_LBUTTONUP: {
      const bool pressedHere = GetWindowLongPtrW(w, GWLP_USERDATA) != 0;
      SetWindowLongPtrW(w, GWLP_USERDATA, 0);
      if (GetCapture() == w) ReleaseCapture();
      RECT r;
      GetClientRect(w, &r);
      const POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      if (pressedHere && PtInRect(&r, p))
        SendMessageW(GetParent(w), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(w), STN_CLICKED),
                     reinterpret_cast<LPARAM>(w));
      return 0;
    }
  }
  return DefWindowProcW(w, msg, wp, lp);
}

// Form_Resize: the window stands in the middle of the screen.
void CentreOnScreen(HWND w) {
  const int tpp = TwipsPerPixelX();
  const int screenW = GetSystemMetrics(SM_CXSCREEN) * tpp;
  const int screenH = GetSystemMetrics(SM_CYSCREEN) * tpp;
  SetWindowPos(w, nullptr, (screenW - kInnerWidth) / 2 / tpp, (screenH - kInnerHeight) / 2 / tpp,
               0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND MakeChild(HWND parent, const wchar_t* cls, const wchar_t* text, DWORD style, int id,
               const TwipRect& r) {
  return CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, Px(r.left),
                         Px(kPictureTop + r.top), Px(r.width), Px(r.height), parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

// The click on either label: no more offers, the product's page, the end.
void OfferClicked(HWND w, OfferWindow& ow) {
  if (ow.clicked) return;
  ow.clicked = true;
  StopOffers(ow.product);
  OpenWebPage(BrindlepotPageUrl(), w);
  SendMessageW(w, WM_CLOSE, 0, 0);
}

LRESULT CALLBACK OfferFormProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  auto* ow = reinterpret_cast<OfferWindow*>(GetWindowLongPtrW(w, GWLP_USERDATA));
  switch (msg) {
    case WM_NCCREATE: {
      auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
      SetWindowLongPtrW(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
      break;
    }
    case WM_CREATE: {
      HWND header = MakeChild(w, L"STATIC", L"Special Offer for Tablesage Players", SS_CENTER,
                              kIdHeader, kHeader);
      SendMessageW(header, WM_SETFONT, reinterpret_cast<WPARAM>(ow->headerFont), FALSE);
      MakeChild(w, kClickClass, L"", 0, kIdFreeTrial, kFreeTrial);
      MakeChild(w, kClickClass, L"", 0, kIdProduct, kProduct);
      CentreOnScreen(w);
      return 0;
    }
    case WM_SIZE:
      if (wp != SIZE_MINIMIZED) CentreOnScreen(w);
      break;
    case WM_CTLCOLORSTATIC:  // the header lies on the artwork
      SetBkMode(reinterpret_cast<HDC>(wp), TRANSPARENT);
      SetTextColor(reinterpret_cast<HDC>(wp), RGB(255, 255, 255));
      return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(w, &ps);
      RECT client;
      GetClientRect(w, &client);
      FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      if (ow && ow->art) {
        BITMAP bm{};
        GetObjectW(ow->art, sizeof bm, &bm);
        HDC mem = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(mem, ow->art);
        BitBlt(dc, 0, Px(kPictureTop), bm.bmWidth, bm.bmHeight, mem, 0, 0, SRCCOPY);
        SelectObject(mem, old);
        DeleteDC(mem);
      }
      EndPaint(w, &ps);
      return 0;
    }
    case WM_COMMAND:
      if (HIWORD(wp) == STN_CLICKED && (LOWORD(wp) == kIdFreeTrial || LOWORD(wp) == kIdProduct)) {
        OfferClicked(w, *ow);
        return 0;
      }
      break;
    case WM_CLOSE:
      // The owner comes back before the window goes, so that activation
      // returns to it and not to some other program.
      if (HWND owner = GetWindow(w, GW_OWNER)) EnableWindow(owner, TRUE);
      DestroyWindow(w);
      return 0;
    case WM_DESTROY:
      if (ow) ow->closed = true;
      return 0;
  }
  return DefWindowProcW(w, msg, wp, lp);
}

void RegisterClasses(HINSTANCE inst) {
  static bool done = false;
  if (done) return;
  done = true;
  WNDCLASSEXW fc{};
  fc.cbSize = sizeof fc;
  fc.lpfnWndProc = OfferFormProc;
  fc.hInstance = inst;
  fc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  fc.lpszClassName = kFormClass;
  RegisterClassExW(&fc);

  WNDCLASSEXW lc{};
  lc.cbSize = sizeof lc;
  lc.lpfnWndProc = ClickLabelProc;
  lc.hInstance = inst;
  lc.hCursor = LoadCursorW(inst, L"TS_OFFER_HAND");
  if (!lc.hCursor) lc.hCursor = LoadCursorW(nullptr, IDC_HAND);
  lc.lpszClassName = kClickClass;
  RegisterClassExW(&lc);
}

}  // namespace

bool ShouldShowOffer(const std::string& product) {
  HKEY key = OpenOfferKey(product);
  if (!key) return false;
  const OfferCounterStep step = NextOfferCount(ReadOfferCounter(key));
  if (step.write) RegWriteValue(key, kOfferValue, static_cast<int32_t>(*step.write));
  RegCloseKey(key);
  return step.show;
}

void StopOffers(const std::string& product) {
  HKEY key = OpenOfferKey(product);
  if (!key) return;
  RegWriteValue(key, kOfferValue, static_cast<int32_t>(kMaxOffers));
  RegCloseKey(key);
}

void ShowBrindlepotOffer(HWND owner, const std::string& product) {
  HINSTANCE inst = GetModuleHandleW(nullptr);
  RegisterClasses(inst);
  OfferWindow ow;
  ow.product = product;
  ow.art = static_cast<HBITMAP>(
      LoadImageW(inst, L"TS_OFFER_ART", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  HDC screen = GetDC(nullptr);
  const int height = -MulDiv(12, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  ow.headerFont = CreateFontW(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                              DEFAULT_PITCH | FF_SWISS, L"Arial");

  // A fixed frame with a title and a close box but no icon.
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  const DWORD exStyle = WS_EX_DLGMODALFRAME;
  RECT r{0, 0, Px(kInnerWidth), Px(kInnerHeight)};
  AdjustWindowRectEx(&r, style, FALSE, exStyle);
  HWND w = CreateWindowExW(exStyle, kFormClass, L"Brindlepot - Free 5-Day trial", style, 0, 0,
                           r.right - r.left, r.bottom - r.top, owner, nullptr, inst, &ow);
  if (w) {
    SendMessageW(w, WM_SETICON, ICON_SMALL, 0);
    SendMessageW(w, WM_SETICON, ICON_BIG, 0);
    const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (ownerWasEnabled) EnableWindow(owner, FALSE);
    ShowWindow(w, SW_SHOWNORMAL);
    UpdateWindow(w);
    MSG msg;
    while (!ow.closed) {
      const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
      if (got == 0) {  // the program is ending: pass the quit on
        PostQuitMessage(static_cast<int>(msg.wParam));
        break;
      }
      if (got < 0) break;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    if (ownerWasEnabled) EnableWindow(owner, TRUE);
    if (IsWindow(w)) DestroyWindow(w);
  }
  if (ow.headerFont) DeleteObject(ow.headerFont);
  if (ow.art) DeleteObject(ow.art);
  // The click ends the program at once; the other windows are not unloaded.
  if (ow.clicked) EndProgram(0);
}

}  // namespace ts
