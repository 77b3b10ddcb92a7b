/*
 * Cuts a table's name out of its window title. RoomTableName picks one extractor per client
 * family, and the first family that claims the room wins. ExtractTableName then drops a leading
 * "Table ", shortens long names, trims the result and falls back to "Unknown". Most extractors are
 * built from Scan, which copies characters until a stop sequence begins, and from RemoveAll and
 * LastWord.
 */
#include "reading/identify/table_name.h"

#include <span>
#include <string_view>

#include "platform/like.h"
#include "platform/text1252.h"
#include "reading/core/rooms.h"

namespace ts {
namespace {

// PacificName returns this text itself for a title it does not recognise. ExtractTableName returns
// it for any name that ends up empty.
constexpr const char* kUnknown = "Unknown";  // the user-interface text for a missing name

using Stops = std::span<const std::string_view>;
constexpr std::string_view kStopA[] = {" - ", "  ", ","};
constexpr std::string_view kStopB[] = {" - ", ","};
// Scan compares against an upper-cased copy for this list, so its entries are written in capitals.
constexpr std::string_view kStopC[] = {" -  HOLD", " -  NL", " -  PL", " - HOLD", " - NL", " - PL"};

// Collects from index `from` until the rest begins with a stop sequence.
std::string Scan(std::string_view title, size_t from, Stops stops, bool anyCase = false) {
  // Stops are matched on probe, but characters are copied from title, so the name keeps its
  // original case.
  const std::string probe = anyCase ? UCase(title) : std::string(title);
  std::string out;
  for (size_t i = from; i < title.size(); ++i) {
    for (std::string_view stop : stops)
      if (std::string_view(probe).substr(i, stop.size()) == stop) return out;
    out += title[i];
  }
  return out;
}

std::string RemoveAll(std::string s, std::string_view what) {
  // The search restarts from the front after each erase, so pieces joined by an erase are removed
  // too: "aabb" without "ab" becomes "".
  for (size_t p; (p = s.find(what)) != std::string::npos;) s.erase(p, what.size());
  return s;
}

std::string LastWord(std::string_view title) {
  if (title.size() < 2) return std::string(title);
  // The last character is left out of the search, so a trailing blank does not give an empty word:
  // "Oak Lane " gives "Lane ".
  const size_t blank = title.substr(0, title.size() - 1).rfind(' ');
  return blank == std::string_view::npos ? std::string(title) : std::string(title.substr(blank + 1));
}

constexpr size_t npos = std::string_view::npos;

std::string L1L1Name(std::string_view title) {
  std::string name(title);
  const size_t paren = name.find('(');
  // The title is cut at '(' only when at least two characters come before it. Then everything up
  // to and including "TABLE " is dropped: "Table 5 (NL)" gives "5 ".
  if (paren != npos && paren >= 2) name.erase(paren);
  const size_t table = UCase(name).find("TABLE ");
  if (table != npos) name.erase(0, table + 6);
  return name;
}

std::string PartyGamingName(std::string_view title) {
  std::string name = Trim(Scan(title, 0, kStopC, true));
  // "PLAY MONEY " (11 characters) is removed only when a name follows it. "Play Money Oak - NL"
  // scans to "Play Money Oak" and gives "Oak".
  if (UCase(name).rfind("PLAY MONEY ", 0) == 0 && name.size() > 12) name.erase(0, 11);
  return name;
}

std::string MpPokerName(std::string_view title) {
  const size_t bracket = title.find('[');
  // The bracket-0 check keeps bracket - 1 from wrapping around.
  const size_t slash = bracket == npos || bracket == 0 ? npos : title.rfind('/', bracket - 1);
  const size_t blank = slash == npos ? npos : title.find(' ', slash);
  // The name runs from the blank after the last '/' before '[' up to the '[': "Oak 1/2 Lane
  // [Holdem]" gives "Lane". Any other shape gives an empty name, which becomes "Unknown".
  if (bracket != npos && slash != npos && blank != npos && blank < bracket)
    return Trim(title.substr(blank + 1, bracket - blank - 1));
  return {};
}

std::string Room4Name(std::string_view title) {
  std::string name = Scan(title, 0, kStopB);
  // These removals are case-sensitive and apply after the cut at " - " or ",".
  for (const char* w : {"restricted", "high-speed", "no all-in", "Tournament Table "}) name = RemoveAll(name, w);
  return Trim(name);
}

std::string PacificName(std::string_view title, const std::string& upper) {
  const bool tournament = Like(upper, "TOURNAMENT: *");
  // A title with no Hold'em word and no tournament word in one of the listed languages is not
  // recognised, and the name becomes "Unknown".
  if (!(Like(upper, "*HOLD*EM*") || tournament || Like(upper, "TURNERING*") || Like(upper, "TOURNOI*") ||
        Like(upper, "TURNIER*")))
    return kUnknown;
  std::string name;
  if (tournament) {
    // Index 12 is the length of "TOURNAMENT: ": "Tournament: 123, NL" gives "123". Without a comma
    // after it, the name stays empty.
    const size_t comma = title.find(',', 12);
    if (comma != npos && comma > 12) name = std::string(title.substr(12, comma - 12));
  } else {
    name = Scan(title, 0, kStopA);
  }
  return Trim(RemoveAll(name, "Hold'em"));
}

// Rooms 56 to 59: the name between the colon and " - ", else the last word.
std::string ColonDashName(std::string_view title) {
  const size_t colon = title.find(':');
  if (colon == npos) return LastWord(title);
  const size_t dash = title.find(" - ", colon + 1);
  // A colon without a following " - " gives an empty name. "Oak: Lane - NL" gives " Lane", which
  // is trimmed later.
  return dash != npos ? std::string(title.substr(colon + 1, dash - colon - 1)) : std::string();
}

std::string CasinoExeName(std::string_view title) {
  const size_t colon = title.find(": ");
  const size_t dash = colon == npos ? npos : title.find(" - ", colon + 1);
  // A title without ": " followed by " - " gives its last word.
  if (dash == npos) return LastWord(title);
  return dash > colon + 2 ? std::string(title.substr(colon + 2, dash - colon - 2)) : std::string();
}

std::string ViewStyleName(std::string_view title) {
  const size_t dash = title.find(" - ");
  std::string name = Trim(dash == npos ? title : title.substr(0, dash));
  // A full-tilt name that contains ", TABLE" and a '(' keeps the part from its last '(' on.
  if (UCase(name).find(", TABLE") != npos && name.find('(') != npos) name.erase(0, name.rfind('('));
  return name;
}

std::string ParadiseName(std::string_view title) {
  const size_t first = title.find('-');
  if (first == npos) return std::string(title);
  const size_t second = title.find('-', first + 1);
  // The name lies between the first and second '-'. With only one '-' it is the rest of the title,
  // and with none it is the whole title.
  return Trim(second == npos ? title.substr(first + 1) : title.substr(first + 1, second - first - 1));
}

std::string PlainName(std::string_view title) { return Trim(RemoveAll(Scan(title, 0, kStopA), "Hold'em")); }

std::string OngameName(std::string_view title, const std::string& upper) {
  const size_t comma11 = title.size() > 10 ? title.find(',', 10) : npos;  // position 11 or later
  const size_t comma12 = title.size() > 11 ? title.find(',', 11) : npos;  // position 12 or later
  // After "TOURNAMENT:" the name starts at index 11 and runs to the first comma. Without that
  // comma the plain rule applies.
  if (upper.find("TOURNAMENT:") != npos) return comma12 != npos ? Trim(title.substr(11, comma12 - 11)) : PlainName(title);
  if (upper.find("TOURNAMENT") != npos && comma11 != npos) return Trim(title.substr(10, comma11 - 10));
  return PlainName(title);
}

// The name as the room's family writes it in the title, before the common
// trimming.
std::string RoomTableName(std::string_view title, int16_t id, std::string_view carbonTableName) {
  const std::string upper = UCase(title);
  if (IsL1L1Room(id)) return L1L1Name(title);
  if (id == kRoomBodogPoker) return std::string(title);
  // A title without " - " is not taken here: it falls through to the later family rules.
  if (IsClientExeRoom(id) && title.find(" - ") != npos) return std::string(title.substr(0, title.find(" - ")));
  if (IsPartyGamingRoom(id)) return PartyGamingName(title);
  if (IsMpPokerRoom(id)) return MpPokerName(title);
  if (id == kRoomPokerStars) return Room4Name(title);
  if (IsPacificRoom(id)) return PacificName(title, upper);
  if (IsPokerExeHoldemRoom(id)) {
    // Without " - " the scan starts at the first character: a title such as
    // "Oak Lane" is the name itself.
    const size_t dash = title.find(" - ");
    return Trim(Scan(title, dash == npos ? 0 : dash + 2, kStopA));
  }
  if (IsOneOfRooms(id, {kRoomNoblePoker, kRoomSportsInterAction, kRoomFairPoker, kRoomClubDice}))
    return ColonDashName(title);
  if (IsCasinoExeRoom(id)) return CasinoExeName(title);
  if (id == kRoomFullTilt) return ViewStyleName(title);
  // An empty pane name gives a fixed name.
  if (IsCarbonPokerRoom(id)) return carbonTableName.empty() ? std::string("Brimvale Poker") : std::string(carbonTableName);
  if (IsParadiseRoom(id)) return ParadiseName(title);
  if (IsOngameRoom(id)) return OngameName(title, upper);
  return PlainName(title);
}

}  // namespace

std::string ExtractTableName(std::string_view title, int16_t roomId, bool keepLong,
                             std::string_view carbonTableName) {
  std::string name = RoomTableName(title, roomId, carbonTableName);
  // Only a leading "Table " followed by more text is dropped, whatever its case.
  if (Like(UCase(name), "TABLE *")) name = Trim(name.substr(6));
  // The shortened form is at most 5 + 2 + 23 = 30 characters: a 40-character name keeps its first
  // 5 and last 23 characters around "..".
  if (!keepLong && name.size() > 30) name = Trim(name.substr(0, 5)) + ".." + Trim(name.substr(name.size() - 23));
  name = Trim(name);
  return name.empty() ? kUnknown : name;
}

}  // namespace ts
