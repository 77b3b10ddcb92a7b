// The offer counter in the real registry and the offer window on screen.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "features/offer_win.h"
#include "features/web_addresses.h"
#include "platform/app_win.h"
#include "platform/forms_win.h"
#include "platform/handles_win.h"
#include "web_win_fixture.h"

namespace ts {
namespace {

using namespace webtest;

constexpr const char* kProduct = "TablesageWebTest";
constexpr const wchar_t* kKey = L"software\\wendrake\\TablesageWebTest";

class OfferWin : public ::testing::Test {
 protected:
  void SetUp() override { RegDeleteKeyW(HKEY_CURRENT_USER, kKey); }
  void TearDown() override { RegDeleteKeyW(HKEY_CURRENT_USER, kKey); }

  static bool KeyExists() {
    UniqueKey k;
    return RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_READ, k.Put()) == ERROR_SUCCESS;
  }
  static void CreateKey() {
    UniqueKey k;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, k.Put(),
                              nullptr),
              ERROR_SUCCESS);
  }
  static void SetRaw(DWORD type, const void* data, DWORD size) {
    CreateKey();
    RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"BrindlepotAdd", type, data, size);
  }
  static void SetCounter(DWORD n) { SetRaw(REG_DWORD, &n, sizeof n); }
  // The stored value as type and bytes.
  static std::pair<DWORD, std::string> Raw() {
    BYTE buf[64];
    DWORD size = sizeof buf, type = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, L"BrindlepotAdd", RRF_RT_ANY, &type, buf, &size) !=
        ERROR_SUCCESS)
      return {0, "<none>"};
    return {type, std::string(reinterpret_cast<char*>(buf), size)};
  }
  static std::pair<DWORD, std::string> Dword(DWORD n) {
    return {REG_DWORD, std::string(reinterpret_cast<char*>(&n), 4)};
  }
};

TEST_F(OfferWin, WithoutTheKeyNoOfferAndNoKey) {
  for (int exit = 0; exit < 6; ++exit) EXPECT_FALSE(ShouldShowOffer(kProduct));
  StopOffers(kProduct);
  EXPECT_FALSE(KeyExists());
}

TEST_F(OfferWin, FiveOffersThenNone) {
  CreateKey();
  for (DWORD n = 1; n <= 5; ++n) {
    EXPECT_TRUE(ShouldShowOffer(kProduct)) << n;
    EXPECT_EQ(Raw(), Dword(n));
  }
  EXPECT_FALSE(ShouldShowOffer(kProduct));
  EXPECT_EQ(Raw(), Dword(5));
}

TEST_F(OfferWin, CountersFromOutside) {
  struct C {
    DWORD start;
    bool show;
    DWORD after;
  } cases[] = {{0, true, 1}, {4, true, 5}, {5, false, 5}, {7, false, 7},
               {0x7FFFFFFF, false, 0x7FFFFFFF}, {0xFFFFFFFF, false, 0xFFFFFFFF}};
  for (const C& c : cases) {
    SCOPED_TRACE(c.start);
    SetCounter(c.start);
    EXPECT_EQ(ShouldShowOffer(kProduct), c.show);
    EXPECT_EQ(Raw(), Dword(c.after));
  }
}

TEST_F(OfferWin, ValuesThatAreNoNumberStayAsTheyAre) {
  const wchar_t text[] = L"abc";
  SetRaw(REG_SZ, text, sizeof text);
  const auto before = Raw();
  EXPECT_FALSE(ShouldShowOffer(kProduct));
  EXPECT_EQ(Raw(), before);

  const BYTE bytes[] = {1, 2, 3, 4, 5, 6};
  SetRaw(REG_BINARY, bytes, sizeof bytes);
  EXPECT_FALSE(ShouldShowOffer(kProduct));
  EXPECT_EQ(Raw(), (std::pair<DWORD, std::string>{REG_BINARY, "\1\2\3\4\5\6"}));
}

