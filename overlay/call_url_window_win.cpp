// The URL mode's window: one tick of its timer fetches the address and ends
// the program.
#include "overlay/call_url_window_win.h"

#include "features/url_fetch.h"
#include "platform/app_win.h"
#include "platform/like.h"
#include "platform/text1252.h"

namespace ts {

// Loading a second time does nothing. The fetch runs on the timer's first tick, not inside Load
// itself.
void CallUrlWindow::Load() {
  if (form_.Created()) return;
  FormArgs a;
  a.title = "Tablesage URL";
  form_.Create(a);
  CommandButtonArgs b;
  b.width = 1215;
  b.height = 495;
  b.caption = "Close";
  closeButton_.Create(form_, b);
  closeButton_.onClick = [this] { CloseButton_Click(); };
  fetchTimer_.SetInterval(1);
  fetchTimer_.onTimer = [this] { FetchTimer_Timer(); };
  fetchTimer_.SetEnabled(true);
  form_.Load();
}

void CallUrlWindow::FetchTimer_Timer() {
  // Any tick after the first only stops the timer, so the address is fetched at most once.
  if (ticked_) {
    fetchTimer_.SetEnabled(false);
    return;
  }
  ticked_ = true;
  const std::string& word = startup_.CommandArg;
  if (Like(UCase(word), "HTTP://*")) GetUrlText(word);
  EndProgram(0);
}

void CallUrlWindow::CloseButton_Click() {
  form_.Unload();
  EndProgram(0);
}

}  // namespace ts
