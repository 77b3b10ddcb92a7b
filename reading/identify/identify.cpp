#include "reading/identify/identify.h"

#include "platform/like.h"
#include "platform/text1252.h"
#include "reading/core/room_ids.h"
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
    {"*ROYALV*", kRoomRoyalVegasPoker}, {"*TRIDEN*", kRoomTridentPoker}, {"*BET365*", kRoomBet365Poker},
    {"*GNUF*", kRoomGnufPoker}, {"*LADBRO*", kRoomLadbrokes}, {"*NORDIC*", kRoomNordicBetPoker},
    {"*RIVERB*", kRoomRiverBellePoker}, {"*AZTEC*", kRoomAztecRiches}, {"*32RED*", kRoom32RedPoker},
    {"*7SULT*", kRoom7Sultans}, {"*BETHOLD*", kRoomBetHoldem}, {"*BETONU*", kRoomBetonUSA},
    {"*COLOSS*", kRoomColosseumPoker}, {"*CRAZY*", kRoomCrazyPoker}, {"*GOLDENTIG*", kRoomGoldenTiger},
    {"*GRANDB*", kRoomGrandBay}, {"*LUCKYN*", kRoomLuckyNugget}, {"*PIGGSPEAK*", kRoomPoker333},
    {"*3PIGGS*", kRoom3PiggsPoker}, {"*ROXY*", kRoomRoxyPoker}, {"*ARCTIC*", kRoomArcticPoker},
    {"*SPINP*", kRoomSpinPalace}, {"*THUNDER*", kRoomThunderLuck}, {"*VIRTUALC*", kRoomVirtualCity},
    {"*WILDJ*", kRoomWildJack}, {"*SEAWRACK*", kRoomSeawrackCove}, {"*GREYWICK*", kRoomGreywickBet},
    {"*MRBOOKFR*", kRoomUnibetMrBookFr}, {"*MRBOOK*", kRoomUnibetMrBook}, {"*GOLDENR*", kRoomGoldenRiviera},
    {"*BIGD*", kRoomBigDollar}, {"*UNIBET*", kRoomUnibet}, {"*SPORTSINT*", kRoomSportsInterActionMpPoker},
    {"*POKERTIME*", kRoomTheGamingClub}, {"*GAMING*", kRoomTheGamingClub},
};

constexpr RoomPattern kCasinoClient[] = {
    {"*CDPOKER*\\CASINO.EXE", kRoomClubDice}, {"*TITAN*\\CASINO.EXE", kRoomTitanPoker},
    {"*NOBLE*\\CASINO.EXE", kRoomNoblePoker}, {"*SPORTS*\\CASINO.EXE", kRoomSportsInterAction},
    {"*FAIR*\\CASINO.EXE", kRoomFairPoker}, {"*PLAYG*\\CASINO.EXE", kRoomPlaygate},
    {"*DIAM*\\CASINO.EXE", kRoomDiamondClub}, {"*PREST*\\CASINO.EXE", kRoomPrestigePoker},
    {"*EXPEKT*\\CASINO.EXE", kRoomExpektPoker}, {"*QUARRYMOOR*\\CASINO.EXE", kRoomOakhallowPoker},
    {"*UK*POKER*\\CASINO.EXE", kRoomDunmarrowPoker}, {"*770\\CASINO.EXE", kRoomPoker770},
    {"*BET365*\\CASINO.EXE", kRoomBet365Poker},
};

constexpr RoomPattern kPokerExeLobbyless[] = {
    {"*\\SVENSKA*", kRoomSvenskaSpelsPoker}, {"*\\PARADISE*", kRoomParadisePoker}, {"*\\CELEB*", kRoomCelebPoker},
    {"*\\LEX*", kRoomLexPoker}, {"*\\FORTUNE*", kRoomFortunePoker},
};

constexpr RoomPattern kPokerExeHoldem[] = {
    {"*INTERP*\\POKER.EXE", kRoomInterpoker}, {"*NORTHCAIRN*\\POKER.EXE", kRoomNorthcairnPoker},
    {"*SUNPOKER*\\POKER.EXE", kRoomSunPoker}, {"*CARIB*\\POKER.EXE", kRoomSunPoker},
    {"*CLASSIC*\\POKER.EXE", kRoomClassicPoker}, {"*PLEX*\\POKER.EXE", kRoomPokerPlex},
    {"*RITZ*\\POKER.EXE", kRoomRitz}, {"*TOTAL*\\POKER.EXE", kRoomTotalBet}, {"*UKB*\\POKER.EXE", kRoomUKBetting},
};

