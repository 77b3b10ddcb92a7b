/*
 * Turns profile and test script text into Command records and supplies the small parsers the
 * client uses on their words: integers, colours, card names, path patterns and the per-process
 * event names. ParseScript walks the text line by line, reads the verb with ReadWord, checks it
 * against the verb table and then sorts each remaining word into a positional argument, a
 * key=value option or a bare flag. Command::Opt and IntOpt read those options back later, falling
 * back to a default when a key is absent or, for IntOpt, not a plain decimal number.
 */
#include "tools/tablesim/script.h"

#include <cctype>

namespace ts::sim {
namespace {

// One row of the verb table: a verb is accepted only if it appears here, and its command must
// carry at least minArgs positional words; options and flags do not count toward that minimum.
struct VerbSpec {
  std::string_view verb;
  int minArgs;
};

// Every verb the client understands and the positional words it needs.
constexpr VerbSpec kVerbs[] = {
    {"window", 1},  {"destroy", 1}, {"title", 2},    {"show", 1},     {"hide", 1},
    {"enable", 1},  {"disable", 1}, {"move", 3},     {"raise", 1},    {"minimize", 1},
    {"restore", 1}, {"maximize", 1}, {"tooltip", 1}, {"tool", 6},     {"reg", 4},
    {"regdel", 1},  {"felt", 2},    {"fill", 7},     {"pixel", 5},    {"text", 6},
    {"card", 5},    {"clear", 2},   {"clearall", 1}, {"anchor", 4},   {"deal", 4},
    {"fold", 2},    {"board", 1},   {"dealer", 2},   {"pot", 2},      {"bet", 3},
    {"hwnd", 1},    {"hang", 1},    {"close", 0},   {"untool", 2},   {"seat", 3},
    {"call", 2},    {"columns", 6},
};

// Linear search of the table; nullptr makes ParseScript reject the line as an unknown command.
const VerbSpec* FindVerb(std::string_view v) {
  for (const auto& s : kVerbs)
    if (s.verb == v) return &s;
  return nullptr;
}

// Reads one word (quoted or bare) from line at i; bare words end at a blank
// or, for the key of an option, at '='.
bool ReadWord(std::string_view line, size_t& i, std::string& word, bool stopAtEquals) {
  word.clear();
  // A quoted word may hold blanks and '='; the loop ends at the first lone quote, leaving i just
  // past it.
  if (i < line.size() && line[i] == '"') {
    ++i;
    while (i < line.size()) {
      if (line[i] == '"') {
        // A doubled quote inside quotes adds one literal quote, so "a""b" reads as a"b.
        if (i + 1 < line.size() && line[i + 1] == '"') {
          word += '"';
          i += 2;
          continue;
        }
        ++i;
        return true;
      }
      word += line[i++];
    }
    return false;  // unterminated
  }
  // A bare word ends at a blank or the end of the line; with stopAtEquals it also ends before '=',
  // leaving i on the '=' for the caller to see.
  while (i < line.size() && line[i] != ' ' && line[i] != '\t' && !(stopAtEquals && line[i] == '='))
    word += line[i++];
  return true;
}

}  // namespace

std::string Command::Opt(const std::string& key, const std::string& def) const {
  auto it = opts.find(key);
  return it == opts.end() ? def : it->second;
}

int Command::IntOpt(const std::string& key, int def) const {
  // Opt returns "" for a missing key, which ParseInt rejects, so both a missing and a malformed
  // value give def.
  int v;
  return ParseInt(Opt(key), v) ? v : def;
}

bool ParseScript(std::string_view text, std::vector<Command>& out, std::string& error) {
  int lineNo = 0;
  size_t pos = 0;
  // Using <= lets a final line without a newline be read; a text ending in '\n' yields one extra
  // empty line, which the blank-line check skips.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    // Drops a trailing carriage return so scripts with CRLF line ends parse the same as LF ones.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    size_t i = 0;
    auto skipBlanks = [&] {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    };
    skipBlanks();
    // Blank lines and lines whose first non-blank character is '#' produce no command but still
    // advance lineNo, so error messages keep the script's own line numbers.
    if (i >= line.size() || line[i] == '#') continue;
    Command c;
    c.line = lineNo;
    std::string word;
    // The verb is read without stopping at '=', so a word like "a=b" in verb position is looked up
    // whole and rejected as unknown.
    ReadWord(line, i, c.verb, false);
    const VerbSpec* spec = FindVerb(c.verb);
    if (!spec) {
      error = "line " + std::to_string(lineNo) + ": unknown command '" + c.verb + "'";
      return false;
    }
    for (skipBlanks(); i < line.size(); skipBlanks()) {
      // Quoted words are always positional: the quote keeps them from being taken as an option key
      // or a flag.
      const bool quoted = line[i] == '"';
      if (!ReadWord(line, i, word, !quoted)) {
        error = "line " + std::to_string(lineNo) + ": unterminated quote";
        return false;
      }
      // key=value form; a repeated key keeps the last value, since each assignment overwrites the
      // map entry.
      if (!quoted && i < line.size() && line[i] == '=') {
        ++i;
        std::string value;
        if (!ReadWord(line, i, value, false)) {
          error = "line " + std::to_string(lineNo) + ": unterminated quote";
          return false;
        }
        c.opts[word] = value;
      } else if (!quoted && word.size() > 1 && word[0] == '-' &&
                 std::isalpha(static_cast<unsigned char>(word[1]))) {
        // A '-' followed by a letter marks a flag stored with an empty value; "-5" fails the
        // letter test and stays a positional word, so negative numbers reach args.
        c.opts[word.substr(1)] = "";  // a flag: -dialog, -hidden
      } else {
        c.args.push_back(word);
      }
    }
    // Checked only after every word is sorted, so "move w 10" fails with "needs 3 words" even when
    // options follow it.
    if (static_cast<int>(c.args.size()) < spec->minArgs) {
      error = "line " + std::to_string(lineNo) + ": '" + c.verb + "' needs " +
              std::to_string(spec->minArgs) + " words";
      return false;
    }
    out.push_back(std::move(c));
  }
  return true;
}

