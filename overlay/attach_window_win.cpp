// The attach window: dragged over a table, it offers the table
// found under its corners to the overlay.
#include "overlay/attach_window_win.h"

#include <array>
#include <cmath>
#include <string>

#include "features/formhelpers_win.h"
#include "features/offer_win.h"
#include "features/update_win.h"
#include "overlay/resources.h"
#include "platform/app_win.h"
#include "reading/identify/identify.h"
#include "reading/identify/identify_win.h"
#include "reading/reading_context_win.h"
#include "reading/core/rooms.h"
#include "reading/identify/table_name.h"
#include "reading/windows/window_helpers_win.h"
#include "platform/window_handle_win.h"

namespace ts {
namespace {

constexpr const char* kPrompt = "Drag me over game window and click \"Attach\"";

// std::nearbyint uses the current rounding mode; under the default mode, halves go to the even
// neighbour, so 2.5 gives 2.
int32_t Round(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// The hand pointer drawn with the offer window's artwork (compiled into
// every program that links the web services): one pointer for both windows.
HCURSOR AttachHandCursor() {
  // Looked up as a named resource in the running executable; HandCursor is used when it is absent.
  HCURSOR cursor = LoadCursorW(GetModuleHandleW(nullptr), L"TS_OFFER_HAND");
  return cursor ? cursor : HandCursor();
}

}  // namespace

// Each two-digit pair passes through stoi, so leading zeros drop: "010203" gives "ver: 1.2.3". A
// text of any other length gives just "ver: ".
std::string VersionLabelText() {
  const std::string six = GetAppVersionText();  // two digits each of major, minor, revision
  if (six.size() != 6) return "ver: ";
  auto part = [&](size_t i) { return std::to_string(std::stoi(six.substr(i, 2))); };
  return "ver: " + part(0) + "." + part(2) + "." + part(4);
}

// Each '&' is doubled so the label shows it literally rather than as a mnemonic marker. A table
// named "A&B" shows as "A&&B" in the caption text.
std::string TableDescription(const std::string& tableName, const std::string& roomName) {
  std::string text = "\"" + tableName + "\"\r\nCarrier: " + roomName + "\r\nGame: Texas Holdem";
  std::string doubled;
  for (char c : text) {
    doubled += c;
    if (c == '&') doubled += '&';
  }
  return doubled;
}

// A second call returns at once. The size converts 2535 by 3510 twips to pixels, e.g. 169 by 234
// at 15 twips per pixel. The form exists before its controls, the controls before their events are
// wired, and the timer starts before form_.Load.
void AttachWindow::Load() {
  if (form_.Created()) return;
  FormArgs a;
  a.title = "Tablesage";
  a.border = BorderStyle::kNone;
  a.width = Round(2535.0 / TwipsPerPixelX());
  a.height = Round(3510.0 / TwipsPerPixelY());
  a.scale = ScaleMode::kTwips;
  a.backColor = 0xFFFFFF;
  a.showInTaskbar = true;
  form_.Create(a);
  CreateControls();
  WireEvents();
  tmrCheckUnder_.SetInterval(700);
  tmrCheckUnder_.onTimer = [this] { CheckUnder(); };
  tmrCheckUnder_.SetEnabled(true);
  form_.Load();
}

// Both attach pictures are loaded once, and the button switches between them: [0] is normal, [1]
// is hover. The help label copies the exit label's arguments, then changes its top, caption and
// font.
void AttachWindow::CreateControls() {
  const StartupValues& sv = startup_;
  ImageArgs bak;
  bak.width = 2535;
  bak.height = 3510;
  bak.stretch = true;
  bak.picture = Picture::FromResource(TS_RES_ATTACH_BACK);
  imgBakPic_.Create(form_, bak);
  attachSrc_[0] = Picture::FromResource(TS_RES_ATTACH_NORMAL);
  attachSrc_[1] = Picture::FromResource(TS_RES_ATTACH_HOVER);

  LabelArgs ex;
  ex.left = 2190, ex.top = 90, ex.width = 300, ex.height = 240;
  ex.caption = sv.CloseGlyph;
  ex.font.name = sv.CloseGlyphFont;
  ex.font.size = 12;
  ex.transparent = true;
  ex.useMnemonic = false;
  lblExit_.Create(form_, ex);
  lblExit_.SetToolTip("Exit");
  LabelArgs help = ex;
  help.top = 660;
  help.caption = "i";
  help.font.name = "Webdings";
  lblHelp_.Create(form_, help);
  lblHelp_.SetToolTip("Click for Help");
  LabelArgs ver;
  ver.left = 2100, ver.top = 1950, ver.width = 315, ver.height = 345;
  ver.font.size = 6;
  ver.transparent = true;
  ver.caption = VersionLabelText();
  lblVer_.Create(form_, ver);
  ImageArgs att;
  att.left = 480, att.top = 2115, att.width = 1620, att.height = 300;
  att.stretch = true;
  att.picture = attachSrc_[0];
  att.visible = false;
  imgAttach_.Create(form_, att);
  LabelArgs drop;
  drop.left = 270, drop.top = 2460, drop.width = 1995, drop.height = 690;
  drop.font.bold = true;
  drop.alignment = 2;
  drop.transparent = true;
  drop.caption = kPrompt;
  lblDropForm_.Create(form_, drop);
}

void AttachWindow::WireEvents() {
  // The three clickable controls show the hand cursor.
  for (Control* c : {static_cast<Control*>(&imgAttach_), static_cast<Control*>(&lblExit_),
                     static_cast<Control*>(&lblHelp_)})
    c->SetCursor(AttachHandCursor());
  // A press on the background, the prompt or the version label starts a window drag.
  auto drag = [this](const MouseEvent&) { DragForm(); };
  form_.onMouseDown = drag;
  imgBakPic_.onMouseDown = drag;
  lblDropForm_.onMouseDown = drag;
  lblVer_.onMouseDown = drag;
  // The button shows the hover picture while the mouse is over it and the normal one again once
  // the mouse moves over the background.
  imgAttach_.onMouseMove = [this](const MouseEvent&) { imgAttach_.SetPicture(attachSrc_[1]); };
  imgBakPic_.onMouseMove = [this](const MouseEvent&) { imgAttach_.SetPicture(attachSrc_[0]); };
  lblHelp_.onClick = [this] {
    if (onHelp) onHelp();
  };
  imgAttach_.onClick = [this] { imgAttach_Click(); };
  lblExit_.onClick = [this] { lblExit_Click(); };
  form_.onActivate = [this] { FormActivate(); };
  form_.onUnload = [this] {
    if (onUnload) onUnload();
  };
}

void AttachWindow::FormActivate() {
  // Screen size in twips. The window is placed 98% across the free width and 25% down the free
  // height: for a 1920-pixel screen at 15 twips per pixel, (28800 - 2535) x 0.98 = 25739.7, so
  // left is 25740.
  const int sw = GetSystemMetrics(SM_CXSCREEN) * TwipsPerPixelX();
  const int sh = GetSystemMetrics(SM_CYSCREEN) * TwipsPerPixelY();
  form_.MoveTwips(Round(0.98 * (sw - form_.WidthTwips())), Round(0.25 * (sh - form_.HeightTwips())));
  SetFormOnTop(form_, true);
  // A table found before activation is forgotten until CheckUnder finds one again.
  foundWindow_ = nullptr;
}

void AttachWindow::CheckUnder() {
  if (!form_.Visible()) return;
  SetFormOnTop(form_, true);
  const double L = form_.LeftTwips(), T = form_.TopTwips(), Wd = form_.WidthTwips(), Ht = form_.HeightTwips();
  const double tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
  // One pixel outside each corner, in order: bottom-left, bottom-right, top-left, top-right. The
  // first window identified as an unattached table wins, and its description replaces the prompt.
  const std::array<POINT, 4> probes = {{
      {Round(L / tx - 1), Round((T + Ht) / ty + 1)},
      {Round((L + Wd) / tx + 1), Round((T + Ht) / ty + 1)},
      {Round(L / tx - 1), Round(T / ty - 1)},
      {Round((L + Wd) / tx + 1), Round(T / ty - 1)},
  }};
  std::array<WindowHandle, 4> seen{};
  for (size_t i = 0; i < probes.size(); ++i) {
    const WindowHandle w = WindowOrParentFromPoint(reading_.Windows, probes[i].x, probes[i].y);
    seen[i] = w;
    bool repeat = false;
    // A window already probed was already turned down, since an accepted one returns, so it is not
    // identified twice.
    for (size_t j = 0; j < i; ++j) repeat = repeat || seen[j] == w;
    if (repeat) continue;
    WindowInfo info = GetWindowInfo(w);
    const RoomRecord room = IdentifyPokerRoom(reading_, identify_, info);
    // A probe only looks: a Carbon table that identification adopted is let
    // go at once (only the overlay's attach takes a table and its context).
    identify_.TakeAdoptedTable();
    // UltimateBet windows 500 pixels high or less are passed over.
    if (IsUltimateBetRoom(room.RoomId) && info.Height <= 500) continue;
    if (room.RoomId <= kNoRoom) continue;
    if (IsOverlayAttached(identify_, ToHwnd(info.hWnd), room.RoomId)) continue;
    foundWindow_ = ToHwnd(info.hWnd);
    ShowAttachButton();
    lblDropForm_.SetCaption(TableDescription(ExtractTableName(info.Title, room.RoomId, false, reading_.Windows.CarbonTableName), RoomName(room.RoomId)));
    return;
  }
  // No table under any corner: the button hides and the prompt returns.
  imgAttach_.SetVisible(false);
  lblDropForm_.SetCaption(kPrompt);
}

void AttachWindow::DragForm() {
  // With the capture released, a caption button-down lets the system move this borderless window
  // as if its title bar were dragged.
  ReleaseCapture();
  SendMessageW(form_.Hwnd(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

void AttachWindow::ShowAttachButton() {
  // The normal picture is set only when the button becomes visible, so the 700 ms check does not
  // undo the hover picture.
  if (imgAttach_.Visible()) return;
  imgAttach_.SetPicture(attachSrc_[0]);
  imgAttach_.SetVisible(true);
}

void AttachWindow::imgAttach_Click() {
  // With no table found, the window stays shown and onAttach receives null.
  if (foundWindow_) {
    imgAttach_.SetVisible(false);
    form_.Hide();
  }
  if (onAttach) onAttach(foundWindow_);
}

void AttachWindow::lblExit_Click() {
  // The form is hidden before the offer and unloaded after it; the unload raises onUnload.
  form_.Hide();
  if (ShouldShowOffer("Tablesage")) ShowBrindlepotOffer(form_.Hwnd(), "Tablesage");
  form_.Unload();
}

}  // namespace ts
