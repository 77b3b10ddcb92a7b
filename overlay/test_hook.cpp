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
    if (v[i] != '\\' || i + 1 == v.size()) {
      out += v[i];
      continue;
    }
    const char n = v[++i];
    out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
  }
  return out;
}

bool ParseNumber(std::string_view& s, int32_t& v) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{}) return false;
  s.remove_prefix(static_cast<size_t>(end - s.data()));
  return true;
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
  int32_t* parts[] = {&r.Left, &r.Top, &r.Right, &r.Bottom};
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      if (text.empty() || text.front() != ',') return false;
      text.remove_prefix(1);
    }
    if (!ParseNumber(text, *parts[i])) return false;
  }
  return text.empty();
}

std::string HookColorText(uint32_t color) { return std::to_string(color); }

}  // namespace ts
