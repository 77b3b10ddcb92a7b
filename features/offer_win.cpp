#include "features/offer_win.h"

#include "features/offer_counter.h"
#include "features/update_win.h"
#include "features/web_addresses.h"
#include "platform/app_win.h"
#include "platform/forms_win.h"
#include "platform/handles_win.h"
#include "platform/text1252_win.h"
#include "services/registry_win.h"

namespace ts {
namespace {

constexpr const char* kOfferValue = "BrindlepotAdd";

// The counter's key, opened only to read and write the counter; empty when
// it does not exist.
UniqueKey OpenOfferKey(const std::string& product) {
  const std::wstring sub = Widen1252("software\\wendrake\\" + product);
  UniqueKey key;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, sub.c_str(), 0, KEY_QUERY_VALUE | KEY_SET_VALUE, key.Put()) !=
      ERROR_SUCCESS)
    return {};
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
constexpr const char* kTitle = "Brindlepot - Free 5-Day trial";

int Px(int twips) { return MulDiv(twips, 1, TwipsPerPixelX()); }

// The form "FrmBrindlepotAdd": the artwork, the header over it, and two
// labels without text over the artwork's free-trial button and product
// picture that only take clicks (with the hand pointer). Controls are
// created after the form and so lie over the artwork.
struct OfferWindow {
  std::string product;
  HWND owner = nullptr;
  bool clicked = false;
  Form form;
  Image art;
  Label header;
  Label lblFreeTrial;
  Label lblProduct;

  void Create() {
    // A fixed frame with a title and a close box but no icon, its inside
    // kInnerWidth x kInnerHeight.
    form.Create({.title = kTitle, .border = BorderStyle::kFixedDialog, .scale = ScaleMode::kTwips,
                 .backColor = 0x000000, .showInTaskbar = owner == nullptr, .minButton = false});
    if (!form.Created()) return;
    if (owner) SetWindowLongPtrW(form.Hwnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    SendMessageW(form.Hwnd(), WM_SETICON, ICON_SMALL, 0);
    SendMessageW(form.Hwnd(), WM_SETICON, ICON_BIG, 0);
    form.Move(0, 0, Px(kInnerWidth) + form.Width() - form.ClientWidthPx(),
              Px(kInnerHeight) + form.Height() - form.ClientHeightPx());

    HINSTANCE inst = GetModuleHandleW(nullptr);
    art.Create(form, {.left = 0, .top = kPictureTop,
                      .picture = Picture::FromBitmap(static_cast<HBITMAP>(LoadImageW(
                          inst, L"TS_OFFER_ART", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)))});
    header.Create(form, {.left = kHeader.left, .top = kPictureTop + kHeader.top, .width = kHeader.width,
                         .height = kHeader.height, .caption = "Special Offer for Tablesage Players",
                         .font = {.name = "Arial", .size = 12, .bold = true}, .foreColor = 0xFFFFFF,
                         .transparent = true, .alignment = 2});
    // A resource cursor is shared: nothing to destroy.
    HCURSOR hand = LoadCursorW(inst, L"TS_OFFER_HAND");
    if (!hand) hand = HandCursor();
    for (auto [label, r] : {std::pair{&lblFreeTrial, kFreeTrial}, std::pair{&lblProduct, kProduct}}) {
      label->Create(form, {.left = static_cast<double>(r.left), .top = static_cast<double>(kPictureTop + r.top),
                           .width = static_cast<double>(r.width), .height = static_cast<double>(r.height),
                           .transparent = true});
      label->SetCursor(hand);
      label->onClick = [this] { Clicked(); };
    }
    form.onResize = [this] { CentreOnScreen(); };
    form.onMessage = [this](UINT msg, WPARAM, LPARAM, LRESULT& result) {
      if (msg != WM_CLOSE) return false;
      // The owner comes back before the window goes, so that activation
      // returns to it and not to some other program. The window only hides:
      // that ends the modal loop, and the window goes with this struct.
      if (owner) EnableWindow(owner, TRUE);
      form.Hide();
      result = 0;
      return true;
    };
  }

  // Form_Resize: the window stands in the middle of the screen.
  void CentreOnScreen() {
    const int tpp = TwipsPerPixelX();
    const int screenW = GetSystemMetrics(SM_CXSCREEN) * tpp;
    const int screenH = GetSystemMetrics(SM_CYSCREEN) * tpp;
    form.Move((screenW - kInnerWidth) / 2 / tpp, (screenH - kInnerHeight) / 2 / tpp);
  }

  // The click on either label: no more offers, the product's page, the end.
  void Clicked() {
    if (clicked) return;
    clicked = true;
    StopOffers(product);
    OpenWebPage(BrindlepotPageUrl(), form.Hwnd());
    SendMessageW(form.Hwnd(), WM_CLOSE, 0, 0);
  }
};

}  // namespace

bool ShouldShowOffer(const std::string& product) {
  UniqueKey key = OpenOfferKey(product);
  if (!key) return false;
  const OfferCounterStep step = NextOfferCount(ReadOfferCounter(key.Get()));
  if (step.write) RegWriteValue(key.Get(), kOfferValue, static_cast<int32_t>(*step.write));
  return step.show;
}

void StopOffers(const std::string& product) {
  UniqueKey key = OpenOfferKey(product);
  if (!key) return;
  RegWriteValue(key.Get(), kOfferValue, static_cast<int32_t>(kMaxOffers));
}

void ShowBrindlepotOffer(HWND owner, const std::string& product) {
  bool clicked = false;
  {
    OfferWindow ow;
    ow.product = product;
    ow.owner = owner;
    ow.Create();
    if (ow.form.Created()) ow.form.ShowModal(Form::FromHwnd(owner));
    clicked = ow.clicked;
  }
  // The click ends the program at once; the other windows are not unloaded.
  if (clicked) EndProgram(0);
}

}  // namespace ts
