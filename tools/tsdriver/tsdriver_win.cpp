// tsdriver: plays a driver script against the simulated client and the
// overlay, for the demo (and by hand). One command per line; '#' starts a
// comment line; {out} stands for the value of --out.
//
//   table PROFILE [X Y]       starts tablesim under the profile (its window
//                             "table" moved to X, Y) and prints its handle
//   setting SECTION KEY VALUE writes the overlay's setting (per-user store)
//   overlay [EXE]             starts Tablesage.exe (the one beside tsdriver,
//                             or EXE) with the table's handle and its test
//                             hook on
//   sim COMMAND...            one command of tablesim's command language
//   wait KEY=VALUE [MS]       waits until the overlay's hook answers so
//   wait KEY!=VALUE [MS]      (default a minute); fails the script on time-out
//   click KEY                 clicks the middle of a rectangle the hook
//                             answers (picDataBar, imgHere.N.Rect)
//   query                     prints the hook's answer
//   pause MS [MAX]            waits MS milliseconds (a random time from MS to
//                             MAX when MAX is given)
//   latency LABEL C && C...   waits like "wait" until every condition C holds,
//                             asking often, and prints "latency LABEL MS": the
//                             time since the last "sim" command returned
//   screenshot PATH           saves the whole screen as a PNG, once what the
//                             overlay painted can be read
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
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/handles_win.h"
#include "tools/tablesim/driver_win.h"
#include "tools/tsdriver/overlay_client_win.h"

namespace ts::driver {
namespace {

constexpr DWORD kDefaultWaitMs = test::kEventWaitMs;
// How often "latency" asks the hook: the resolution of its figure.
constexpr DWORD kLatencyPollMs = 5;

struct Session {
  std::unique_ptr<sim::SimClient> sim;
  std::unique_ptr<OverlayProcess> overlay;
  HWND table = nullptr;
  ULONGLONG lastSimDone = 0;  // GetTickCount64 when the last sim command returned
  std::mt19937 random{std::random_device{}()};
};

// KEY=VALUE or KEY!=VALUE.
struct Condition {
  std::string key, value;
  bool negate = false;
  bool Holds(const HookState& s) const { return (Get(s, key) == value) != negate; }
};

bool ParseCondition(const std::string& text, Condition& c) {
  c.negate = text.find("!=") != std::string::npos;
  const size_t eq = c.negate ? text.find("!=") : text.find('=');
  if (eq == std::string::npos) return false;
  c.key = text.substr(0, eq);
  c.value = text.substr(eq + (c.negate ? 2 : 1));
  return true;
}

// The conditions of a wait, joined by " && ", and its time-out: when given,
// the last word and a number (the values may hold blanks).
bool ParseWait(const std::string& rest, std::vector<Condition>& conds, DWORD& timeout) {
  std::string text = rest;
  timeout = kDefaultWaitMs;
  const size_t lastBlank = rest.find_last_of(' ');
  if (lastBlank != std::string::npos && rest.find_first_not_of("0123456789", lastBlank + 1) == std::string::npos &&
      lastBlank + 1 < rest.size()) {
    timeout = static_cast<DWORD>(std::stoul(rest.substr(lastBlank + 1)));
    text = rest.substr(0, lastBlank);
  }
  conds.clear();
  for (size_t from = 0;;) {
    const size_t and_ = text.find(" && ", from);
    Condition c;
    if (!ParseCondition(text.substr(from, and_ == std::string::npos ? std::string::npos : and_ - from), c))
      return false;
    conds.push_back(c);
    if (and_ == std::string::npos) return true;
    from = and_ + 4;
  }
}

// Waits until every condition holds; false (with the overlay's last answer
// on stderr) when it does not in time.
bool WaitAll(Session& s, const std::vector<Condition>& conds, DWORD timeout, DWORD pollMs) {
  HookState last;
  const bool met = s.overlay->WaitFor(
      [&](const HookState& st) {
        for (const auto& c : conds)
          if (!c.Holds(st)) return false;
        return true;
      },
      timeout, &last, pollMs);
  if (met) return true;
  std::cerr << "tsdriver: the overlay's last answer:\n";
  for (const auto& [k, v] : last) std::cerr << "  " << k << "=" << v << "\n";
  return false;
}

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

bool StartOverlay(Session& s, const std::string& rest, const Fail& fail) {
  if (!s.table) return fail("no table yet");
  s.overlay = OverlayProcess::Start(s.table, rest);
  if (!s.overlay) return fail(OverlayProcess::LastError());
  std::cout << "overlay process " << s.overlay->ProcessId() << "\n";
  return true;
}

bool SimCommand(Session& s, const std::string& rest, const Fail& fail) {
  if (!s.sim) return fail("no table yet");
  if (!s.sim->Send(rest)) return fail(s.sim->Log());
  s.lastSimDone = GetTickCount64();
  return true;
}

bool Pause(Session& s, const std::string& rest, const Fail&) {
  std::istringstream a(rest);
  DWORD ms = 0, max = 0;
  a >> ms >> max;
  if (max > ms) ms = std::uniform_int_distribution<DWORD>(ms, max)(s.random);
  Sleep(ms);
  return true;
}

bool WaitForHook(Session& s, const std::string& rest, const Fail& fail) {
  std::vector<Condition> conds;
  DWORD timeout = 0;
  if (!ParseWait(rest, conds, timeout)) return fail("KEY=VALUE or KEY!=VALUE");
  if (!WaitAll(s, conds, timeout, 50)) return fail(s.overlay->Running() ? "not met in time" : "the overlay ended");
  return true;
}

bool Latency(Session& s, const std::string& rest, const Fail& fail) {
  std::istringstream a(rest);
  std::string label;
  a >> label;
  std::vector<Condition> conds;
  DWORD timeout = 0;
  if (!ParseWait(Trim(rest.substr(label.size())), conds, timeout)) return fail("KEY=VALUE or KEY!=VALUE");
  if (!WaitAll(s, conds, timeout, kLatencyPollMs))
    return fail(s.overlay->Running() ? "not met in time" : "the overlay ended");
  std::cout << "latency " << label << " " << GetTickCount64() - s.lastSimDone << "\n";
  return true;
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

bool Screenshot(Session& s, const std::string& rest, const Fail& fail) {
  // The simulated client's paint is on the screen once its command returned;
  // the overlay's once its probes read back.
  std::string why;
  if (s.overlay && !s.overlay->WaitUntilPainted(why)) return fail(why);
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
    {"pause", false, Pause},
    {"wait", true, WaitForHook},
    {"latency", true, Latency},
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
