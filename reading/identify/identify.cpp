#include "reading/identify/identify.h"

#include "platform/like.h"
#include "platform/text1252.h"
#include "reading/identify/table_name.h"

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

// What one rule looks at: the window, its environment and what
// identification keeps. E, T and C are the upper-cased program path, title
// and class name.
struct RuleInput {
  IdentifyWindow& info;
  IdentifyEnv& env;
  IdentifyState& state;
  RoomRecord& current;
  const std::string& E;
  const std::string& T;
  const std::string C;
  const int32_t W;
  const int32_t H;
};

// One rule: the first rule whose predicate holds decides the room (0 for no
// room), and no later rule is tried.
struct IdentifyRule {
  bool (*applies)(const RuleInput&);
  int16_t (*decide)(RuleInput&);
};

// 1: the Carbon table simulator.
int16_t CarbonSimulator(RuleInput& in) {
  in.state.SimulatorMode = true;
  in.state.SimulatorWindowInfo = in.info;
  in.current.SeatCount = 9;
  in.state.CarbonHeight573 = (in.H == 631);
  return 96;
}

// 2: the Carbon client.
int16_t CarbonClient(RuleInput& in) {
  if (!in.info.Title.empty() && Like(in.T, "*CONNECTED*")) return 0;
  const WindowHandle w = CarbonWindow(in.info, in.env);
  // Never a device context of window 0: that is the whole screen.
  if (w == 0) return 0;
  in.env.ResizeTableWindow(96, w);
  in.env.TakeClientDC(w);
  in.state.CarbonHeight573 = (in.H == 573);
  const Colour px = in.env.ClientPixel(1, 1);
  // An unreadable pixel judges as white and would pass: it says nothing of
  // the felt, so the window is not taken until it can be read.
  if (IsUnreadable(px)) return 0;
  if (!(MaxRGB(px) >= 30 && RedExcess(px) <= 130)) return 0;
  in.info.hWnd = w;
  const int16_t room = in.env.CountCarbonTables() == 0 ? 75 : 96;
  in.env.AdoptClientAsTable(w);
  return room;
}

// 3: the Pacific clients' "#32770" table dialogs.
int16_t PacificDialog(RuleInput& in) {
  if (!LikeAny(in.T, {"TURNERING*", "TOURNAMENT: *", "TURNIER*", "TOURNOI*", "*HOLD*EM*"})) return 0;
  int16_t room = 0;
  if (Like(in.E, "*PACIFI*\\POKER.EXE"))
    room = (in.W < 800 || (in.W == 841 && in.H == 575)) ? 3 : 70;
  else if (Like(in.E, "*888*"))
    room = 29;
  else
    return 0;
  // The identified table's own window, not whatever the last probe found.
  in.env.ResizeTableWindow(room, in.info.hWnd);
  return room;
}

// 4: room 69, whose table may be a pane inside the lobby.
int16_t BodogClient(RuleInput& in) {
  const WindowHandle pane = in.env.FindBodogTablePane(in.info.hWnd);
  if (pane != 0) {
    const int16_t buttons = in.env.CountBodogSeatButtons(pane);
    if (buttons < 1 || buttons == 5) return 0;
    in.info.hWnd = pane;
    in.info.Title = in.env.WindowTitle(pane);
  }
  return 69;
}

// 5, 6: the seat-button game clients.
int16_t SeatButtonClient(RuleInput& in, int16_t room) {
  return in.env.SeatButtonsTableSize(in.info.hWnd, room) > 0 && !in.env.HasTitleBarStatic(in.info.hWnd) ? room : 0;
}

// 7: the shared "MPPOKER.EXE" client.
int16_t SharedClient(RuleInput& in) {
  if (!LikeAny(in.T, {"*[[]SIT & GO*[]]*", "*HOLD*EM*", "*[[]MULTI *[]]*"})) return 0;
  const int16_t room = FirstMatch(in.E, kSharedClient);
  if (room == 34 && ExtractTableName(in.T, 34, false) == "Unknown") return 0;
  return room;
}

// 8: the "* POKER WND" clients.
int16_t PokerWndClient(RuleInput& in) {
  if (Like(in.C, "PLAYGATE*")) return 60;
  if (Like(in.C, "DIAMOND CLUB*")) return 61;
  if (Like(in.C, "PRESTIGE*")) return 62;
  return 0;
}

// 9: the "CASINO.EXE" clients.
bool IsCasinoTable(const RuleInput& in) {
  return in.C == "PTIODEVICE" && in.W > 750 && in.H > 520 && !in.info.Title.empty() &&
         Trim(in.T).find(' ') != std::string::npos &&
         !LikeAny(in.T, {"*OMAHA*", "*CASHIER*", "* POKER", "*PLAYERS:*"});
}

// 10: the view-style client.
int16_t ViewStyleClient(RuleInput& in) {
  if (!LikeAny(in.T, {"*, TABLE #*", "*HOLD*EM*"})) return 0;
  in.env.ReadFullTiltViewStyle();
  in.env.ResizeTableWindow(10, in.info.hWnd);
  return 10;
}

// 11: titles that do not name hold'em; every later rule sees a hold'em title.
int16_t NotHoldemTitle(RuleInput& in) {
  if (in.C == "POKERCHAMPS") {
    if (Like(in.E, "*BETFAIR*")) return 12;
    if (Like(in.E, "*CHAMPS*")) return 83;
    return 0;
  }
  if (!Like(in.E, "*\\POKER.EXE")) return 0;
  // The lobby windows of these clients are titled with the room's name.
  if (LikeAny(in.T, {"PARADISE*", "SVENSKA*", "CELEB*", "LEX*", "FORTUNE*"})) return 0;
  return FirstMatch(in.E, kPokerExeLobbyless);
}