// The single-client rules: a rule whose conditions do not all hold passes on.
struct SingleClient {
  std::string_view pattern;
  int16_t room;
  bool titleTests;          // T not Like "CHAT:*"
  std::string_view notLike;  // a further title pattern that must not match
};
constexpr SingleClient kSingleClients[] = {
    {"*\\POKERR*.EXE", kRoomPellowickPoker, true, {}}, {"*\\BWIN*.EXE", kRoomBwin, false, {}},
    {"*\\POWERP*.EXE", kRoomPowerPlayer, true, {}}, {"*\\AMERIC*.EXE", kRoomAmericas, true, {}},
    {"*\\HOLLYW*.EXE", kRoomHollywood, true, {}}, {"*\\BETSSO*.EXE", kRoomBetsson, true, {}},
    {"*\\REDKINGS*.EXE", kRoomRedKingsPoker, true, {}}, {"*\\PRIME*.EXE", kRoomPrimePoker, true, {}},
    {"*\\BET24P*.EXE", kRoomBet24, true, {}}, {"*\\CORALP*.EXE", kRoomCoralPoker, true, {}},
    {"*\\EUROBE*.EXE", kRoomEurobet, true, {}}, {"*HOLDEMPOKER\\HOLDEM*.EXE", kRoomHoldemPoker, true, "*QUENDALE*"},
    {"*\\EUROPO*.EXE", kRoomEuroPoker, true, {}},
};

constexpr RoomPattern kClientExe[] = {
    {"*FERNHAVEN*", kRoomFernhavenRoom}, {"*COMMOD*", kRoomCommodore}, {"*VICTORY*", kRoomVictoryPoker},
    {"*SVENSK*", kRoomSvenskaOdds}, {"*BLUE*SQ*", kRoomBlueSquare}, {"*GOLDEN PALACE*", kRoomGoldenPalace},
    {"*OAKHALLOW POKER*", kRoomOakhallowPoker}, {"*BRACKWEN*", kRoomOakhallowPoker},
    {"*QUARRYMOOR*", kRoomOakhallowPoker}, {"*EUROPE*", kRoomPokerInEurope}, {"*RACING*", kRoomRacingPost},
    {"*HARROWMERE*", kRoomHarrowmerePoker}, {"*VEGAS*Q*", kRoomVegasQueens}, {"*TIGER*POKER*", kRoomQuorrelPoker},
    {"*UK*POKER*ST*", kRoomUKPokerstars}, {"*LIZARD*", kRoomBlueLizard}, {"*THANKS*", kNoRoom},
    {"*AVALAN*", kRoomAvalanchePoker}, {"*POCKET*", kRoomPocketRockets}, {"*ROYALB*", kRoomRoyalBlue},
    {"*FRANCI*", kRoomFrancitePoker}, {"*PARROT*", kRoomCrazyParrot}, {"*PAGE*3*", kRoomPage3Poker},
    {"*FHM*", kRoomFHMPoker}, {"*FLOOR*", kRoomGamingFloor}, {"*PLAT*CLUB*", kNoRoom}, {"*PLATIN*", kNoRoom},
    {"*EASYOD*", kRoomEasyoddsPoker}, {"*THISTLEMOOR*", kRoomThistlemoor}, {"*POKERACES*", kRoomPokerAcesClub},
    {"*STREET*", kNoRoom}, {"*BRASKETH*", kNoRoom}, {"*EMBERLINE*", kNoRoom}, {"*DADDY*", kNoRoom},
    {"*KESTRITH*", kRoomKestrithPoker}, {"*PROPER*", kRoomProperPoker}, {"*PAY*DAY*", kRoomPayDayPoker},
    {"*GOODGA*", kRoomGoodGambling}, {"*CARVELLE*", kRoomCarvellePoker}, {"*WIDE*WORLD*", kRoomWideWorld},
    {"*POND*", kRoomFishPond}, {"*GAM*TRA*", kRoomGamTrakPoker}, {"*STAKES*", kRoomHighStakes},
    {"*PURE*GOLD*", kRoomPureGold}, {"*MAYFAIR*", kRoomCasinoOfMayfair}, {"*READAB*", kRoomReadaBet},
    {"*SKIN*POKER*", kRoomSkinPoker}, {"*WYCKHOLT*", kRoomWyckholtPoker}, {"*COOLBE*", kRoomCoolBetsPoker},
    {"*COPPERFEN*", kNoRoom}, {"*NORDIC*", kRoomNordicPoker}, {"*WINNERSONLY*", kRoomWinnersOnly},
    {"*HIGHRO*", kRoomHighRollers}, {"*CITY*PO*", kRoomCityPoker}, {"*WORLDS*BEST*", kNoRoom},
};

