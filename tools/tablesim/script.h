#pragma once
// The command language of the simulated client. One command per line:
//   verb word word key=value key="quoted value" ...
// Words and values may be double-quoted; "" inside quotes is one quote. A
// line starting with '#' is a comment. Profiles are scripts in this language,
// and tests send the same commands while the client runs, so everything a
// profile can set up a test can change.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ts::sim {

struct Command {
  std::string verb;
  std::vector<std::string> args;             // positional words after the verb
  std::map<std::string, std::string> opts;   // key=value options and bare flags ("")
  int line = 0;

  bool Has(const std::string& key) const { return opts.count(key) != 0; }
  std::string Opt(const std::string& key, const std::string& def = "") const;
  int IntOpt(const std::string& key, int def) const;
};

// Splits a script into commands; false (with a message naming the line) on an
// unterminated quote or an unknown verb or a command with too few words.
bool ParseScript(std::string_view text, std::vector<Command>& out, std::string& error);

// Numbers: decimal, or hexadecimal colours RRGGBB (as written on a web page).
bool ParseInt(std::string_view s, int& out);
bool ParseColor(std::string_view s, unsigned& bgr);  // "RRGGBB" -> 0x00BBGGRR

// A card text "AS", "TD", "9C" (rank then suit); "XX" is a card back.
// Returns false for anything else.
bool ParseSimCard(std::string_view s, char& rank, char& suit);

// Replaces {run} in a profile path by the run token.
std::string ExpandPath(std::string_view pattern, std::string_view run);

// The name of the event that the client of process `pid` holds set while a
// "hang" command keeps it from answering, so that a test waits for the hang
// itself to begin.
std::string HangingEventName(unsigned long pid);
// The name of the event a test sets to end the hang of the client of process
// `pid` before its time is up, so that what the test checks during the hang
// happens during it however slow the machine is.
std::string HangEndEventName(unsigned long pid);

}  // namespace ts::sim
