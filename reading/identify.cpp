#include "reading/identify.h"

#include "platform/like.h"
#include "platform/text1252.h"
#include "reading/reading_context.h"
#include "reading/table_name.h"

namespace ts {
namespace {

// One entry of an ordered pattern list: the first entry whose pattern
// matches decides, and a room of 0 means that the match decides no room.
struct RoomPattern {
  std::string_view pattern;
  int16_t room;
};

template <std::size_t N>
int16_t FirstMatch(std::string_view text, const RoomPattern (&list)[N]) {
  for (const RoomPattern& e : list)
    if (Like(text, e.pattern)) return e.room;
  return 0;
}

// The clients that share the "MPPOKER.EXE" program.
constexpr RoomPattern kSharedClient[] = {
    {"*ROYALV*", 20},    {"*TRIDEN*", 5},     {"*BET365*", 11},    {"*GNUF*", 18},
    {"*LADBRO*", 6},     {"*NORDIC*", 19},    {"*RIVERB*", 22},    {"*AZTEC*", 30},
    {"*32RED*", 32},     {"*7SULT*", 33},     {"*BETHOLD*", 34},   {"*BETONU*", 35},
    {"*COLOSS*", 39},    {"*CRAZY*", 40},     {"*GOLDENTIG*", 42}, {"*GRANDB*", 43},
    {"*LUCKYN*", 44},    {"*PIGGSPEAK*", 47}, {"*3PIGGS*", 85},    {"*ROXY*", 49},
    {"*ARCTIC*", 48},    {"*SPINP*", 50},     {"*THUNDER*", 51},   {"*VIRTUALC*", 52},
    {"*WILDJ*", 53},     {"*SEAWRACK*", 37},  {"*GREYWICK*", 55},  {"*MRBOOKFR*", 46},
    {"*MRBOOK*", 45},    {"*GOLDENR*", 41},   {"*BIGD*", 36},      {"*UNIBET*", 17},
    {"*SPORTSINT*", 82}, {"*POKERTIME*", 15}, {"*GAMING*", 15},
};

constexpr RoomPattern kCasinoClient[] = {
    {"*CDPOKER*\\CASINO.EXE", 59}, {"*TITAN*\\CASINO.EXE", 81},      {"*NOBLE*\\CASINO.EXE", 56},
    {"*SPORTS*\\CASINO.EXE", 57},  {"*FAIR*\\CASINO.EXE", 58},       {"*PLAYG*\\CASINO.EXE", 60},
    {"*DIAM*\\CASINO.EXE", 61},    {"*PREST*\\CASINO.EXE", 62},      {"*EXPEKT*\\CASINO.EXE", 14},
    {"*QUARRYMOOR*\\CASINO.EXE", 204}, {"*UK*POKER*\\CASINO.EXE", 211}, {"*770\\CASINO.EXE", 92},
    {"*BET365*\\CASINO.EXE", 11},
};

constexpr RoomPattern kPokerExeLobbyless[] = {
    {"*\\SVENSKA*", 100}, {"*\\PARADISE*", 1}, {"*\\CELEB*", 101}, {"*\\LEX*", 102}, {"*\\FORTUNE*", 107},
};

constexpr RoomPattern kPokerExeHoldem[] = {
    {"*INTERP*\\POKER.EXE", 16}, {"*NORTHCAIRN*\\POKER.EXE", 21}, {"*SUNPOKER*\\POKER.EXE", 54},
    {"*CARIB*\\POKER.EXE", 54},  {"*CLASSIC*\\POKER.EXE", 31},    {"*PLEX*\\POKER.EXE", 65},
    {"*RITZ*\\POKER.EXE", 66},   {"*TOTAL*\\POKER.EXE", 67},      {"*UKB*\\POKER.EXE", 68},
};

// The single-client rules: a rule whose conditions do not all hold passes on.
struct SingleClient {
  std::string_view pattern;
  int16_t room;
  bool titleTests;          // T not Like "CHAT:*"
  std::string_view notLike;  // a further title pattern that must not match
};
constexpr SingleClient kSingleClients[] = {
    {"*\\POKERR*.EXE", 7, true, {}},   {"*\\BWIN*.EXE", 91, false, {}},
    {"*\\POWERP*.EXE", 63, true, {}},  {"*\\AMERIC*.EXE", 64, true, {}},
    {"*\\HOLLYW*.EXE", 27, true, {}},  {"*\\BETSSO*.EXE", 28, true, {}},
    {"*\\REDKINGS*.EXE", 94, true, {}}, {"*\\PRIME*.EXE", 95, true, {}},
    {"*\\BET24P*.EXE", 76, true, {}},  {"*\\CORALP*.EXE", 73, true, {}},
    {"*\\EUROBE*.EXE", 74, true, {}},  {"*HOLDEMPOKER\\HOLDEM*.EXE", 77, true, "*QUENDALE*"},
    {"*\\EUROPO*.EXE", 78, true, {}},
};

constexpr RoomPattern kClientExe[] = {
    {"*FERNHAVEN*", 201}, {"*COMMOD*", 253},     {"*VICTORY*", 226},   {"*SVENSK*", 251},
    {"*BLUE*SQ*", 202},   {"*GOLDEN PALACE*", 203}, {"*OAKHALLOW POKER*", 204}, {"*BRACKWEN*", 204},
    {"*QUARRYMOOR*", 204}, {"*EUROPE*", 205},    {"*RACING*", 207},    {"*HARROWMERE*", 209},
    {"*VEGAS*Q*", 213},   {"*TIGER*POKER*", 215}, {"*UK*POKER*ST*", 217}, {"*LIZARD*", 219},
    {"*THANKS*", 0},      {"*AVALAN*", 223},     {"*POCKET*", 225},    {"*ROYALB*", 227},
    {"*FRANCI*", 229},    {"*PARROT*", 231},     {"*PAGE*3*", 233},    {"*FHM*", 235},
    {"*FLOOR*", 237},     {"*PLAT*CLUB*", 0},    {"*PLATIN*", 0},      {"*EASYOD*", 241},
    {"*THISTLEMOOR*", 243}, {"*POKERACES*", 245}, {"*STREET*", 0},     {"*BRASKETH*", 0},
    {"*EMBERLINE*", 0},   {"*DADDY*", 0},        {"*KESTRITH*", 210},  {"*PROPER*", 212},
    {"*PAY*DAY*", 214},   {"*GOODGA*", 216},     {"*CARVELLE*", 218},  {"*WIDE*WORLD*", 220},
    {"*POND*", 222},      {"*GAM*TRA*", 224},    {"*STAKES*", 228},    {"*PURE*GOLD*", 230},
    {"*MAYFAIR*", 232},   {"*READAB*", 234},     {"*SKIN*POKER*", 236}, {"*WYCKHOLT*", 238},
    {"*COOLBE*", 240},    {"*COPPERFEN*", 0},    {"*NORDIC*", 244},    {"*WINNERSONLY*", 246},
    {"*HIGHRO*", 252},    {"*CITY*PO*", 254},    {"*WORLDS*BEST*", 0},
};

constexpr RoomPattern kL1L1Lobby[] = {
    {"*24HPOKER*", 151}, {"*NO1POKER*", 154}, {"*RED*BET*", 155},
    {"*HEYPOKER*", 158}, {"*STAFF*", 156},    {"*PELTROW*", 157},
};

constexpr RoomPattern kJavaClient[] = {
    {"*24HPOKER*", 151}, {"*NO1POKER*", 154}, {"*REDBET*", 155},
    {"*HEYPOKER*", 158}, {"*STAFF*", 156},    {"*PELTROWS*", 157},
};

constexpr RoomPattern kCakeClient[] = {
    {"*\\CAKE.EXE*", 87},           {"*\\SBKPOKER.EXE", 88},         {"*\\BETUSPOKER.EXE", 89},
    {"*\\STRAIGHTFLUSHPOKER.EXE", 90}, {"*\\PLAYERSONLYPOKER.EXE", 93},
};

RoomRecord NoRoom() {
  RoomRecord r;
  r.RoomId = 0;
  r.LayoutMode = 0;
  r.SeatCount = 0;
  r.RealMoneyFlag.clear();
  r.TableTitle.clear();
  return r;
}

// The Carbon client's table is a pane of the window under the point that
// was probed last. That window is only the right one when it lies in the
// examined window's top-level window; the watcher and a program started
// with a table handle never probe, so there the examined window is used.
WindowHandle CarbonWindow(const IdentifyWindow& info, IdentifyEnv& env) {
  const WindowHandle probed = env.ClientWindow();
  if (probed != 0 && info.hWnd != 0 && env.TopLevelOf(probed) == env.TopLevelOf(info.hWnd)) return probed;
  return info.hWnd;
}

// The rules; 0 for no room. E, T and C are upper-cased.
int16_t ApplyRules(IdentifyWindow& info, IdentifyEnv& env, IdentifyState& state, RoomRecord& current,
                   const std::string& E, const std::string& T) {
  const std::string C = UCase(info.ClassName);
  const int32_t W = info.Width;
  const int32_t H = info.Height;

  // 1: the Carbon table simulator.
  if (Like(E, "*SIMULATOR*.EXE")) {
    state.SimulatorMode = true;
    state.SimulatorWindowInfo = info;
    current.SeatCount = 9;
    state.CarbonHeight573 = (H == 631);
    return 96;
  }

  // 2: the Carbon client.
  if (LikeAny(E, {"*CARBONPOKER\\CLIENT.EXE", "*\\POKER.COR", "*\\CLIENT.COR"})) {
    if (!info.Title.empty() && Like(T, "*CONNECTED*")) return 0;
    const WindowHandle w = CarbonWindow(info, env);
    // Never a device context of window 0: that is the whole screen.
    if (w == 0) return 0;
    env.ResizeTableWindow(96, w);
    env.TakeClientDC(w);
    state.CarbonHeight573 = (H == 573);
    const Colour px = env.ClientPixel(1, 1);
    // An unreadable pixel judges as white and would pass: it says nothing of
    // the felt, so the window is not taken until it can be read.
    if (IsUnreadable(px)) return 0;
    if (!(MaxRGB(px) >= 30 && RedExcess(px) <= 130)) return 0;
    info.hWnd = w;
    const int16_t room = env.CountCarbonTables() == 0 ? 75 : 96;
    env.AdoptClientAsTable(w);
    return room;
  }

  // 3: the Pacific clients' "#32770" table dialogs.
  if (Like(E, "*\\POKER.EXE") && info.ClassName == "#32770") {
    if (!LikeAny(T, {"TURNERING*", "TOURNAMENT: *", "TURNIER*", "TOURNOI*", "*HOLD*EM*"})) return 0;
    int16_t room = 0;
    if (Like(E, "*PACIFI*\\POKER.EXE"))
      room = (W < 800 || (W == 841 && H == 575)) ? 3 : 70;
    else if (Like(E, "*888*"))
      room = 29;
    else
      return 0;
    // The identified table's own window, not whatever the last probe found.
    env.ResizeTableWindow(room, info.hWnd);
    return room;
  }

  // 4: room 69, whose table may be a pane inside the lobby.
  if (LikeAny(E, {"*BPGAME*", "*BODOG*"})) {
    const WindowHandle pane = env.FindBodogTablePane(info.hWnd);
    if (pane != 0) {
      const int16_t buttons = env.CountBodogSeatButtons(pane);
      if (buttons < 1 || buttons == 5) return 0;
      info.hWnd = pane;
      info.Title = env.WindowTitle(pane);
    }
    return 69;
  }

  // 5, 6: the seat-button game clients.
  if (Like(E, "*PARBET*\\GAMECLIENT.EXE"))
    return env.SeatButtonsTableSize(info.hWnd, 23) > 0 && !env.HasTitleBarStatic(info.hWnd) ? 23 : 0;
  if (Like(E, "*POKERS*\\GAMECLIENT.EXE"))
    return env.SeatButtonsTableSize(info.hWnd, 72) > 0 && !env.HasTitleBarStatic(info.hWnd) ? 72 : 0;

  // 7: the shared "MPPOKER.EXE" client.
  if (Like(E, "*\\MPPOKER.EXE")) {
    if (!LikeAny(T, {"*[[]SIT & GO*[]]*", "*HOLD*EM*", "*[[]MULTI *[]]*"})) return 0;
    const int16_t room = FirstMatch(E, kSharedClient);
    if (room == 34 && ExtractTableName(T, 34, false) == "Unknown") return 0;
    return room;
  }

  // 8: the "* POKER WND" clients.
  if (Like(C, "* POKER WND") && !LikeAny(T, {"*OMAHA*", "* POKER", "*PLAYERS:*"})) {
    if (Like(C, "PLAYGATE*")) return 60;
    if (Like(C, "DIAMOND CLUB*")) return 61;
    if (Like(C, "PRESTIGE*")) return 62;
    return 0;
  }

  // 9: the "CASINO.EXE" clients.
  if (C == "PTIODEVICE" && W > 750 && H > 520 && !info.Title.empty() &&
      Trim(T).find(' ') != std::string::npos && !LikeAny(T, {"*OMAHA*", "*CASHIER*", "* POKER", "*PLAYERS:*"}))
    return FirstMatch(E, kCasinoClient);

  // 10: the view-style client.
  if (C == "FTC_TABLEVIEWFULL") {
    if (!LikeAny(T, {"*, TABLE #*", "*HOLD*EM*"})) return 0;
    env.ReadFullTiltViewStyle();
    env.ResizeTableWindow(10, info.hWnd);
    return 10;
  }

  // 11: titles that do not name hold'em.
  if (!Like(T, "*HOLD*EM*")) {
    if (C == "POKERCHAMPS") {
      if (Like(E, "*BETFAIR*")) return 12;
      if (Like(E, "*CHAMPS*")) return 83;
      return 0;
    }
    if (Like(E, "*\\POKER.EXE")) {
      // The lobby windows of these clients are titled with the room's name.
      if (LikeAny(T, {"PARADISE*", "SVENSKA*", "CELEB*", "LEX*", "FORTUNE*"})) return 0;
      return FirstMatch(E, kPokerExeLobbyless);
    }
    return 0;
  }

  // From here on T is Like "*HOLD*EM*".
  if (Like(E, "*\\POKER.EXE") && !Like(E, "*PACIFI*\\POKER.EXE")) {
    const int16_t room = FirstMatch(E, kPokerExeHoldem);
    return room != 0 ? room : 24;
  }
  if (Like(E, "*MANSION*")) return 80;
  if (Like(E, "*ABSOLUTE*MAINCLIENT.EXE")) {
    env.ResizeTableWindow(9, info.hWnd);
    return 9;
  }
  if (Like(E, "*BIG*CHIP*MAINCLIENT.EXE")) return 79;
  if (Like(E, "*\\EMPIRE*.EXE")) return 13;
  if (Like(E, "*\\PARTYGAMING*.EXE")) {
    env.ResizeTableWindow(2, info.hWnd);
    return 2;
  }
  if (LikeAny(E, {"*\\UBNET*.EXE", "*\\ULTIMA*.EXE"})) return 8;

  for (const SingleClient& s : kSingleClients) {
    if (!Like(E, s.pattern) || W <= 600) continue;
    if (s.titleTests && Like(T, "CHAT:*")) continue;
    if (!s.notLike.empty() && Like(T, s.notLike)) continue;
    return s.room;
  }

  if (Like(E, "*\\POKERS*.EXE")) {
    env.ResizeTableWindow(4, info.hWnd);
    return 4;
  }
  if (Like(E, "*\\CLIENT.EXE") && W > 790) return FirstMatch(E, kClientExe);

  if (LikeAny(C, {"L1L1.N*", "L1L1.O*", "L1L1.P*", "L1L1.Q*"})) {
    const WindowHandle lobby = env.FindL1L1Lobby();
    if (lobby < 1) return 0;
    return FirstMatch(UCase(env.WindowTitle(lobby)), kL1L1Lobby);
  }
  if (C == "SUNAWTFRAME") return FirstMatch(E, kJavaClient);
  if (C == "TFRMTABLE.UNICODECLASS") return FirstMatch(E, kCakeClient);
  return 0;
}

}  // namespace

RoomRecord IdentifyPokerRoom(IdentifyWindow& info, IdentifyEnv& env, ReadingContext& ctx) {
  IdentifyState& state = ctx.Identify;
  std::string E = UCase(info.ExePath);
  if (E.empty()) return NoRoom();
  const std::string T = UCase(info.Title);
  state.SimulatorMode = false;
  if (E.find('~') != std::string::npos) {
    const std::string longPath = env.ExpandShortPath(info.ExePath);
    if (!longPath.empty()) E = UCase(longPath);
  }

  int16_t room = ApplyRules(info, env, state, ctx.Room, E, T);

  switch (room) {  // switched-off rooms
    case 29: case 32: case 37: case 44: case 45: case 46:
      room = 0;
      break;
    default:
      break;
  }
  // The room-2 client's hand-history windows; the test sees the title as it
  // stands, so "hh " titles keep their room.
  if (Like(info.Title, "HH *") && IsPartyGamingRoom(room)) return NoRoom();
  if (room == 64) room = 0;

  RoomRecord r = NoRoom();
  if (room != 0) {
    r.RoomId = room;
    r.LayoutMode = 1;
    r.SeatCount = 10;
  }
  return r;
}

std::string OverlayTitleFor(WindowHandle table) { return "Tablesage [" + std::to_string(table) + "]"; }

bool IsOverlayAttached(WindowHandle table, int16_t roomId, IdentifyEnv& env) {
  const int16_t room = roomId;
  if (room == 69 || IsCarbonPokerRoom(room)) table = env.TopLevelOf(table);
  return env.TopLevelTitleExists(UCase(OverlayTitleFor(table)));
}

}  // namespace ts