// 19: the single-client table; nullptr when none takes the window.
const SingleClient* SingleClientOf(const RuleInput& in) {
  if (in.W <= 600) return nullptr;
  for (const SingleClient& s : kSingleClients) {
    if (!Like(in.E, s.pattern)) continue;
    if (s.titleTests && Like(in.T, "CHAT:*")) continue;
    if (!s.notLike.empty() && Like(in.T, s.notLike)) continue;
    return &s;
  }
  return nullptr;
}

// 22: the L1L1 clients, named by their lobby's title.
int16_t L1L1Client(RuleInput& in) {
  const WindowHandle lobby = in.env.FindL1L1Lobby();
  if (lobby < 1) return 0;
  return FirstMatch(UCase(in.env.WindowTitle(lobby)), kL1L1Lobby);
}

// A rule that resizes the table window of its room and takes it.
template <int16_t Room>
int16_t ResizedRoom(RuleInput& in) {
  in.env.ResizeTableWindow(Room, in.info.hWnd);
  return Room;
}

template <int16_t Room>
int16_t FixedRoom(RuleInput&) {
  return Room;
}

template <const auto& List>
int16_t ExeListRoom(RuleInput& in) {
  return FirstMatch(in.E, List);
}

using R = const RuleInput&;
constexpr IdentifyRule kRules[] = {
    {[](R in) { return Like(in.E, "*SIMULATOR*.EXE"); }, CarbonSimulator},
    {[](R in) { return LikeAny(in.E, {"*CARBONPOKER\\CLIENT.EXE", "*\\POKER.COR", "*\\CLIENT.COR"}); },
     CarbonClient},
    {[](R in) { return Like(in.E, "*\\POKER.EXE") && in.info.ClassName == "#32770"; }, PacificDialog},
    {[](R in) { return LikeAny(in.E, {"*BPGAME*", "*BODOG*"}); }, BodogClient},
    {[](R in) { return Like(in.E, "*PARBET*\\GAMECLIENT.EXE"); },
     [](RuleInput& in) { return SeatButtonClient(in, 23); }},
    {[](R in) { return Like(in.E, "*POKERS*\\GAMECLIENT.EXE"); },
     [](RuleInput& in) { return SeatButtonClient(in, 72); }},
    {[](R in) { return Like(in.E, "*\\MPPOKER.EXE"); }, SharedClient},
    {[](R in) { return Like(in.C, "* POKER WND") && !LikeAny(in.T, {"*OMAHA*", "* POKER", "*PLAYERS:*"}); },
     PokerWndClient},
    {IsCasinoTable, ExeListRoom<kCasinoClient>},
    {[](R in) { return in.C == "FTC_TABLEVIEWFULL"; }, ViewStyleClient},
    {[](R in) { return !Like(in.T, "*HOLD*EM*"); }, NotHoldemTitle},
    {[](R in) { return Like(in.E, "*\\POKER.EXE") && !Like(in.E, "*PACIFI*\\POKER.EXE"); },
     [](RuleInput& in) {
       const int16_t room = FirstMatch(in.E, kPokerExeHoldem);
       return room != 0 ? room : int16_t{24};
     }},
    {[](R in) { return Like(in.E, "*MANSION*"); }, FixedRoom<80>},
    {[](R in) { return Like(in.E, "*ABSOLUTE*MAINCLIENT.EXE"); }, ResizedRoom<9>},
    {[](R in) { return Like(in.E, "*BIG*CHIP*MAINCLIENT.EXE"); }, FixedRoom<79>},
    {[](R in) { return Like(in.E, "*\\EMPIRE*.EXE"); }, FixedRoom<13>},
    {[](R in) { return Like(in.E, "*\\PARTYGAMING*.EXE"); }, ResizedRoom<2>},
    {[](R in) { return LikeAny(in.E, {"*\\UBNET*.EXE", "*\\ULTIMA*.EXE"}); }, FixedRoom<8>},
    {[](R in) { return SingleClientOf(in) != nullptr; },
     [](RuleInput& in) { return SingleClientOf(in)->room; }},
    {[](R in) { return Like(in.E, "*\\POKERS*.EXE"); }, ResizedRoom<4>},
    {[](R in) { return Like(in.E, "*\\CLIENT.EXE") && in.W > 790; }, ExeListRoom<kClientExe>},
    {[](R in) { return LikeAny(in.C, {"L1L1.N*", "L1L1.O*", "L1L1.P*", "L1L1.Q*"}); }, L1L1Client},
    {[](R in) { return in.C == "SUNAWTFRAME"; }, ExeListRoom<kJavaClient>},
    {[](R in) { return in.C == "TFRMTABLE.UNICODECLASS"; }, ExeListRoom<kCakeClient>},
};

// The rules in order; 0 for no room. E and T are upper-cased.
int16_t ApplyRules(IdentifyWindow& info, IdentifyEnv& env, IdentifyState& state, RoomRecord& current,
                   const std::string& E, const std::string& T) {
  RuleInput in{info, env, state, current, E, T, UCase(info.ClassName), info.Width, info.Height};
  for (const IdentifyRule& rule : kRules)
    if (rule.applies(in)) return rule.decide(in);
  return 0;
}

}  // namespace

RoomRecord IdentifyPokerRoom(IdentifyWindow& info, IdentifyEnv& env, IdentifyState& state, RoomRecord& attached) {
  std::string E = UCase(info.ExePath);
  if (E.empty()) return NoRoom();
  const std::string T = UCase(info.Title);
  state.SimulatorMode = false;
  if (E.find('~') != std::string::npos) {
    const std::string longPath = env.ExpandShortPath(info.ExePath);
    if (!longPath.empty()) E = UCase(longPath);
  }

  int16_t room = ApplyRules(info, env, state, attached, E, T);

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
