#pragma once
// The reading loop in the main program: its 500 ms timer tmrAutoWatcher and
// the Windows side of its interfaces, over the program's reading context,
// its engine and its forms.
#include <memory>

#include "overlay/reading_loop.h"
#include "platform/forms_win.h"

namespace ts {

struct OverlayProgram;

class ReadingLoop {
 public:
  explicit ReadingLoop(OverlayProgram& app);
  ~ReadingLoop();
  ReadingLoop(const ReadingLoop&) = delete;
  ReadingLoop& operator=(const ReadingLoop&) = delete;

  // Starts tmrAutoWatcher (with the overlay's form: its ticks stay idle until
  // the user is seated). The platform's timer never starts a tick while one
  // runs, also not from inside a yield of the showdown or the tooltip readers.
  void Start();
  // tmrAutoWatcher_Timer.
  void Tick();
  ReadingLoopState& Loop() { return loop_; }
  Timer& WatchTimer() { return tmrAutoWatcher_; }

 private:
  struct Ports;
  OverlayProgram& app_;
  ReadingLoopState loop_;
  std::unique_ptr<Ports> ports_;
  Timer tmrAutoWatcher_;
};

}  // namespace ts