bool ParseInt(std::string_view s, int& out) {
  if (s.empty()) return false;
  size_t i = 0;
  bool neg = false;
  // Only a leading '-' is allowed; "-" alone fails the next check, and "+5" or " 5" fail the digit
  // test.
  if (s[0] == '-') neg = true, i = 1;
  if (i >= s.size()) return false;
  long v = 0;
  for (; i < s.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    v = v * 10 + (s[i] - '0');
    // Capping the magnitude at 100000000 keeps v far inside int range, so the cast below cannot
    // overflow; larger values return false rather than wrapping.
    if (v > 100000000) return false;
  }
  out = static_cast<int>(neg ? -v : v);
  return true;
}

bool ParseColor(std::string_view s, unsigned& bgr) {
  if (s.size() != 6) return false;
  unsigned rgb = 0;
  for (char ch : s) {
    const int d = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
                  : (ch >= 'a' && ch <= 'f')                  ? ch - 'a' + 10
                  : (ch >= 'A' && ch <= 'F')                  ? ch - 'A' + 10
                                                              : -1;
    if (d < 0) return false;
    rgb = rgb * 16 + static_cast<unsigned>(d);
  }
  // Swaps the red and blue bytes: "FF8000" gives rgb 0xFF8000 and bgr 0x0080FF, the byte order of
  // Windows colour values.
  bgr = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
  return true;
}

bool ParseSimCard(std::string_view s, char& rank, char& suit) {
  // The card back is checked first; ranks and suits are upper case only, so "as" or "10S" return
  // false and leave rank and suit untouched.
  if (s == "XX") {
    rank = 'X', suit = 'X';
    return true;
  }
  if (s.size() != 2) return false;
  static constexpr std::string_view kRanks = "A23456789TJQK", kSuits = "SDCH";
  if (kRanks.find(s[0]) == std::string_view::npos || kSuits.find(s[1]) == std::string_view::npos)
    return false;
  rank = s[0], suit = s[1];
  return true;
}

std::string ExpandPath(std::string_view pattern, std::string_view run) {
  std::string out(pattern);
  // Searching again from just after the inserted token means a run token that itself contains
  // "{run}" is not expanded again.
  for (size_t p = out.find("{run}"); p != std::string::npos; p = out.find("{run}", p + run.size()))
    out.replace(p, 5, run);
  return out;
}

// The pid makes each name unique to one client process, so parallel simulated clients never share
// an event.
std::string HangingEventName(unsigned long pid) { return "tablesim-hanging-" + std::to_string(pid); }
std::string HangEndEventName(unsigned long pid) { return "tablesim-hang-end-" + std::to_string(pid); }

}  // namespace ts::sim