TEST_F(OfferWin, StopOffersSetsTheLimit) {
  SetCounter(1);
  StopOffers(kProduct);
  EXPECT_EQ(Raw(), Dword(5));
  EXPECT_FALSE(ShouldShowOffer(kProduct));
}

// --- the window -------------------------------------------------------------

struct ProgramEnded {
  int code;
};

constexpr const wchar_t* kOfferTitle = L"Brindlepot - Free 5-Day trial";

// Runs `act` on the offer window once it shows, from a timer of the window's
// own message loop.
std::function<void(HWND)> g_act;
void CALLBACK ActOnOffer(HWND, UINT, UINT_PTR id, DWORD) {
  HWND w = FindWindowW(nullptr, kOfferTitle);
  if (!w || !IsWindowVisible(w)) return;
  KillTimer(nullptr, id);
  g_act(w);
}

void ShowAndAct(HWND owner, std::function<void(HWND)> act) {
  g_act = std::move(act);
  SetTimer(nullptr, 0, 50, ActOnOffer);
  ShowBrindlepotOffer(owner, kProduct);
}

int Tpp() {
  WindowDC dc(nullptr);
  return 1440 / GetDeviceCaps(dc.Get(), LOGPIXELSX);
}

// The label of the offer form at a point of its client area: the last one
// created there (the one on top).
const Label* LabelAt(HWND offer, POINT p) {
  Form* form = Form::FromHwnd(offer);
  if (!form) return nullptr;
  const Label* found = nullptr;
  for (const Control* c : form->Children()) {
    const RECT r = c->RectPx();
    if (c->GetKind() == Control::Kind::kLabel && PtInRect(&r, p)) found = static_cast<const Label*>(c);
  }
  return found;
}

// The pointer the window shows with the mouse at a point of its client area.
HCURSOR CursorAt(HWND w, POINT p) {
  POINT screen = p;
  ClientToScreen(w, &screen);
  SetCursorPos(screen.x, screen.y);
  SendMessageW(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(w), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  return GetCursor();
}

TEST_F(OfferWin, WindowLayout) {
  SetCounter(1);
  const UniqueWindow ownerWindow(CreateWindowExW(0, L"STATIC", L"attach", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                                nullptr, nullptr, nullptr, nullptr));
  const HWND owner = ownerWindow.Get();
  bool acted = false;
  ShowAndAct(owner, [&](HWND w) {
    acted = true;
    wchar_t title[128];
    GetWindowTextW(w, title, 128);
    EXPECT_STREQ(title, L"Brindlepot - Free 5-Day trial");
    EXPECT_EQ(GetWindow(w, GW_OWNER), owner);
    EXPECT_FALSE(IsWindowEnabled(owner));  // modal

    const int tpp = Tpp();
    RECT c;
    GetClientRect(w, &c);
    EXPECT_EQ(c.right, 5445 / tpp);
    EXPECT_EQ(c.bottom, 6585 / tpp);
    // Centred: the client area's size centred on the screen, to a pixel.
    RECT wr;
    GetWindowRect(w, &wr);
    EXPECT_NEAR(wr.left, (GetSystemMetrics(SM_CXSCREEN) - 5445 / tpp) / 2, 1);
    EXPECT_NEAR(wr.top, (GetSystemMetrics(SM_CYSCREEN) - 6585 / tpp) / 2, 1);

    // The header, and the two click areas over the artwork.
    const Label* header = LabelAt(w, POINT{180, (720 - 480) / tpp + 10});
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->Caption(), "Special Offer for Tablesage Players");
    LOGFONTW lf{};
    GetObjectW(GetFont(header->Font()), sizeof lf, &lf);
    EXPECT_STREQ(lf.lfFaceName, L"Arial");
    EXPECT_EQ(lf.lfWeight, FW_BOLD);

    const POINT trial{(1195 + 3135 / 2) / tpp, (3160 - 480 + 750 / 2) / tpp};
    const POINT product{(1200 + 3015 / 2) / tpp, (4200 - 480 + 2585 / 2) / tpp};
    for (POINT p : {trial, product}) {
      const Label* label = LabelAt(w, p);
      ASSERT_NE(label, nullptr);
      ASSERT_NE(label, header);
      ICONINFO ii{};
      ASSERT_TRUE(GetIconInfo(CursorAt(w, p), &ii));
      EXPECT_FALSE(ii.fIcon);
      EXPECT_EQ(ii.xHotspot, 12u);
      EXPECT_EQ(ii.yHotspot, 1u);
      UniqueBitmap mask(ii.hbmMask), colour(ii.hbmColor);
    }
    // The artwork shows through the click areas: the orange trial button.
    UpdateWindow(w);
    WindowDC dc(w);
    EXPECT_EQ(GetPixel(dc.Get(), trial.x - 90, trial.y), RGB(255, 140, 0));

    PostMessageW(w, WM_CLOSE, 0, 0);
  });
  EXPECT_TRUE(acted);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(Raw(), Dword(1));  // closing leaves the count as it was
}