constexpr RoomPattern kL1L1Lobby[] = {
    {"*24HPOKER*", kRoom24HPoker}, {"*NO1POKER*", kRoomNo1Poker}, {"*RED*BET*", kRoomRedBet},
    {"*HEYPOKER*", kRoomHeyPoker}, {"*STAFF*", kRoomStaffPoker}, {"*PELTROW*", kRoomPeltrows},
};

constexpr RoomPattern kJavaClient[] = {
    {"*24HPOKER*", kRoom24HPoker}, {"*NO1POKER*", kRoomNo1Poker}, {"*REDBET*", kRoomRedBet},
    {"*HEYPOKER*", kRoomHeyPoker}, {"*STAFF*", kRoomStaffPoker}, {"*PELTROWS*", kRoomPeltrows},
};

constexpr RoomPattern kCakeClient[] = {
    {"*\\CAKE.EXE*", kRoomCakePoker}, {"*\\SBKPOKER.EXE", kRoomWrenfoldPoker}, {"*\\BETUSPOKER.EXE", kRoomBetUSPoker},
    {"*\\STRAIGHTFLUSHPOKER.EXE", kRoomStraightFlushPoker}, {"*\\PLAYERSONLYPOKER.EXE", kRoomPlayersOnlyPoker},
};

RoomRecord NoRoom() {
  RoomRecord r;
  r.RoomId = kNoRoom;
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
  return kRoomSlatefieldPoker;
}

// 2: the Carbon client.
int16_t CarbonClient(RuleInput& in) {
  if (!in.info.Title.empty() && Like(in.T, "*CONNECTED*")) return 0;
  const WindowHandle w = CarbonWindow(in.info, in.env);
  // Never a device context of window 0: that is the whole screen.
  if (w == 0) return 0;
  in.env.ResizeTableWindow(kRoomSlatefieldPoker, w);
  in.env.TakeClientDC(w);
  in.state.CarbonHeight573 = (in.H == 573);
  const Colour px = in.env.ClientPixel(1, 1);
  // An unreadable pixel judges as white and would pass: it says nothing of
  // the felt, so the window is not taken until it can be read.
  if (IsUnreadable(px)) return 0;
  if (!(MaxRGB(px) >= 30 && RedExcess(px) <= 130)) return 0;
  in.info.hWnd = w;
  const int16_t room = in.env.CountCarbonTables() == 0 ? kRoomBrimvalePoker : kRoomSlatefieldPoker;
  in.env.AdoptClientAsTable(w);
  return room;
}

// 3: the Pacific clients' "#32770" table dialogs.
int16_t PacificDialog(RuleInput& in) {
  if (!LikeAny(in.T, {"TURNERING*", "TOURNAMENT: *", "TURNIER*", "TOURNOI*", "*HOLD*EM*"})) return 0;
  int16_t room = kNoRoom;
  if (Like(in.E, "*PACIFI*\\POKER.EXE"))
    room = (in.W < 800 || (in.W == 841 && in.H == 575)) ? kRoomPacificPoker : kRoomPacificPokerLarge;
  else if (Like(in.E, "*888*"))
    room = kRoom888Info;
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
  return kRoomBodogPoker;
}

// 5, 6: the seat-button game clients.
int16_t SeatButtonClient(RuleInput& in, int16_t room) {
  return in.env.SeatButtonsTableSize(in.info.hWnd, room) > 0 && !in.env.HasTitleBarStatic(in.info.hWnd) ? room : 0;
}

// 7: the shared "MPPOKER.EXE" client.
int16_t SharedClient(RuleInput& in) {
  if (!LikeAny(in.T, {"*[[]SIT & GO*[]]*", "*HOLD*EM*", "*[[]MULTI *[]]*"})) return 0;
  const int16_t room = FirstMatch(in.E, kSharedClient);
  if (room == kRoomBetHoldem && ExtractTableName(in.T, kRoomBetHoldem, false) == "Unknown") return 0;
  return room;
}

