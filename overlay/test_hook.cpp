/*
 * Writes and reads the hook's text answers: key=value lines with escaped values, and rectangles
 * and probes as comma-separated decimals. Each parser pairs with a writer, and ParseNumberList
 * does the strict number reading behind them.
 */
#include "overlay/test_hook.h"

#include <charconv>

namespace ts {
namespace {

std::string Escape(std::string_view v) {
  std::string out;
  out.reserve(v.size());
  for (char c : v) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

std::string Unescape(std::string_view v) {
  std::string out;
  out.reserve(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept; an unknown escape such as \t
    // yields just t.
    if (v[i] != '\\' || i + 1 == v.size()) {
      out += v[i];
      continue;
    }
    const char n = v[++i];
    out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
  }
  return out;
}

template <typename Number>
bool ParseNumber(std::string_view& s, Number& v) {
  // from_chars skips no spaces and takes no '+', so " 7" fails; on failure the view is left
  // untouched.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{}) return false;
  s.remove_prefix(static_cast<size_t>(end - s.data()));
  return true;
}

// Numbers separated by commas, the whole text.
template <typename... Numbers>
bool ParseNumberList(std::string_view text, Numbers&... numbers) {
  bool first = true;
  auto one = [&](auto& n) {
    if (!first) {
      if (text.empty() || text.front() != ',') return false;
      text.remove_prefix(1);
    }
    first = false;
    return ParseNumber(text, n);
  };
  // The fold stops at the first failing number, and the last check rejects trailing text, so
  // "1,2,3,4,5" is no rectangle.
  return (one(numbers) && ...) && text.empty();
}

}  // namespace

std::string FormatHookAnswer(const HookAnswer& answer) {
  std::string out;
  for (const auto& [key, value] : answer) out += key + "=" + Escape(value) + "\n";
  return out;
}

std::map<std::string, std::string> ParseHookAnswer(std::string_view text) {
  std::map<std::string, std::string> out;
  while (!text.empty()) {
    const size_t eol = text.find('\n');
    const std::string_view line = text.substr(0, eol);
    // A last line without a line feed is still read; a repeated key keeps the later value, which
    // is everything after the first '='.
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    out[std::string(line.substr(0, eq))] = Unescape(line.substr(eq + 1));
  }
  return out;
}

std::string HookRectText(const HookRect& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom);
}

bool ParseHookRect(std::string_view text, HookRect& r) {
  return ParseNumberList(text, r.Left, r.Top, r.Right, r.Bottom);
}

std::string HookColorText(uint32_t color) { return std::to_string(color); }

void AddHookProbes(const PaintProbeSet& set, HookAnswer& answer) {
  answer.emplace_back("Probes", std::to_string(set.Count));
  for (uint32_t i = 0; i < set.Count; ++i) {
    const PaintProbe& p = set.Probes[i];
    answer.emplace_back("Probe." + std::to_string(i), std::to_string(p.Window) + "," + std::to_string(p.X) + "," +
                                                          std::to_string(p.Y) + "," + std::to_string(p.Color));
  }
}

bool ParseHookProbes(const std::map<std::string, std::string>& answer, PaintProbeSet& set) {
  const auto count = answer.find("Probes");
  uint32_t n = 0;
  // The count is checked against kMaxPaintProbes before any probe is written.
  if (count == answer.end() || !ParseNumberList(count->second, n) || n > kMaxPaintProbes) return false;
  // Count stays 0 until every probe has parsed, so a failure leaves an empty set, though earlier
  // slots may already hold values.
  set.Count = 0;
  for (uint32_t i = 0; i < n; ++i) {
    const auto line = answer.find("Probe." + std::to_string(i));
    PaintProbe& p = set.Probes[i];
    if (line == answer.end() || !ParseNumberList(line->second, p.Window, p.X, p.Y, p.Color)) return false;
  }
  set.Count = n;
  return true;
}

}  // namespace ts