// A click needs the press and the release on the same label: a press on the
// artwork released on a label, and a press on a label released on the
// artwork, do nothing.
TEST_F(OfferWin, PressAndReleaseOnDifferentControlsIsNoClick) {
  BrowserRecorder browser;
  SetCounter(1);
  SetEndProgramHook([](int code) { throw ProgramEnded{code}; });
  bool ended = false;
  bool stillOpen = false;
  try {
    ShowAndAct(nullptr, [&](HWND w) {
      const int tpp = Tpp();
      const POINT onLabel{(1195 + 3135 / 2) / tpp, (3160 - 480 + 750 / 2) / tpp};
      ASSERT_NE(LabelAt(w, onLabel), nullptr);
      const POINT onArt{5, 400 / tpp};  // left of the click areas
      ASSERT_EQ(LabelAt(w, onArt), nullptr);
      // The labels have no windows of their own: the form gets the mouse.
      const POINT offLabel{1195 / tpp - 20, (3160 - 480) / tpp - 20};
      PostMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onArt.x, onArt.y));
      PostMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(onLabel.x, onLabel.y));
      PostMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onLabel.x, onLabel.y));
      // Released over the artwork: the form holds the mouse, so the release
      // comes to it at a point outside the label.
      PostMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(offLabel.x, offLabel.y));
      // Checked once the posted presses have been handled.
      SetTimer(w, 77, 200, [](HWND win, UINT, UINT_PTR id, DWORD) {
        KillTimer(win, id);
        PostMessageW(win, WM_CLOSE, 0, 0);
      });
      stillOpen = true;
    });
  } catch (const ProgramEnded&) {
    ended = true;
  }
  SetEndProgramHook({});
  EXPECT_TRUE(stillOpen);
  EXPECT_FALSE(ended);
  EXPECT_EQ(Raw(), Dword(1));
  EXPECT_TRUE(browser.Addresses(1, 1000).empty());
}

TEST_F(OfferWin, ClickStopsOffersOpensThePageAndEnds) {
  BrowserRecorder browser;
  SetCounter(1);
  SetEndProgramHook([](int code) { throw ProgramEnded{code}; });
  bool ended = false;
  try {
    ShowAndAct(nullptr, [](HWND w) {
      const int tpp = Tpp();
      const POINT onProduct{(1200 + 1500) / tpp, (4200 - 480 + 1200) / tpp};
      PostMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onProduct.x, onProduct.y));
      PostMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(onProduct.x, onProduct.y));
    });
  } catch (const ProgramEnded&) {
    ended = true;
  }
  SetEndProgramHook({});
  EXPECT_TRUE(ended);
  EXPECT_EQ(Raw(), Dword(5));
  EXPECT_EQ(browser.Addresses(), std::vector<std::string>{BrindlepotPageUrl()});
  EXPECT_EQ(FindWindowW(nullptr, kOfferTitle), nullptr);
}

}  // namespace
}  // namespace ts
