#pragma once
// The overlay's test hook: with the environment variable TS_TEST_HOOK set, the
// overlay answers a query from another process with what it shows (its state,
// seat, title, status text, whether its window's shape is still to be cut
// anew, whether every refresh asked for has run, data bar content, the
// satellites' captions, the showdown labels and where the data bar and seat
// buttons stand on the screen). Without the variable nothing answers. The
// end-to-end tests and the demo read the overlay through it.
//
// Protocol: the asker sends WM_COPYDATA (dwData kHookQueryTag, the text
// kHookQueryText, wParam a window of its own) to the overlay's message-only
// window titled kHookWindowTitle; the overlay sends the answer back to that
// window as WM_COPYDATA (dwData kHookAnswerTag) before it returns 1. The
// answer is lines of key=value; a value's backslashes, line feeds and carriage
// returns are written \\, \n and \r.
//
// Asked kHookProbesText instead, the overlay paints what it has left to paint
// and answers the paint probes of its windows (platform/paint_probes.h): the
// pixels where its windows as it painted them differ from what the screen
// shows yet. Once they read back, another process sees what the overlay
// painted; a screenshot waits for that.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/paint_probes.h"

namespace ts {

inline constexpr char kHookEnvironmentVariable[] = "TS_TEST_HOOK";
inline constexpr wchar_t kHookWindowTitle[] = L"TablesageTestHook";
inline constexpr unsigned long kHookQueryTag = 0x51485354;   // "TSHQ"
inline constexpr unsigned long kHookAnswerTag = 0x41485354;  // "TSHA"
inline constexpr std::string_view kHookQueryText = "query";
inline constexpr std::string_view kHookProbesText = "probes";

// The answer's lines in the order written.
using HookAnswer = std::vector<std::pair<std::string, std::string>>;

std::string FormatHookAnswer(const HookAnswer& answer);
// key -> value; lines without "=" are skipped.
std::map<std::string, std::string> ParseHookAnswer(std::string_view text);

// A rectangle in screen pixels, written "left,top,right,bottom".
struct HookRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const HookRect&) const = default;
};
std::string HookRectText(const HookRect& r);
bool ParseHookRect(std::string_view text, HookRect& r);

// Colours are written as decimal 0x00BBGGRR values.
std::string HookColorText(uint32_t color);

// Paint probes as answer lines: "Probes" their count, "Probe.<i>" each one
// as "window,x,y,color" in decimal.
void AddHookProbes(const PaintProbeSet& set, HookAnswer& answer);
// The probes of an answer; false when the count or a probe is missing or
// malformed.
bool ParseHookProbes(const std::map<std::string, std::string>& answer, PaintProbeSet& set);

}  // namespace ts
