#pragma once
// Resource numbers of the watcher's pictures (watcher.rc, drawn at build time).

namespace ts {

inline constexpr int kWatcherIconId = 1;        // the program's icon, also in the tray
inline constexpr int kMascotBitmapId = 101;     // the welcome window's mascot, 115 x 130
inline constexpr int kTrayShotBitmapId = 102;   // the notification area with our icon, 177 x 92

}  // namespace ts
