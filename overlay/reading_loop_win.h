#pragma once
// The reading loop in the main program: its 500 ms timer tmrAutoWatcher and
// the Windows side of its interfaces, over the program's reading context,
// its engine and its windows.
#include <memory>
#include <string>

#include "engine/engine_context.h"
#include "overlay/held_table_win.h"
#include "overlay/reading_loop.h"
#include "overlay/startup.h"
#include "platform/forms_win.h"
#include "reading/cards/card_reading.h"
#include "reading/reading_context.h"
#include "reading/tooltips/tooltip_readers.h"
#include "reading/tooltips/tooltips.h"
#include "services/language.h"

namespace ts {

class OverlayWindow;
class PotOddsForm;

// What the loop reads and writes, all living as long as the loop; looked up
// at each call, as the table, its room and its layout change at every attach.
struct ReadingLoopParts {
  EngineContext& Engine;
  ReadingContext& Reading;
  HeldTable& Table;
  CardReadState& Cards;
  TooltipReaders& Tooltips;
  ToolTipReaderState& TooltipReader;
  const LanguageTable& Texts;
  const StartupValues& Startup;
  // The program folder with its trailing backslash (the quit file and the
  // debug settings lie there).
  const std::wstring& ProgramFolder;
  // The overlay window's status label, data bar and showdown labels, and
  // the pot-odds satellite's labels.
  OverlayWindow& Overlay;
  PotOddsForm& PotOdds;
};

class ReadingLoop {
 public:
  explicit ReadingLoop(const ReadingLoopParts& parts);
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
  ReadingLoopParts parts_;
  ReadingLoopState loop_;
  std::unique_ptr<Ports> ports_;
  Timer tmrAutoWatcher_;
};

}  // namespace ts
