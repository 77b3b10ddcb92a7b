#pragma once
// A table in memory for the seat and dealer tests: the layout's points spread
// over the felt, a fake window-query interface for room 69, a scriptable
// surface that counts its reads and can fail chosen points, and the inputs
// the finders take.
#include <map>
#include <utility>

#include "reading/cards/card_reading.h"
#include "reading/core/rooms.h"
#include "reading/seats/seat_probe.h"
#include "reading/core/table_pixels.h"
#include "tools/tablesim/seat_marks.h"

namespace ts::testing_seats {

inline constexpr Colour kFelt = MakeRGB(30, 110, 50);

// Counts reads; a point of the surface can be made to fail from its n-th
// read on (n = 1: always).
class ScriptedImage : public MemoryImage {
 public:
  using MemoryImage::MemoryImage;
  Colour Pixel(int32_t x, int32_t y) const override {
    ++pixels;
    const int n = ++readsAt[{x, y}];
    auto it = failFrom.find({x, y});
    if (it != failFrom.end() && n >= it->second) return kUnreadable;
    return MemoryImage::Pixel(x, y);
  }
  bool Capture(int32_t x, int32_t y, int32_t w, int32_t h, CaptureArray& out) const override {
    ++captures;
    return MemoryImage::Capture(x, y, w, h, out);
  }
  mutable int pixels = 0;
  mutable int captures = 0;
  mutable std::map<std::pair<int32_t, int32_t>, int> readsAt;
  std::map<std::pair<int32_t, int32_t>, int> failFrom;
};

struct FakeEnv : CardReadEnv {
  bool fullSize = true;
  std::map<int, TablePoint> buttons;
  bool IsFullSizeBodogTable() override { return fullSize; }
  TablePoint BodogSeatButtonOffset(int16_t seat, bool) override {
    auto it = buttons.find(seat);
    return it == buttons.end() ? TablePoint{} : it->second;
  }
  int16_t ReadFullTiltViewStyle() override { return 0; }
};

struct SeatTable {
  ScriptedImage image{1100, 900, kFelt};
  // The attached table's record, which the pixel reader points at.
  RoomRecord room;
  TablePixels pixels;
  TableLayout layout;
  FakeEnv env;
  sim::SeatScene scene;

  SeatTable(int16_t roomId, int16_t seats, int16_t layoutMode = 1, bool simulator = false, bool tall = false,
            int16_t viewStyle = 0) {
    room.RoomId = roomId;
    room.SeatCount = seats;
    room.LayoutMode = layoutMode;
    pixels.Room = &room;
    pixels.TableDC = &image;
    pixels.TableWindow = 0x1234;
    pixels.SimulatorMode = simulator;
    pixels.Clock = [] { return Tick{1000}; };
    for (int s = 1; s <= 10; ++s) {
      const int32_t x = 350 + 70 * ((s - 1) % 5), y = 350 + 150 * ((s - 1) / 5);
      layout.SeatPos[s] = {x, y};
      layout.ButtonPos[s] = {x + 20, y + 60};
      layout.CardPos[s][1] = {x - 30, y + 20};
      layout.CardPos[s][2] = {x - 10, y + 20};
      env.buttons[s] = {x - 40, y - 40};
      scene.BodogButtons[s] = env.buttons[s];
    }
    scene.RoomId = roomId;
    scene.SeatCount = seats;
    scene.LayoutMode = layoutMode;
    scene.SimulatorMode = simulator;
    scene.CarbonHeight573 = tall;
    scene.FullTiltViewStyle = viewStyle;
  }
  // pixels points at room and image: a copy would read the original's.
  SeatTable(const SeatTable&) = delete;
  SeatTable& operator=(const SeatTable&) = delete;

  SeatReadInputs Inputs() {
    return SeatReadInputs{pixels, room, layout, env, scene.SimulatorMode, scene.CarbonHeight573, scene.FullTiltViewStyle};
  }
  // A pixel at a reading point (the room's frame offset applied).
  void Set(int32_t x, int32_t y, Colour c) {
    int32_t dx, dy;
    pixels.FrameOffset(dx, dy);
    image.Set(x + dx, y + dy, c);
  }
  void Paint(const sim::Marks& marks) {
    for (const auto& [p, c] : marks) Set(p.X, p.Y, c);
  }
  // Makes a reading point unreadable from its n-th read on.
  void Fail(TablePoint p, int fromRead = 1) {
    int32_t dx, dy;
    pixels.FrameOffset(dx, dy);
    image.failFrom[{p.X + dx, p.Y + dy}] = fromRead;
  }
  void Clear() { image.Fill(0, 0, image.Width(), image.Height(), kFelt); }
};

}  // namespace ts::testing_seats
