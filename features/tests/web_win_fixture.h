#pragma once
// What the Windows web tests share: the fixture server, the private folder,
// the browser recorder and the stand-in update program (see with_web_fixtures).
#include <windows.h>

#include <string>
#include <vector>

#include "platform/tests/event_wait.h"

namespace ts::webtest {

// http://127.0.0.1:<port> of the fixture server; "" outside ctest.
std::string Site();
// The test's private folder (Windows path, no trailing backslash).
std::string TestDir();
// The requests the server saw, each "path\tagent\tcache-control\tpragma".
std::vector<std::string> ServerLog();
// Empties the server's log: the cases of one program share one server.
void ForgetServerLog();

std::string ReadWholeFile(const std::string& path);  // "" when missing
// Whether the file is there within ms: test::kEventWaitMs for one a started
// program must write, 0 to see that one is not there.
bool WaitForFile(const std::string& path, DWORD ms);
// A fresh empty folder under TestDir(), with its trailing backslash.
std::string MakeFolder(const std::string& name);
// Copies the stand-in update program to the path.
bool PlaceUpdaterStub(const std::string& path);

// Points Wine's browser setting at the recorder for the life of the object.
class BrowserRecorder {
 public:
  BrowserRecorder();
  ~BrowserRecorder();
  // The addresses the browser was given so far, waiting up to ms for at least
  // `atLeast` of them. A check that no page opens passes a short ms of its own.
  std::vector<std::string> Addresses(size_t atLeast = 1, DWORD ms = test::kEventWaitMs) const;

 private:
  std::wstring previous_;
  bool hadPrevious_ = false;
};

}  // namespace ts::webtest
