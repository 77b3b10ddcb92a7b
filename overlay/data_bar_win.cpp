// The overlay's data bar on its picture box, and the colour schemes'
// pictures and colours.
#include "overlay/overlay_window_win.h"

#include <cmath>
#include <string>

#include "features/formhelpers_win.h"
#include "features/update_win.h"
#include "overlay/scheme_art_res.h"
#include "overlay/scheme_art_win.h"
#include "platform/app_win.h"
#include "platform/dialogs.h"
#include "reading/core/room_ids.h"
#include "reading/windows/client_finders_win.h"
#include "reading/windows/window_helpers_win.h"
#include "platform/window_handle_win.h"

namespace ts {
namespace {

FontSpec SpecOf(const BarFont& f) {
  FontSpec s;
  s.name = f.Name;
  s.size = f.Size;
  s.bold = f.Bold;
  return s;
}

// The links' hand pointer: the one drawn with the offer window's artwork,
// which every program that links the forms carries.
HCURSOR LinkHandCursor() {
  // Looks the cursor up in the running executable's resources. When that resource is missing,
  // HandCursor() is used instead.
  HCURSOR cursor = LoadCursorW(GetModuleHandleW(nullptr), L"TS_OFFER_HAND");
  return cursor ? cursor : HandCursor();
}

constexpr Color kOptionsHighlight = 0x002121EB;  // red 235, green 33, blue 33

}  // namespace

// ------------------------------------------------------------ pictures

const Picture& SchemeArt::Get(SchemePicture kind, int scheme) {
  // Pictures load lazily and are cached per kind and scheme. The resource id is TS_RES_SCHEME_ART
  // + 10 × kind + scheme, so kind 2 with scheme 3 is base + 23, and each kind has room for ten
  // schemes.
  const auto k = static_cast<size_t>(kind);
  Picture& p = pictures_[k][static_cast<size_t>(scheme)];
  // A picture that loads empty is tried again on the next call, because only an empty slot
  // triggers a load.
  if (p.Empty()) p = Picture::FromResource(TS_RES_SCHEME_ART + 10 * static_cast<int>(k) + scheme);
  return p;
}

const Picture& SchemeArt::SuitStrip() {
  if (suits_.Empty()) suits_ = Picture::FromResource(TS_RES_SUIT_STRIP);
  return suits_;
}

const Picture& SchemeArt::VsPicture(int index) {
  Picture& p = vs_[static_cast<size_t>(index)];
  if (p.Empty()) p = Picture::FromResource(TS_RES_VS_BACKDROP + index);
  return p;
}

// Reads the top-right pixel through a temporary memory DC. An empty picture gives 0.
Color PictureEdgeColor(const Picture& p) {
  if (p.Empty()) return 0;
  UniqueDC dc = CreateMemoryDC(nullptr);
  SelectGuard select(dc.Get(), p.Handle());
  return GetPixel(dc.Get(), p.Width() - 1, 0);
}

// ------------------------------------------------------------ canvas

void PictureBoxBarCanvas::SetBackground(BarPicture picture) { art_.Background = picture; }

void PictureBoxBarCanvas::Clear() {
  // Wipes the box, then paints the recorded background of the current scheme at the origin.
  box_.Cls();
  const SchemePicture kind =
      art_.Background == BarPicture::kDataBar ? SchemePicture::kDataBar : SchemePicture::kSplash;
  box_.PaintPicture(art_.Get(kind, art_.Scheme), 0, 0);
}

void PictureBoxBarCanvas::Print(int x, int y, std::string_view text, const BarFont& font, uint32_t color) {
  // Every print sets its own font and colour on the shared box, so no call depends on state left
  // by an earlier one.
  box_.SetFont(SpecOf(font));
  box_.SetForeColor(color);
  box_.PrintAt(x, y, std::string(text));
}

int PictureBoxBarCanvas::TextWidth(std::string_view text, const BarFont& font) {
  box_.SetFont(SpecOf(font));
  // Rounded to the nearest pixel, so the win-odds centring works in whole pixels.
  return static_cast<int>(std::nearbyint(box_.TextWidth(std::string(text))));
}

void PictureBoxBarCanvas::Line(int x1, int y1, int x2, int y2, uint32_t color) { box_.Line(x1, y1, x2, y2, color); }

void PictureBoxBarCanvas::Box(int x1, int y1, int x2, int y2, uint32_t color) {
  box_.Box(x1, y1, x2, y2, color, false);
}

void PictureBoxBarCanvas::CopySuit(int spriteX, int x, int y) {
  // Copies the 11 x 10 cell at spriteX in the strip's top row to (x, y), unscaled.
  box_.PaintPicture(art_.SuitStrip(), x, y, kSuitCellWidth, kSuitCellHeight, spriteX, 0, kSuitCellWidth,
                    kSuitCellHeight);
}

// ------------------------------------------------------------ the overlay window

namespace {

DataBarLook LookOf(const StartupValues& startup, const EngineContext& engine, const SchemeArt& art) {
  DataBarLook look;
  // Art.Scheme must index Startup.Schemes. ApplyColorScheme only stores values in [0,
  // kSchemeCount).
  look.Colors = startup.Schemes[static_cast<size_t>(art.Scheme)];
  look.ScreenDpi = startup.ScreenDpi;
  look.FourColor = engine.Opt.chk4Color;
  look.HandStage = engine.Model.HandStage;
  look.HandRankPct = engine.Model.HandRankPct;
  look.DecimalSeparator = engine.DecimalSeparator;
  return look;
}

}  // namespace

void OverlayWindow::DrawDataBarPrompt() {
  // The cursor is cleared first. Only the start page, which acts as a click target, gets the link
  // hand back afterwards.
  picDataBar_.SetVisible(true);
  picDataBar_.SetCursor(nullptr);
  const PromptPage page = PromptPageFor(st_.ReadingPaused, st_.State);
  PromptTexts texts;
  texts.AppTitle = AppTitle();
  texts.VersionText = PromptVersionText(GetAppVersionText());
  texts.StatusText = statusLabel_.Caption();
  PictureBoxBarCanvas canvas = BarCanvas();
  DrawPromptPage(canvas, page, texts, LookOf(parts_.Startup, parts_.Engine, Art));
  if (page == PromptPage::kStart) picDataBar_.SetCursor(LinkHandCursor());
  ApplyFormTransparency(form_);
}

PictureBoxBarCanvas OverlayWindow::BarCanvas() {
  // Drawing through a fresh canvas makes the cached bar stale, so a prompt or hand-text paint
  // forces the next DrawDataBar to repaint fully.
  drawnBar_.reset();
  return PictureBoxBarCanvas(picDataBar_, Art);
}

void OverlayWindow::DrawDataBar(const DataBarContent& bar) {
  // The snapshot holds content, look, scheme and box size. An identical snapshot skips all
  // drawing.
  DrawnBar now{bar, LookOf(parts_.Startup, parts_.Engine, Art), Art.Scheme, picDataBar_.Width(), picDataBar_.Height()};
  if (drawnBar_ && *drawnBar_ == now) return;
  PictureBoxBarCanvas canvas = BarCanvas();
  ts::DrawDataBar(canvas, bar, now.Look);
  // Stored only after drawing, because BarCanvas has just reset the cache.
  drawnBar_ = std::move(now);
}

void OverlayWindow::DrawHandText(const std::string& text) {
  PictureBoxBarCanvas canvas = BarCanvas();
  ts::DrawHandText(canvas, text, LookOf(parts_.Startup, parts_.Engine, Art));
}

void OverlayWindow::PlaceDataBar(const TablePoint& firstBoardCard) {
  BarPlacementFacts f;
  f.HasTable = table_.Window() != nullptr;
  f.RoomId = parts_.Reading.Room.RoomId;
  // Only room kRoomBodogPoker with an attached table is placed, and the check comes before any
  // screen coordinates are read.
  if (!f.HasTable || f.RoomId != kRoomBodogPoker) return;
  f.FirstBoardCardX = firstBoardCard.X;
  f.FirstBoardCardY = firstBoardCard.Y;
  f.FullSizeTable = IsFullSizeBodogTable(table_.Handle());
  POINT table{0, 0}, overlay{0, 0};
  ClientToScreen(table_.Window(), &table);
  ClientToScreen(form_.Hwnd(), &overlay);
  f.TableClientX = table.x;
  f.TableClientY = table.y;
  f.OverlayClientX = overlay.x;
  f.OverlayClientY = overlay.y;
  f.StatusText = statusLabel_.Caption();
  const std::optional<BarPoint> p = Room69BarPoint(f);
  // An unchanged point does nothing. A new home is stored even while parked, but the bar only
  // moves, and RegionDirty only gets set, when it is not parked.
  if (!p || (p->X == st_.DataBarHomeLeft && p->Y == st_.DataBarHomeTop)) return;
  st_.DataBarHomeLeft = p->X;
  st_.DataBarHomeTop = p->Y;
  if (st_.DataBarParked) return;
  picDataBar_.Move(p->X, p->Y);
  st_.RegionDirty = true;
}

void OverlayWindow::ApplyColorScheme(int scheme) {
  // Out-of-range schemes are ignored, which keeps Art.Scheme a valid index for the picture and
  // colour tables.
  if (scheme < 0 || scheme >= kSchemeCount) return;
  Art.Scheme = static_cast<int16_t>(scheme);
  // Pictures.
  const Picture& top = Art.Get(SchemePicture::kTopBar, scheme);
  // Cls fills with the picture's top-right colour before the picture is painted at the origin, so
  // bar area the picture does not cover matches its edge.
  picTopBar_.SetBackColor(PictureEdgeColor(top));
  picTopBar_.Cls();
  picTopBar_.PaintPicture(top, 0, 0);
  // The background follows the phase: the data bar only while reading, the splash otherwise. The
  // Clear below repaints it at once.
  Art.Background = st_.State == OverlayPhase::Reading ? BarPicture::kDataBar : BarPicture::kSplash;
  BarCanvas().Clear();
  for (Image& here : imgHere_) here.SetPicture(Art.Get(SchemePicture::kHere, scheme));
  // Colours of the top bar.
  const SchemeColorSet& colors = parts_.Startup.Schemes[static_cast<size_t>(scheme)];
  statusLabel_.SetForeColor(colors.StatusText);
  for (Label* link : {&lblExit_, &lblChangeSeat_, &lblDetach_, &lblAdviceLevels_, &lblOptions_, &lblHelp_})
    link->SetForeColor(colors.LinkText);
  // A black link colour (0) gets a white Options back colour; any other colour gets
  // kOptionsHighlight.
  lblOptions_.SetBackColor(colors.LinkText == 0 ? kColorWhite : kOptionsHighlight);
  // Listeners hear the new scheme before the bar is redrawn in it.
  detail::Fire(Art.onApplied, scheme);
  // The bar in the new colours.
  if (st_.State == OverlayPhase::Reading) DrawDataBar(parts_.Engine.Model.BarContent);
  else DrawDataBarPrompt();
}

void ApplyColorScheme(OverlayWindow& skin, int scheme) { skin.ApplyColorScheme(scheme); }

}  // namespace ts