// 8: the "* POKER WND" clients.
int16_t PokerWndClient(RuleInput& in) {
  if (Like(in.C, "PLAYGATE*")) return kRoomPlaygate;
  if (Like(in.C, "DIAMOND CLUB*")) return kRoomDiamondClub;
  if (Like(in.C, "PRESTIGE*")) return kRoomPrestigePoker;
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
  in.env.ResizeTableWindow(kRoomFullTilt, in.info.hWnd);
  return kRoomFullTilt;
}

// 11: titles that do not name hold'em; every later rule sees a hold'em title.
int16_t NotHoldemTitle(RuleInput& in) {
  if (in.C == "POKERCHAMPS") {
    if (Like(in.E, "*BETFAIR*")) return kRoomBetfairPoker;
    if (Like(in.E, "*CHAMPS*")) return kRoomPokerChamps;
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
     [](RuleInput& in) { return SeatButtonClient(in, kRoomParbet); }},
    {[](R in) { return Like(in.E, "*POKERS*\\GAMECLIENT.EXE"); },
     [](RuleInput& in) { return SeatButtonClient(in, kRoomPokerShare); }},
    {[](R in) { return Like(in.E, "*\\MPPOKER.EXE"); }, SharedClient},
    {[](R in) { return Like(in.C, "* POKER WND") && !LikeAny(in.T, {"*OMAHA*", "* POKER", "*PLAYERS:*"}); },
     PokerWndClient},
    {IsCasinoTable, ExeListRoom<kCasinoClient>},
    {[](R in) { return in.C == "FTC_TABLEVIEWFULL"; }, ViewStyleClient},
    {[](R in) { return !Like(in.T, "*HOLD*EM*"); }, NotHoldemTitle},
    {[](R in) { return Like(in.E, "*\\POKER.EXE") && !Like(in.E, "*PACIFI*\\POKER.EXE"); },
     [](RuleInput& in) {
       const int16_t room = FirstMatch(in.E, kPokerExeHoldem);
       return room != kNoRoom ? room : kRoomLittlewoods;
     }},
    {[](R in) { return Like(in.E, "*MANSION*"); }, FixedRoom<kRoomMansionPoker>},
    {[](R in) { return Like(in.E, "*ABSOLUTE*MAINCLIENT.EXE"); }, ResizedRoom<kRoomAbsolutePoker>},
    {[](R in) { return Like(in.E, "*BIG*CHIP*MAINCLIENT.EXE"); }, FixedRoom<kRoomBigChipPoker>},
    {[](R in) { return Like(in.E, "*\\EMPIRE*.EXE"); }, FixedRoom<kRoomEmpirePoker>},
    {[](R in) { return Like(in.E, "*\\PARTYGAMING*.EXE"); }, ResizedRoom<kRoomPartyPoker>},
    {[](R in) { return LikeAny(in.E, {"*\\UBNET*.EXE", "*\\ULTIMA*.EXE"}); }, FixedRoom<kRoomUltimateBet>},
    {[](R in) { return SingleClientOf(in) != nullptr; },
     [](RuleInput& in) { return SingleClientOf(in)->room; }},
    {[](R in) { return Like(in.E, "*\\POKERS*.EXE"); }, ResizedRoom<kRoomPokerStars>},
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
    case kRoom888Info: case kRoom32RedPoker: case kRoomSeawrackCove: case kRoomLuckyNugget: case kRoomUnibetMrBook:
    case kRoomUnibetMrBookFr:
      room = kNoRoom;
      break;
    default:
      break;
  }
  // The room-2 client's hand-history windows; the test sees the title as it
  // stands, so "hh " titles keep their room.
  if (Like(info.Title, "HH *") && IsPartyGamingRoom(room)) return NoRoom();
  if (room == kRoomAmericas) room = kNoRoom;

  RoomRecord r = NoRoom();
  if (room != kNoRoom) {
    r.RoomId = room;
    r.LayoutMode = 1;
    r.SeatCount = 10;
  }
  return r;
}

std::string OverlayTitleFor(WindowHandle table) { return "Tablesage [" + std::to_string(table) + "]"; }

bool IsOverlayAttached(WindowHandle table, int16_t roomId, IdentifyEnv& env) {
  const int16_t room = roomId;
  if (room == kRoomBodogPoker || IsCarbonPokerRoom(room)) table = env.TopLevelOf(table);
  return env.TopLevelTitleExists(UCase(OverlayTitleFor(table)));
}

}  // namespace ts
