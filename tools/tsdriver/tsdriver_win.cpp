// tsdriver: plays a driver script against the simulated client and the
// overlay, for the demo (and by hand). One command per line; '#' starts a
// comment line; {out} stands for the value of --out.
//
//   table PROFILE [X Y]       starts tablesim under the profile (its window
//                             "table" moved to X, Y) and prints its handle
//   setting SECTION KEY VALUE writes the overlay's setting (per-user store)
//   overlay                   starts Tablesage.exe with the table's handle and
//                             its test hook on
//   sim COMMAND...            one command of tablesim's command language
//   wait KEY=VALUE [MS]       waits until the overlay's hook answers so
//   wait KEY!=VALUE [MS]      (default 20000 ms); fails the script on time-out
//   click KEY                 clicks the middle of a rectangle the hook
//                             answers (picDataBar, imgHere.N.Rect)
//   query                     prints the hook's answer
//   screenshot PATH           saves the whole screen as a PNG
//   whereis X Y               prints the window at a screen point (and its
//                             parent): what covers the table there
//   echo TEXT                 prints the text
//
//   tsdriver.exe SCRIPT [--out VALUE]
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/handles_win.h"
#include "tools/tablesim/driver_win.h"
#include "tools/tsdriver/overlay_client_win.h"

namespace ts::driver {
namespace {

constexpr DWORD kDefaultWaitMs = 20000;

struct Session {
  std::unique_ptr<sim::SimClient> sim;
  std::unique_ptr<OverlayProcess> overlay;
  HWND table = nullptr;
};

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

std::string Replace(std::string s, const std::string& what, const std::string& with) {
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
    s.replace(at, what.size(), with);
  return s;
}

bool WriteSetting(const std::string& section, const std::string& key, const std::string& value) {
  const std::string path = "Software\\VB and VBA Program Settings\\Tablesage\\" + section;
  UniqueKey k;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, k.Put(), nullptr) !=
      ERROR_SUCCESS)
    return false;
  return RegSetValueExA(k.Get(), key.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                        static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
}

void PrintState(const HookState& s) {
  for (const auto& [k, v] : s) std::cout << "  " << k << "=" << v << "\n";
}

// Reports a failed line on stderr; gives false.
using Fail = std::function<bool(const std::string& why)>;

bool Echo(Session&, const std::string& rest, const Fail&) {
  std::cout << rest << "\n";
  return true;
}

bool StartTable(Session& s, const std::string& rest, const Fail& fail) {
  std::istringstream a(rest);
  std::string profile;
  int x = -1, y = -1;
  a >> profile >> x >> y;
  s.sim = sim::SimClient::Start(profile);
  if (!s.sim) return fail(sim::SimClient::LastError());
  s.table = s.sim->Window("table");
  if (!s.table) return fail("the profile has no window \"table\"");
  if (x >= 0 && y >= 0 && !s.sim->Send("move table " + std::to_string(x) + " " + std::to_string(y)))
    return fail(s.sim->Log());
  std::cout << "table " << reinterpret_cast<uintptr_t>(s.table) << "\n";
  return true;
}

bool Setting(Session&, const std::string& rest, const Fail& fail) {
  std::istringstream a(rest);
  std::string section, key, value;
  a >> section >> key >> value;
  return WriteSetting(section, key, value) || fail("cannot write the setting");
}

bool StartOverlay(Session& s, const std::string&, const Fail& fail) {
  if (!s.table) return fail("no table yet");
  s.overlay = OverlayProcess::Start(s.table);
  if (!s.overlay) return fail(OverlayProcess::LastError());
  std::cout << "overlay process " << s.overlay->ProcessId() << "\n";
  return true;
}

bool SimCommand(Session& s, const std::string& rest, const Fail& fail) {
  if (!s.sim) return fail("no table yet");
  return s.sim->Send(rest) != 0 || fail(s.sim->Log());
}

bool WaitForHook(Session& s, const std::string& rest, const Fail& fail) {
  std::string cond;
  // The value may hold blanks: the time-out, when given, is the last word
  // and a number.
  DWORD timeout = kDefaultWaitMs;
  const size_t lastBlank = rest.find_last_of(' ');
  if (lastBlank != std::string::npos && rest.find_first_not_of("0123456789", lastBlank + 1) == std::string::npos &&
      lastBlank + 1 < rest.size()) {
    timeout = static_cast<DWORD>(std::stoul(rest.substr(lastBlank + 1)));
    cond = rest.substr(0, lastBlank);
  } else {
    cond = rest;
  }
  const bool negate = cond.find("!=") != std::string::npos;
  const size_t eq = negate ? cond.find("!=") : cond.find('=');
  if (eq == std::string::npos) return fail("KEY=VALUE or KEY!=VALUE");
  const std::string key = cond.substr(0, eq), value = cond.substr(eq + (negate ? 2 : 1));
  HookState last;
  const bool met = s.overlay->WaitFor(
      [&](const HookState& st) { return (Get(st, key) == value) != negate; }, timeout, &last);
  if (met) return true;
  std::cerr << "tsdriver: the overlay's last answer:\n";
  for (const auto& [k, v] : last) std::cerr << "  " << k << "=" << v << "\n";
  return fail(s.overlay->Running() ? "not met in time" : "the overlay ended");
}

bool Click(Session& s, const std::string& rest, const Fail& fail) {
  HookState st;
  HookRect r;
  if (!s.overlay->Query(st)) return fail("the overlay does not answer");
  if (!RectOf(st, rest, r)) return fail("no rectangle " + rest);
  return ClickMiddle(r) || fail("SendInput failed");
}

bool Query(Session& s, const std::string&, const Fail& fail) {
  HookState st;
  if (!s.overlay->Query(st)) return fail("the overlay does not answer");
  PrintState(st);
  return true;
}

bool WhereIs(Session&, const std::string& rest, const Fail&) {
  std::istringstream a(rest);
  POINT p{};
  a >> p.x >> p.y;
  for (HWND w = WindowFromPoint(p); w; w = GetParent(w)) {
    char cls[128] = "", title[128] = "";
    GetClassNameA(w, cls, sizeof cls);
    GetWindowTextA(w, title, sizeof title);
    std::cout << "  " << reinterpret_cast<uintptr_t>(w) << " " << cls << " \"" << title << "\"\n";
  }
  return true;
}

bool Screenshot(Session&, const std::string& rest, const Fail& fail) {
  if (!SaveScreenPng(rest)) return fail("cannot save the screen");
  std::cout << "screenshot " << rest << "\n";
  return true;
}

struct Verb {
  const char* name;
  bool needsOverlay;
  bool (*run)(Session&, const std::string& rest, const Fail&);
};
constexpr Verb kVerbs[] = {
    {"echo", false, Echo},
    {"table", false, StartTable},
    {"setting", false, Setting},
    {"overlay", false, StartOverlay},
    {"sim", false, SimCommand},
    {"wait", true, WaitForHook},
    {"click", true, Click},
    {"query", true, Query},
    {"whereis", false, WhereIs},
    {"screenshot", false, Screenshot},
};

// One line; false (with the reason on stderr) when it fails.
bool Run(Session& s, const std::string& line) {
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  std::string rest;
  std::getline(in, rest);
  rest = Trim(rest);
  const Fail fail = [&](const std::string& why) {
    std::cerr << "tsdriver: " << line << ": " << why << "\n";
    return false;
  };
  for (const Verb& v : kVerbs) {
    if (verb != v.name) continue;
    if (v.needsOverlay && !s.overlay) return fail("no overlay yet");
    return v.run(s, rest, fail);
  }
  return fail("unknown command");
}

}  // namespace
}  // namespace ts::driver

int main(int argc, char** argv) {
  using namespace ts::driver;
  if (argc < 2) {
    std::cerr << "usage: tsdriver SCRIPT [--out VALUE]\n";
    return 2;
  }
  std::string out;
  for (int i = 2; i + 1 < argc; i += 2)
    if (std::string(argv[i]) == "--out") out = argv[i + 1];
  std::ifstream f(argv[1], std::ios::binary);
  if (!f) {
    std::cerr << "tsdriver: cannot read " << argv[1] << "\n";
    return 2;
  }
  Session s;
  std::string line;
  int n = 0;
  while (std::getline(f, line)) {
    ++n;
    line = Trim(Replace(line, "{out}", out));
    if (line.empty() || line[0] == '#') continue;
    if (!Run(s, line)) {
      std::cerr << "tsdriver: stopped at line " << n << "\n";
      return 1;
    }
    std::cout.flush();
  }
  return 0;
}
