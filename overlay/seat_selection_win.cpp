// Seat selection on the overlay: the confirming click on the data bar, the
// seat buttons, "Change Seat", and the satellites placed and shown once the
// user is seated; the satellites' own handlers that act on the overlay.
#include "overlay/overlay_window_win.h"

#include <string>

#include "engine/outs.h"
#include "overlay/parked.h"
#include "overlay/satellites_win.h"
#include "overlay/seat_selection.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "platform/text1252_win.h"
#include "platform/window_handle_win.h"
#include "reading/cards/table_layout_win.h"
#include "reading/windows/window_helpers_win.h"

namespace ts {
namespace {

// The show keys of the satellites, in SatelliteIndex order.
constexpr const char* kShowKeys[kSatelliteCount] = {"ShowChart", "ShowOuts", "ShowPotOdds", "ShowTopHands"};

bool& ShowOption(Options& o, int index) {
  switch (index) {
    case kSatChart: return o.chkShowChart;
    case kSatOuts: return o.chkShowOuts;
    case kSatPotOdds: return o.chkShowPotOdds;
    default: return o.chkShowTopHands;
  }
}

}  // namespace

void OverlayWindow::LoadSatellites() {
  const StartupValues& sv = parts_.Startup;
  const size_t scheme = static_cast<size_t>(parts_.Engine.Opt.ColorSchemeIndex) < sv.Schemes.size()
                            ? static_cast<size_t>(parts_.Engine.Opt.ColorSchemeIndex)
                            : 0;
  parts_.Sats.Load({sv.CloseGlyph, sv.CloseGlyphFont, sv.Schemes[scheme].LinkText});
  const auto sats = parts_.Sats.Each();
  for (int i = 0; i < kSatelliteCount; ++i) {
    SatelliteForm* f = sats[static_cast<size_t>(i)];
    f->onClose = [this, i] { ClearSatelliteBox(i); };
    f->onDropped = [this, f] {
      MoveFormOffTable(*f);
      BringPokerWindowToFront();
    };
  }
  for (size_t i = 0; i < parts_.Sats.PotOdds.imgSrcVS.size(); ++i)
    parts_.Sats.PotOdds.imgSrcVS[i].SetPicture(Art.VsPicture(static_cast<int>(i)));
  Art.onApplied = [this](int scheme) { ApplySchemeToSatellites(static_cast<int16_t>(scheme)); };
  // chkIgnorePairs_Click: the box's own key; the outs are counted again only
  // once the overlay serves a table.
  parts_.Sats.Outs.onIgnorePairs = [this](bool ticked) {
    parts_.Engine.Opt.chkIgnorePairs = ticked;
    SaveSetting(parts_.SettingsApp, kOptionsSection, "IgnorePairs", ticked ? "Yes" : "No");
    if (st_.OverlayReady >= 1) CountOuts(parts_.Engine);
    BringPokerWindowToFront();
  };
}

void OverlayWindow::WireSeatSelection() {
  picDataBar_.onClick = [this] { picDataBar_Click(); };
  for (size_t i = 0; i < imgHere_.size(); ++i) {
    imgHere_[i].Move(kParkedLeft, 0, 60, 40);
    imgHere_[i].SetCursor(HandCursor());
    imgHere_[i].onClick = [this, i] { imgHere_Click(static_cast<int16_t>(i + 1)); };
  }
  lblChangeSeat_.onClick = [this] { lblChangeSeat_Click(); };
}

void OverlayWindow::picDataBar_Click() {
  if (st_.State != OverlayPhase::WaitingForUser) return;
  BeginSeatSelection();
}

// The layout file counts as loaded only once it has served a table: a file
// that is missing, damaged or without this table's layout leaves the table
// unreadable, so the user is told what is wrong, and the next selection reads
// the file again, so a repaired file serves without a restart.
bool OverlayWindow::BeginSeatSelection() {
  const std::wstring file = TableLayoutFilePath(parts_.ProgramFolder);
  if (!parts_.LayoutsLoaded) {
    std::string error;
    if (!LoadTableLayoutFile(file, parts_.Layouts, error)) {
      MsgBox("The table layouts could not be read: " + error, kCritical);
      return false;
    }
  }
  const RoomRecord& room = parts_.Reading.Room;
  const WindowInfo info = GetWindowInfo(table_.Handle(), table_.Process());
  parts_.LayoutsLoaded =
      InstallTableLayout(parts_.Layouts, room.RoomId, room.SeatCount, room.LayoutMode, info,
                         parts_.Reading.Identify.SimulatorMode, parts_.Cards, parts_.Reading.Windows.SkinYOffset);
  if (!parts_.LayoutsLoaded) {
    const TableLayoutKey key{room.RoomId, room.SeatCount, room.LayoutMode};
    MsgBox("This table cannot be read: " + MissingLayoutError(Narrow1252(file), key) + ".", kCritical);
    return false;
  }
  st_.State = OverlayPhase::SeatSelection;
  StartSeatSelection();
  return true;
}

void OverlayWindow::StartSeatSelection() {
  const RoomRecord& room = parts_.Reading.Room;
  const int16_t picked = AutoSeatFor(room.RoomId, room.LayoutMode, room.SeatCount);
  st_.State = OverlayPhase::SeatSelection;
  if (picked >= 0) {
    if (picked >= 1) imgHere_Click(picked);
  } else {
    parts_.Engine.Model.MySeat = 0;
    const SeatButtonFacts facts{room.RoomId, room.SeatCount, parts_.Reading.Windows.FullTiltViewStyle,
                                parts_.Reading.Windows.SkinYOffset};
    for (int16_t seat = 1; seat <= room.SeatCount && seat <= 10; ++seat) {
      const TablePoint p = SeatButtonPosition(facts, parts_.Cards.Layout, seat);
      SeatButton(seat).Move(p.X, p.Y);
    }
  }
  DrawDataBarPrompt();
}

void OverlayWindow::imgHere_Click(int16_t index) {
  if (st_.State != OverlayPhase::SeatSelection) {
    BringPokerWindowToFront();
    return;
  }
  parts_.Engine.Model.MySeat = index;
  if (index > 0) {
    st_.State = OverlayPhase::Reading;
    for (Image& b : imgHere_) b.Move(kParkedLeft, 0);
    DrawDataBarPrompt();
    PlaceSatellites();
    ShowSatellitesPerOptions();
  }
  BringPokerWindowToFront();
}

void OverlayWindow::lblChangeSeat_Click() {
  switch (DecideChangeSeat(statusLabel_.Caption(), parts_.Reading.Room.RoomId, st_.State)) {
    case ChangeSeatAction::kDetach: lblDetach_Click(); return;
    case ChangeSeatAction::kFocusOnly: BringPokerWindowToFront(); return;
    case ChangeSeatAction::kRestart:
      parts_.Engine.Model.MySeat = 0;
      BringPokerWindowToFront();
      StartSeatSelection();
      return;
  }
}

void OverlayWindow::PlaceSatellites() {
  Satellites& s = parts_.Sats;
  const TwipsRect overlay{form_.LeftTwips(), form_.TopTwips(), form_.WidthTwips(), form_.HeightTwips()};
  const SatellitePlaces p =
      ts::PlaceSatellites(overlay, s.Chart.HeightTwips(), s.Outs.HeightTwips(), s.TopHands.WidthTwips());
  s.Chart.MoveTwips(p.Chart.Left, p.Chart.Top);
  s.Outs.MoveTwips(p.Outs.Left, p.Outs.Top);
  s.PotOdds.MoveTwips(p.PotOdds.Left, p.PotOdds.Top);
  s.TopHands.MoveTwips(p.TopHands.Left, p.TopHands.Top);
}

void OverlayWindow::ShowSatellitesPerOptions() {
  // The boxes' state is the options'; the follow step reads its copy.
  for (int i = 0; i < kSatelliteCount; ++i) st_.ShowSatellite[static_cast<size_t>(i)] = ShowOption(parts_.Engine.Opt, i);
  const auto sats = parts_.Sats.All();
  for (size_t i = 0; i < sats.size(); ++i) {
    Form& f = *sats[i];
    if (!st_.ShowSatellite[i]) {
      if (f.Visible()) f.Hide();
    } else if (st_.State == OverlayPhase::Reading && !f.Visible()) {
      f.Show();
    }
  }
}

void OverlayWindow::ClearSatelliteBox(int index) {
  if (index < 0 || index >= kSatelliteCount) return;
  const size_t i = static_cast<size_t>(index);
  st_.ShowSatellite[i] = false;
  ShowOption(parts_.Engine.Opt, index) = false;
  // The box acts only once the overlay serves a table.
  if (st_.OverlayReady < 1) return;
  SaveSetting(parts_.SettingsApp, kOptionsSection, kShowKeys[i], "No");
  Form& f = *parts_.Sats.All()[i];
  if (f.Visible()) f.Hide();
}

void OverlayWindow::ApplySchemeToSatellites(int16_t scheme) {
  if (scheme < 0 || scheme >= kSchemeCount) return;
  const SchemeColorSet& colors = parts_.Startup.Schemes[static_cast<size_t>(scheme)];
  SatelliteScheme s;
  s.Odds = Art.Get(SchemePicture::kOdds, scheme);
  s.Outs = Art.Get(SchemePicture::kOuts, scheme);
  s.PotOdds = Art.Get(SchemePicture::kPotOdds, scheme);
  s.TopHands = Art.Get(SchemePicture::kTopHands, scheme);
  s.CaptionBack = colors.CaptionBack;
  s.CaptionText = colors.CaptionText;
  s.LinkText = colors.LinkText;
  s.MidBarsShown = scheme == 1;
  parts_.Sats.ApplyScheme(s);
}

}  // namespace ts
