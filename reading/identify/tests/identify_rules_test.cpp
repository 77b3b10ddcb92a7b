/*
 * Tests the room-identification rules and the overlay lookup against FakeDesktop. FakeDesktop is
 * an IdentifyEnv whose answers come from plain data fields, and it records each side effect:
 * window resizes, device contexts taken, windows adopted and view-style reads. Each case builds a
 * fresh desktop and an IdentifyWindow, then calls IdentifyPokerRoom with a ReadingContext. It
 * checks the room id, and also what changed in the window, in the context's IdentifyState and in
 * the desktop's records. Table-driven cases cover every room a rule can give, pairs where the
 * order of rules decides the room, and windows that must not be taken for tables.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "reading/identify/identify.h"
#include "reading/reading_context.h"
#include "reading/core/rooms.h"

namespace ts {
namespace {

// A desktop described by data; records what identification did to it.
struct FakeDesktop : IdentifyEnv {
  // Short path to long path. A path that is not in the map expands to "", which the
  // ShortPathsAreExpandedFirst test shows leaves the path unchanged.
  std::map<std::string, std::string> longPaths;
  // Returned by ClientWindow as the window that was probed last. 0 means nothing was probed.
  WindowHandle probed = 0;
  std::map<WindowHandle, WindowHandle> topLevel;  // missing: the window itself
  // Read with operator[], so an unknown handle has the title "".
  std::map<WindowHandle, std::string> titles;
  // The colour ClientPixel returns at (1, 1). The SWT_Window0 test cases overwrite it with each
  // case's pixel.
  Colour clientPixel = 0x204020;  // a dark green felt
  // The count CountCarbonTables returns. In the SWT_Window0 cases, 0 leads to room 75 and a
  // positive count to room 96.
  int carbonTables = 0;
  WindowHandle bodogPane = 0;
  // The BPGame.exe pane test shows that 9 and 6 buttons keep the pane, while 5 and 0 do not.
  int16_t bodogButtons = 9;
  // A positive size lets the PTIODevice client under GameClient.exe be read as room 23; 0 rejects
  // it.
  int16_t seatButtonsSize = 6;
  bool titleBarStatic = false;
  WindowHandle l1l1Lobby = 0;
  // Titles of the top-level windows. TopLevelTitleExists matches them without regard to ASCII
  // case.
  std::vector<std::string> topTitles;

  // Each ResizeTableWindow call as (room, window), so tests can check both which room's size was
  // asked for and which window received it.
  std::vector<std::pair<int16_t, WindowHandle>> resizes;
  std::vector<WindowHandle> dcsTaken;
  std::vector<WindowHandle> adopted;
  // Incremented by ReadFullTiltViewStyle. ResizesTheIdentifiedWindow expects a read only for room
  // 10.
  int viewStyleReads = 0;

  std::string ExpandShortPath(const std::string& p) override {
    auto it = longPaths.find(p);
    return it == longPaths.end() ? "" : it->second;
  }
  WindowHandle ClientWindow() override { return probed; }
  WindowHandle TopLevelOf(WindowHandle w) override {
    auto it = topLevel.find(w);
    // A window with no entry is its own top-level window.
    return it == topLevel.end() ? w : it->second;
  }
  std::string WindowTitle(WindowHandle w) override { return titles[w]; }
  void ResizeTableWindow(int16_t room, WindowHandle w) override { resizes.emplace_back(room, w); }
  void TakeClientDC(WindowHandle w) override { dcsTaken.push_back(w); }
  // Only the point (1, 1) is readable; every other point gives kUnreadable. Cases that expect a
  // room from the felt colour therefore depend on the sample being taken at that point.
  Colour ClientPixel(int32_t x, int32_t y) override { return x == 1 && y == 1 ? clientPixel : kUnreadable; }
  void AdoptClientAsTable(WindowHandle w) override { adopted.push_back(w); }
  int CountCarbonTables() override { return carbonTables; }
  WindowHandle FindBodogTablePane(WindowHandle) override { return bodogPane; }
  int16_t CountBodogSeatButtons(WindowHandle) override { return bodogButtons; }
  int16_t SeatButtonsTableSize(WindowHandle, int16_t) override { return seatButtonsSize; }
  bool HasTitleBarStatic(WindowHandle) override { return titleBarStatic; }
  void ReadFullTiltViewStyle() override { ++viewStyleReads; }
  WindowHandle FindL1L1Lobby() override { return l1l1Lobby; }
  // Linear search, comparing both sides in upper case. This makes "TABLESAGE [n]" match "Tablesage
  // [n]".
  bool TopLevelTitleExists(const std::string& t) override {
    for (const auto& s : topTitles)
      if (UpperAscii(s) == UpperAscii(t)) return true;
    return false;
  }
  // Changes only ASCII a to z, by subtracting 32. For example, 'b' (98) becomes 'B' (66). All
  // other bytes are left alone.
  static std::string UpperAscii(std::string s) {
    for (char& c : s)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
  }
};

// The handle given to every identified window, so tests can see whether identification replaced
// it.
constexpr WindowHandle kTable = 0x1001;

// One identification input (exe path, window class, title, width, height) and the room id it
// should give. 0 means no room.
struct Case {
  const char* path;
  const char* cls;
  const char* title;
  int32_t w, h;
  int16_t room;
};

// Every room the rules can give, each reached by the rule that names it.
const Case kGolden[] = {
    // 1, 2 are below (side effects). 3: Pacific dialogs.
    {"C:\\Pacific Poker\\poker.exe", "#32770", "Oak Lane - Hold'em $1/$2", 799, 600, 3},
    {"C:\\Pacific Poker\\poker.exe", "#32770", "Tournament: 1234", 841, 575, 3},
    {"C:\\Pacific Poker\\poker.exe", "#32770", "Oak Lane Holdem", 841, 576, 70},
    {"C:\\Pacific Poker\\poker.exe", "#32770", "Turnering 5", 800, 600, 70},
    {"C:\\888\\poker.exe", "#32770", "Tournoi 9", 800, 600, 0},  // 29 is switched off
    // 4: room 69 without a pane.
    {"C:\\Bodog\\BPGame.exe", "#32770", "Oak Lane", 800, 600, 69},
    {"C:\\Parbet\\GameClient.exe", "PTIODevice", "Oak Lane", 808, 600, 23},
    {"C:\\PokerShop\\GameClient.exe", "PTIODevice", "Oak Lane", 808, 600, 72},
    // 7: the shared MPPOKER client, every entry.
    {"C:\\RoyalVale\\MPPoker.exe", "X", "Oak [Sit & Go 12]", 800, 600, 20},
    {"C:\\Trident\\MPPoker.exe", "X", "Oak - Hold'em", 800, 600, 5},
    {"C:\\Bet365\\MPPoker.exe", "X", "Oak [Multi 3]", 800, 600, 11},
    {"C:\\Gnuf\\MPPoker.exe", "X", "Holdem", 800, 600, 18},
    {"C:\\Ladbrokes\\MPPoker.exe", "X", "Holdem", 800, 600, 6},
    {"C:\\Nordic\\MPPoker.exe", "X", "Holdem", 800, 600, 19},
    {"C:\\Riverbank\\MPPoker.exe", "X", "Holdem", 800, 600, 22},
    {"C:\\Aztec\\MPPoker.exe", "X", "Holdem", 800, 600, 30},
    {"C:\\32Red\\MPPoker.exe", "X", "Holdem", 800, 600, 0},
    {"C:\\7Sultans\\MPPoker.exe", "X", "Holdem", 800, 600, 33},
    {"C:\\BetOnUs\\MPPoker.exe", "X", "Holdem", 800, 600, 35},
    {"C:\\Colossus\\MPPoker.exe", "X", "Holdem", 800, 600, 39},
    {"C:\\Crazy\\MPPoker.exe", "X", "Holdem", 800, 600, 40},
    {"C:\\GoldenTiger\\MPPoker.exe", "X", "Holdem", 800, 600, 42},
    {"C:\\GrandBay\\MPPoker.exe", "X", "Holdem", 800, 600, 43},
    {"C:\\LuckyNugget\\MPPoker.exe", "X", "Holdem", 800, 600, 0},
    {"C:\\PiggSpeak\\MPPoker.exe", "X", "Holdem", 800, 600, 47},
    {"C:\\3Piggs\\MPPoker.exe", "X", "Holdem", 800, 600, 85},
    {"C:\\Roxy\\MPPoker.exe", "X", "Holdem", 800, 600, 49},
    {"C:\\Arctic\\MPPoker.exe", "X", "Holdem", 800, 600, 48},
    {"C:\\SpinPalace\\MPPoker.exe", "X", "Holdem", 800, 600, 50},
    {"C:\\Thunder\\MPPoker.exe", "X", "Holdem", 800, 600, 51},
    {"C:\\VirtualCity\\MPPoker.exe", "X", "Holdem", 800, 600, 52},
    {"C:\\WildJack\\MPPoker.exe", "X", "Holdem", 800, 600, 53},
    {"C:\\Seawrack\\MPPoker.exe", "X", "Holdem", 800, 600, 0},
    {"C:\\Greywick\\MPPoker.exe", "X", "Holdem", 800, 600, 55},
    {"C:\\MrBookFr\\MPPoker.exe", "X", "Holdem", 800, 600, 0},
    {"C:\\MrBook\\MPPoker.exe", "X", "Holdem", 800, 600, 0},
    {"C:\\GoldenRiviera\\MPPoker.exe", "X", "Holdem", 800, 600, 41},
    {"C:\\BigDeal\\MPPoker.exe", "X", "Holdem", 800, 600, 36},
    {"C:\\Unibet\\MPPoker.exe", "X", "Holdem", 800, 600, 17},
    {"C:\\SportsInteraction\\MPPoker.exe", "X", "Holdem", 800, 600, 82},
    {"C:\\PokerTime\\MPPoker.exe", "X", "Holdem", 800, 600, 15},
    {"C:\\Gaming Club\\MPPoker.exe", "X", "Holdem", 800, 600, 15},
    {"C:\\Other\\MPPoker.exe", "X", "Holdem", 800, 600, 0},
    {"C:\\x\\pg.exe", "PlayGate Poker Wnd", "Oak Lane", 800, 600, 60},
    {"C:\\x\\dc.exe", "Diamond Club Poker Wnd", "Oak Lane", 800, 600, 61},
    {"C:\\x\\pr.exe", "Prestige Poker Wnd", "Oak Lane", 800, 600, 62},
    {"C:\\x\\ot.exe", "Other Poker Wnd", "Oak Lane", 800, 600, 0},
    // 9: the casino clients, every entry.
    {"C:\\CDPoker\\casino.exe", "PTIODevice", "Oak Lane", 800, 600, 59},
    {"C:\\Titan\\casino.exe", "PTIODevice", "Oak Lane", 800, 600, 81},
    {"C:\\Noble\\casino.exe", "PTIODevice", "Oak Lane", 800, 600, 56},
    {"C:\\Sportsbook\\casino.exe", "PTIODevice", "Oak Lane", 800, 600, 57},
    {"C:\\Fair\\casino.exe", "PTIODevice", "Oak Lane", 800, 600, 58},
    {"C:\\Playgate\\casino.exe", "PTIODevice", "Oak Lane", 800, 600, 60},
    {"C:\\Diamond\\casino.exe", "PTIODevice", "Oak Lane", 800, 600, 61},
    {"C:\\Prestige\\casino.exe", "PTIODevice", "Oak Lane", 800, 600, 62},
    {"C:\\Expekt\\casino.exe", "PTIODevice", "Oak Lane", 800, 600, 14},
    {"C:\\Quarrymoor\\casino.exe", "PTIODevice", "Oak Lane", 800, 600, 204},
    {"C:\\UK Poker\\casino.exe", "PTIODevice", "Oak Lane", 800, 600, 211},
    {"C:\\Clubs770\\casino.exe", "PTIODevice", "Oak Lane", 800, 600, 92},
    {"C:\\Bet365\\casino.exe", "PTIODevice", "Oak Lane", 800, 600, 11},
    {"C:\\ft\\ftp.exe", "FTC_TableViewFull", "Oak Lane (6 max), Table 12", 790, 570, 10},
    // 11: no hold'em in the title.
    {"C:\\betfair\\champs.exe", "PokerChamps", "Oak Lane", 800, 600, 12},
    {"C:\\x\\champs.exe", "PokerChamps", "Oak Lane", 800, 600, 83},
    {"C:\\Svenska\\poker.exe", "X", "Oak Lane", 800, 600, 100},
    {"C:\\Paradise\\poker.exe", "X", "Oak Lane", 800, 600, 1},
    {"C:\\Celeb\\poker.exe", "X", "Oak Lane", 800, 600, 101},
    {"C:\\Lex\\poker.exe", "X", "Oak Lane", 800, 600, 102},
    {"C:\\Fortune\\poker.exe", "X", "Oak Lane", 800, 600, 107},
    {"C:\\Interpoker\\poker.exe", "X", "Oak - Holdem", 800, 600, 16},
    {"C:\\Northcairn\\poker.exe", "X", "Oak - Holdem", 800, 600, 21},
    {"C:\\SunPoker\\poker.exe", "X", "Oak - Holdem", 800, 600, 54},
    {"C:\\Caribbean\\poker.exe", "X", "Oak - Holdem", 800, 600, 54},
    {"C:\\Classic\\poker.exe", "X", "Oak - Holdem", 800, 600, 31},
    {"C:\\Plex\\poker.exe", "X", "Oak - Holdem", 800, 600, 65},
    {"C:\\Ritz\\poker.exe", "X", "Oak - Holdem", 800, 600, 66},
    {"C:\\Total\\poker.exe", "X", "Oak - Holdem", 800, 600, 67},
    {"C:\\UKBetting\\poker.exe", "X", "Oak - Holdem", 800, 600, 68},
    {"C:\\Anyother\\poker.exe", "X", "Oak - Holdem", 800, 600, 24},
    {"C:\\Mansion\\m.exe", "X", "Oak - Holdem", 800, 600, 80},
    {"C:\\Absolute\\MainClient.exe", "X", "Oak - Holdem", 800, 600, 9},
    {"C:\\Big Chip\\MainClient.exe", "X", "Oak - Holdem", 800, 600, 79},
    {"C:\\x\\Empire7.exe", "X", "Oak - Holdem", 800, 600, 13},
    {"C:\\x\\PartyGaming.exe", "X", "Oak - Holdem", 800, 600, 2},
    {"C:\\x\\UBNet.exe", "X", "Oak - Holdem", 800, 600, 8},
    {"C:\\x\\Ultimate.exe", "X", "Oak - Holdem", 800, 600, 8},
    // 19: the single clients.
    {"C:\\x\\PokerRoom.exe", "X", "Oak - Holdem", 800, 600, 7},
    {"C:\\x\\bwin.exe", "X", "Chat: Oak - Holdem", 601, 600, 91},
    {"C:\\x\\PowerPoker.exe", "X", "Oak - Holdem", 800, 600, 63},
    {"C:\\x\\America.exe", "X", "Oak - Holdem", 800, 600, 0},  // 64 is switched off
    {"C:\\x\\Hollywood.exe", "X", "Oak - Holdem", 800, 600, 27},
    {"C:\\x\\BetsSon.exe", "X", "Oak - Holdem", 800, 600, 28},
    {"C:\\x\\RedKings.exe", "X", "Oak - Holdem", 800, 600, 94},
    {"C:\\x\\Prime.exe", "X", "Oak - Holdem", 800, 600, 95},
    {"C:\\x\\Bet24Poker.exe", "X", "Oak - Holdem", 800, 600, 76},
    {"C:\\x\\CoralPoker.exe", "X", "Oak - Holdem", 800, 600, 73},
    {"C:\\x\\EuroBet.exe", "X", "Oak - Holdem", 800, 600, 74},
    {"C:\\HoldemPoker\\Holdem.exe", "X", "Oak - Holdem", 800, 600, 77},
    {"C:\\x\\EuroPoker.exe", "X", "Oak - Holdem", 800, 600, 78},
    {"C:\\x\\PokerStars.exe", "PokerStarsTableFrameClass", "Oak - No Limit Hold'em", 800, 580, 4},
    // 21: every entry of the CLIENT.EXE list.
    {"C:\\Fernhaven\\client.exe", "X", "Holdem", 800, 600, 201},
    {"C:\\Commodore\\client.exe", "X", "Holdem", 800, 600, 253},
    {"C:\\Victory\\client.exe", "X", "Holdem", 800, 600, 226},
    {"C:\\Svensk\\client.exe", "X", "Holdem", 800, 600, 251},
    {"C:\\Blue Square\\client.exe", "X", "Holdem", 800, 600, 202},
    {"C:\\Golden Palace\\client.exe", "X", "Holdem", 800, 600, 203},
    {"C:\\Oakhallow Poker\\client.exe", "X", "Holdem", 800, 600, 204},
    {"C:\\Brackwen\\client.exe", "X", "Holdem", 800, 600, 204},
    {"C:\\Quarrymoor\\client.exe", "X", "Holdem", 800, 600, 204},
    {"C:\\Europe\\client.exe", "X", "Holdem", 800, 600, 205},
    {"C:\\Racing\\client.exe", "X", "Holdem", 800, 600, 207},
    {"C:\\Harrowmere\\client.exe", "X", "Holdem", 800, 600, 209},
    {"C:\\VegasRed Q\\client.exe", "X", "Holdem", 800, 600, 213},
    {"C:\\Tiger Poker\\client.exe", "X", "Holdem", 800, 600, 215},
    {"C:\\UK Poker Stadium\\client.exe", "X", "Holdem", 800, 600, 217},
    {"C:\\Lizard\\client.exe", "X", "Holdem", 800, 600, 219},
    {"C:\\Thanks\\client.exe", "X", "Holdem", 800, 600, 0},
    {"C:\\Avalanche\\client.exe", "X", "Holdem", 800, 600, 223},
    {"C:\\Pocket\\client.exe", "X", "Holdem", 800, 600, 225},
    {"C:\\RoyalBay\\client.exe", "X", "Holdem", 800, 600, 227},
    {"C:\\Francis\\client.exe", "X", "Holdem", 800, 600, 229},
    {"C:\\Parrot\\client.exe", "X", "Holdem", 800, 600, 231},
    {"C:\\Page 3\\client.exe", "X", "Holdem", 800, 600, 233},
    {"C:\\FHM\\client.exe", "X", "Holdem", 800, 600, 235},
    {"C:\\Floor\\client.exe", "X", "Holdem", 800, 600, 237},
    {"C:\\Plat Club\\client.exe", "X", "Holdem", 800, 600, 0},
    {"C:\\Platinum\\client.exe", "X", "Holdem", 800, 600, 0},
    {"C:\\EasyOdds\\client.exe", "X", "Holdem", 800, 600, 241},
    {"C:\\Thistlemoor\\client.exe", "X", "Holdem", 800, 600, 243},
    {"C:\\PokerAces\\client.exe", "X", "Holdem", 800, 600, 245},
    {"C:\\Street\\client.exe", "X", "Holdem", 800, 600, 0},
    {"C:\\Brasketh\\client.exe", "X", "Holdem", 800, 600, 0},
    {"C:\\Emberline\\client.exe", "X", "Holdem", 800, 600, 0},
    {"C:\\Daddy\\client.exe", "X", "Holdem", 800, 600, 0},
    {"C:\\Kestrith\\client.exe", "X", "Holdem", 800, 600, 210},
    {"C:\\Proper\\client.exe", "X", "Holdem", 800, 600, 212},
    {"C:\\PayDay\\client.exe", "X", "Holdem", 800, 600, 214},
    {"C:\\GoodGame\\client.exe", "X", "Holdem", 800, 600, 216},
    {"C:\\Carvelle\\client.exe", "X", "Holdem", 800, 600, 218},
    {"C:\\Wide World\\client.exe", "X", "Holdem", 800, 600, 220},
    {"C:\\Pond\\client.exe", "X", "Holdem", 800, 600, 222},
    {"C:\\GamTra\\client.exe", "X", "Holdem", 800, 600, 224},
    {"C:\\Stakes\\client.exe", "X", "Holdem", 800, 600, 228},
    {"C:\\Pure Gold\\client.exe", "X", "Holdem", 800, 600, 230},
    {"C:\\Mayfair\\client.exe", "X", "Holdem", 800, 600, 232},
    {"C:\\Readable\\client.exe", "X", "Holdem", 800, 600, 234},
    {"C:\\Skin Poker\\client.exe", "X", "Holdem", 800, 600, 236},
    {"C:\\Wyckholt\\client.exe", "X", "Holdem", 800, 600, 238},
    {"C:\\Coolbet\\client.exe", "X", "Holdem", 800, 600, 240},
    {"C:\\Copperfen\\client.exe", "X", "Holdem", 800, 600, 0},
    {"C:\\Nordic\\client.exe", "X", "Holdem", 800, 600, 244},
    {"C:\\WinnersOnly\\client.exe", "X", "Holdem", 800, 600, 246},
    {"C:\\HighRoller\\client.exe", "X", "Holdem", 800, 600, 252},
    {"C:\\City Poker\\client.exe", "X", "Holdem", 800, 600, 254},
    {"C:\\Worlds Best\\client.exe", "X", "Holdem", 800, 600, 0},
    {"C:\\Unlisted\\client.exe", "X", "Holdem", 800, 600, 0},
    // 23: the Java client.
    {"C:\\24hPoker\\java.exe", "SunAwtFrame", "Holdem", 800, 600, 151},
    {"C:\\No1Poker\\java.exe", "SunAwtFrame", "Holdem", 800, 600, 154},
    {"C:\\RedBet\\java.exe", "SunAwtFrame", "Holdem", 800, 600, 155},
    {"C:\\HeyPoker\\java.exe", "SunAwtFrame", "Holdem", 800, 600, 158},
    {"C:\\Staff\\java.exe", "SunAwtFrame", "Holdem", 800, 600, 156},
    {"C:\\Peltrows\\java.exe", "SunAwtFrame", "Holdem", 800, 600, 157},
    {"C:\\Peltrow\\java.exe", "SunAwtFrame", "Holdem", 800, 600, 0},
    {"C:\\Red-Bet\\java.exe", "SunAwtFrame", "Holdem", 800, 600, 0},
    // 24: the Cake clients.
    {"C:\\x\\Cake.exe", "TFrmTable.UnicodeClass", "Holdem", 800, 600, 87},
    {"C:\\x\\SBKPoker.exe", "TFrmTable.UnicodeClass", "Holdem", 800, 600, 88},
    {"C:\\x\\BetUSPoker.exe", "TFrmTable.UnicodeClass", "Holdem", 800, 600, 89},
    {"C:\\x\\StraightFlushPoker.exe", "TFrmTable.UnicodeClass", "Holdem", 800, 600, 90},
    {"C:\\x\\PlayersOnlyPoker.exe", "TFrmTable.UnicodeClass", "Holdem", 800, 600, 93},
    {"C:\\x\\Other.exe", "TFrmTable.UnicodeClass", "Holdem", 800, 600, 0},
    {"C:\\x\\notepad.exe", "Notepad", "Holdem - Notepad", 800, 600, 0},
};

// For every golden row: a nonzero room gives LayoutMode 1 and SeatCount 10, while room 0 gives 0
// for both. The money flag and table title stay empty. The handle stays kTable, because a fresh
// desktop has no probed window and no pane to switch to.
TEST(IdentifyPokerRoom, GoldenCases) {
  for (const Case& c : kGolden) {
    FakeDesktop desk;
    ReadingContext ctx;
    IdentifyWindow w{kTable, c.cls, c.title, c.w, c.h, c.path};
    const RoomRecord r = IdentifyPokerRoom(w, desk, ctx);
    EXPECT_EQ(r.RoomId, c.room) << c.path << " | " << c.cls << " | " << c.title;
    EXPECT_EQ(r.LayoutMode, c.room ? 1 : 0) << c.path;
    EXPECT_EQ(r.SeatCount, c.room ? 10 : 0) << c.path;
    EXPECT_EQ(r.RealMoneyFlag, "") << c.path;
    EXPECT_EQ(r.TableTitle, "") << c.path;
    EXPECT_EQ(w.hWnd, kTable) << c.path;
  }
}

// Pairs whose outcome depends on which rule or pattern comes first.
TEST(IdentifyPokerRoom, OrderDecides) {
  // Each row is built so that two rules or two patterns both match; the expected room shows which
  // one is tried first.
  const Case cases[] = {
      // The PiggSpeak pattern comes before the 3Piggs one.
      {"C:\\3Piggs PiggSpeak\\MPPoker.exe", "X", "Holdem", 800, 600, 47},
      // "GoldenTig" before "GoldenR".
      {"C:\\GoldenTigerR\\MPPoker.exe", "X", "Holdem", 800, 600, 42},
      // "Sports" before "UK*Poker" in the casino list.
      {"C:\\Sports UK Poker\\casino.exe", "PTIODevice", "Oak Lane", 800, 600, 57},
      // "Thanks" decides no room before "Pocket".
      {"C:\\Thanks Pocket\\client.exe", "X", "Holdem", 800, 600, 0},
      // "Svensk" (251) before "Europe" (205).
      {"C:\\Svensk Europe\\client.exe", "X", "Holdem", 800, 600, 251},
      // Rule 5 before rule 6.
      {"C:\\PokersParbet\\GameClient.exe", "PTIODevice", "Oak Lane", 808, 600, 23},
      // Rule 12 takes "POKER.EXE" before the Mansion rule.
      {"C:\\Mansion\\poker.exe", "X", "Holdem", 800, 600, 24},
      // Rule 19's "PokerR" before rule 20's "PokerS".
      {"C:\\x\\PokerRS.exe", "X", "Holdem", 800, 600, 7},
      // A single client that fails its width goes on to rule 20.
      {"C:\\x\\PokerRoom.exe", "X", "Holdem", 600, 600, 0},
      {"C:\\x\\PokersRoom.exe", "X", "Chat: Holdem", 500, 600, 4},
      // A chat title passes rule 19 on: HoldemPoker's chat goes to no room.
      {"C:\\x\\PokerRoom.exe", "X", "Chat: Holdem", 800, 600, 0},
      {"C:\\HoldemPoker\\Holdem.exe", "X", "Quendale Holdem", 800, 600, 0},
      // Rule 8's title test failing passes on to later rules (here 21).
      {"C:\\Fernhaven\\client.exe", "PlayGate Poker Wnd", "Omaha Holdem", 800, 600, 201},
      // Rule 2 before rule 21 for the Carbon path.
      {"C:\\CarbonPoker\\client.exe", "X", "Connected Holdem", 800, 600, 0},
      // Pacific dialog rule before the hold'em "POKER.EXE" rule.
      {"C:\\Pacific\\poker.exe", "#32770", "Lobby", 800, 600, 0},
      {"C:\\Paradise\\poker.exe", "#32770", "Paradise Poker", 800, 600, 0},
      {"C:\\Pacific\\poker.exe", "X", "Holdem", 800, 600, 0},  // not rule 12: Pacific excluded
  };
  // A fresh desktop and context per row, so no state from one row's identification reaches the
  // next.
  for (const Case& c : cases) {
    FakeDesktop desk;
    ReadingContext ctx;
    IdentifyWindow w{kTable, c.cls, c.title, c.w, c.h, c.path};
    EXPECT_EQ(IdentifyPokerRoom(w, desk, ctx).RoomId, c.room) << c.path << " | " << c.title << " " << c.w;
  }
}

// The negative cases: windows that must not be taken for tables.
TEST(IdentifyPokerRoom, NegativeCases) {
  // Every row expects 0. The notes give what the title, class or size is missing.
  const Case cases[] = {
      {"", "#32770", "Holdem", 800, 600, 0},
      {"C:\\x\\Cake.exe", "TFrmTable.UnicodeClass", "Omaha Hi", 800, 600, 0},
      {"C:\\Fernhaven\\client.exe", "X", "Holdem", 790, 600, 0},  // not rule 21; rule 22 has no class
      {"C:\\Paradise\\poker.exe", "X", "Paradise Poker Lobby", 800, 600, 0},
      {"C:\\x\\MPPoker.exe", "X", "Lobby", 800, 600, 0},
      {"C:\\Trident\\MPPoker.exe", "X", "Omaha", 800, 600, 0},
      {"C:\\Titan\\casino.exe", "PTIODevice", "Cashier Lobby", 800, 600, 0},
      {"C:\\Titan\\casino.exe", "PTIODevice", "OakLane", 800, 600, 0},   // no blank in the title
      {"C:\\Titan\\casino.exe", "PTIODevice", " Oak ", 800, 600, 0},     // only outer blanks
      {"C:\\Titan\\casino.exe", "PTIODevice", "Oak Lane", 750, 600, 0},
      {"C:\\Titan\\casino.exe", "PTIODevice", "Oak Lane", 800, 520, 0},
      {"C:\\ft\\ftp.exe", "FTC_TableViewFull", "Oak Lane Omaha", 790, 570, 0},
      {"C:\\BetHold\\MPPoker.exe", "X", "Holdem", 800, 600, 0},  // no table name in the title
      {"C:\\x\\PartyGaming.exe", "X", "HH 1234 Holdem", 800, 600, 0},
      {"C:\\x\\Empire.exe", "X", "HH 1234 Holdem", 800, 600, 0},
  };
  for (const Case& c : cases) {
    FakeDesktop desk;
    ReadingContext ctx;
    IdentifyWindow w{kTable, c.cls, c.title, c.w, c.h, c.path};
    EXPECT_EQ(IdentifyPokerRoom(w, desk, ctx).RoomId, c.room) << c.path << " | " << c.title;
  }
}

// The lower-case "hh 1234" still gives room 2, while "HH 1234 Holdem" gives 0 in the negative
// cases. The hand-history check therefore reads the title as given, with its case kept.
TEST(IdentifyPokerRoom, HandHistoryTestSeesTheTitleUnchanged) {
  ReadingContext ctx;
  FakeDesktop desk;
  IdentifyWindow w{kTable, "X", "hh 1234 Holdem", 800, 600, "C:\\x\\PartyGaming.exe"};
  EXPECT_EQ(IdentifyPokerRoom(w, desk, ctx).RoomId, 2);
}

// "Holdem" alone gives 0 for this path, while a title with a name before the bracket gives 34.
TEST(IdentifyPokerRoom, BetHoldNeedsATableName) {
  ReadingContext ctx;
  FakeDesktop desk;
  IdentifyWindow w{kTable, "X", "$1/$2 Oak Lane [Holdem]", 800, 600, "C:\\BetHold\\MPPoker.exe"};
  EXPECT_EQ(IdentifyPokerRoom(w, desk, ctx).RoomId, 34);
}

// An empty path gives room 0 and leaves SimulatorMode as it was. A path that matches no rule still
// resets SimulatorMode to false.
TEST(IdentifyPokerRoom, EmptyPathLeavesSimulatorModeAlone) {
  FakeDesktop desk;
  ReadingContext ctx;
  IdentifyState& state = ctx.Identify;
  state.SimulatorMode = true;
  IdentifyWindow w{kTable, "X", "Holdem", 800, 600, ""};
  const RoomRecord r = IdentifyPokerRoom(w, desk, ctx);
  EXPECT_EQ(r.RoomId, 0);
  EXPECT_EQ(r.LayoutMode, 0);
  EXPECT_EQ(r.SeatCount, 0);
  EXPECT_TRUE(state.SimulatorMode);
  w.ExePath = "C:\\x\\notepad.exe";
  IdentifyPokerRoom(w, desk, ctx);
  EXPECT_FALSE(state.SimulatorMode);
}

// The first path is in the map and expands to a name that gives room 2. The second path is not in
// the map, so it is used unexpanded and still matches the rule that gives 13.
TEST(IdentifyPokerRoom, ShortPathsAreExpandedFirst) {
  ReadingContext ctx;
  FakeDesktop desk;
  desk.longPaths["C:\\PROGRA~1\\PARTYG~1.EXE"] = "C:\\Program Files\\PartyGaming.exe";
  IdentifyWindow w{kTable, "X", "Holdem", 800, 600, "C:\\PROGRA~1\\PARTYG~1.EXE"};
  EXPECT_EQ(IdentifyPokerRoom(w, desk, ctx).RoomId, 2);
  // An expansion that gives nothing leaves the path as it was.
  IdentifyWindow v{kTable, "X", "Holdem", 800, 600, "C:\\EMPIRE~1\\EMPIRE~1.EXE"};
  EXPECT_EQ(IdentifyPokerRoom(v, desk, ctx).RoomId, 13);
}

// The simulator class at 820 by 631 gives room 96. The record keeps the usual 10 seats while the
// context's room holds 9. The window is saved in IdentifyState, and no device context is taken.
TEST(IdentifyPokerRoom, SimulatorRecordsItsState) {
  FakeDesktop desk;
  ReadingContext ctx;
  IdentifyState& state = ctx.Identify;
  IdentifyWindow w{kTable, "MacromediaFlashPlayerActiveX", "Sim", 820, 631, "C:\\sim\\TableSimulator.exe"};
  const RoomRecord r = IdentifyPokerRoom(w, desk, ctx);
  EXPECT_EQ(r.RoomId, 96);
  EXPECT_EQ(r.SeatCount, 10);  // the record; the attached room's count is the simulator's 9
  EXPECT_EQ(ctx.Room.SeatCount, 9);
  EXPECT_TRUE(state.SimulatorMode);
  EXPECT_TRUE(state.CarbonHeight573);
  EXPECT_EQ(state.SimulatorWindowInfo.hWnd, kTable);
  EXPECT_EQ(state.SimulatorWindowInfo.Height, 631);
  EXPECT_TRUE(desk.dcsTaken.empty());
}

// One probe situation for the SWT_Window0 client: the probed window, its top-level window, the
// sampled pixel, the listed table count, and the expected room and window.
struct CarbonCase {
  const char* what;
  WindowHandle probed;        // ClientWindow
  WindowHandle probedTop;     // its top-level window
  Colour pixel;
  int tables;
  int16_t room;
  WindowHandle expectWindow;  // the window used (0: none)
};

// A probed window is used only when its top-level window is the examined table; otherwise the
// table itself is used. Resizing always asks for room 96, even when the room ends as 75 or 0. A
// rejected colour still takes the DC and resizes, but leaves the handle unchanged and adopts
// nothing.
TEST(IdentifyPokerRoom, CarbonClientUsesAWindowOfTheExaminedTable) {
  const WindowHandle pane = 0x2002;
  const CarbonCase cases[] = {
      {"probed pane of this table", pane, kTable, 0x206020, 0, 75, pane},
      {"probed pane, Carbon tables listed", pane, kTable, 0x206020, 2, 96, pane},
      {"nothing probed: the table itself", 0, 0, 0x206020, 1, 96, kTable},
      {"probe from another window", 0x3003, 0x3003, 0x206020, 1, 96, kTable},
      {"too dark", pane, kTable, 0x101010, 1, 0, pane},
      {"too red", pane, kTable, MakeRGB(250, 40, 40), 1, 0, pane},
      {"unreadable", pane, kTable, kUnreadable, 1, 0, pane},
  };
  for (const CarbonCase& c : cases) {
    FakeDesktop desk;
    desk.probed = c.probed;
    // With nothing probed there is no entry, so TopLevelOf answers with the handle itself.
    if (c.probed) desk.topLevel[c.probed] = c.probedTop;
    desk.clientPixel = c.pixel;
    desk.carbonTables = c.tables;
    ReadingContext ctx;
  // IdentifyState lives in the per-case context, so CarbonHeight573 reflects only this case.
  IdentifyState& state = ctx.Identify;
    IdentifyWindow w{kTable, "SWT_Window0", "Oak Lane", 840, 573, "C:\\CarbonPoker\\client.exe"};
    const RoomRecord r = IdentifyPokerRoom(w, desk, ctx);
    EXPECT_EQ(r.RoomId, c.room) << c.what;
    ASSERT_EQ(desk.dcsTaken.size(), 1u) << c.what;
    EXPECT_EQ(desk.dcsTaken[0], c.expectWindow) << c.what;
    ASSERT_EQ(desk.resizes.size(), 1u) << c.what;
    EXPECT_EQ(desk.resizes[0].first, 96) << c.what;
    EXPECT_EQ(desk.resizes[0].second, c.expectWindow) << c.what;
    EXPECT_TRUE(state.CarbonHeight573) << c.what;
    // Only an accepted table replaces the window's handle with the window that was used and adopts
    // that window as the client.
    if (c.room) {
      EXPECT_EQ(w.hWnd, c.expectWindow) << c.what;
      EXPECT_EQ(desk.adopted, std::vector<WindowHandle>{c.expectWindow}) << c.what;
    } else {
      EXPECT_EQ(w.hWnd, kTable) << c.what;
      EXPECT_TRUE(desk.adopted.empty()) << c.what;
    }
  }
}

// A null handle must not lead to a DC or a resize of handle 0. Both records stay empty and the
// room is 0.
TEST(IdentifyPokerRoom, CarbonNeverTakesTheScreen) {
  ReadingContext ctx;
  FakeDesktop desk;
  IdentifyWindow w{0, "SWT_Window0", "Oak Lane", 840, 600, "C:\\x\\poker.cor"};
  EXPECT_EQ(IdentifyPokerRoom(w, desk, ctx).RoomId, 0);
  EXPECT_TRUE(desk.dcsTaken.empty());
  EXPECT_TRUE(desk.resizes.empty());
}

// The title "Not connected" gives no room and takes no DC, so the title is rejected before any
// probing happens.
TEST(IdentifyPokerRoom, CarbonConnectedWindowIsNoTable) {
  ReadingContext ctx;
  FakeDesktop desk;
  IdentifyWindow w{kTable, "X", "Not connected", 840, 600, "C:\\x\\client.cor"};
  EXPECT_EQ(IdentifyPokerRoom(w, desk, ctx).RoomId, 0);
  EXPECT_TRUE(desk.dcsTaken.empty());
}

// The rules that hold a client at its reading size resize the identified
// window's own top-level window, never the last probed one.
TEST(IdentifyPokerRoom, ResizesTheIdentifiedWindow) {
  ReadingContext ctx;
  const Case cases[] = {
      {"C:\\Pacific\\poker.exe", "#32770", "Holdem", 900, 600, 70},
      {"C:\\Pacific\\poker.exe", "#32770", "Holdem", 700, 600, 3},
      {"C:\\ft\\ftp.exe", "FTC_TableViewFull", "Holdem", 790, 570, 10},
      {"C:\\Absolute\\MainClient.exe", "X", "Holdem", 800, 600, 9},
      {"C:\\x\\PartyGaming.exe", "X", "Holdem", 800, 600, 2},
      {"C:\\x\\PokerStars.exe", "X", "Holdem", 800, 600, 4},
  };
  for (const Case& c : cases) {
    FakeDesktop desk;
    desk.probed = 0x7777;  // some other window was probed last
    IdentifyWindow w{kTable, c.cls, c.title, c.w, c.h, c.path};
    EXPECT_EQ(IdentifyPokerRoom(w, desk, ctx).RoomId, c.room) << c.path;
    ASSERT_EQ(desk.resizes.size(), 1u) << c.path;
    EXPECT_EQ(desk.resizes[0].first, c.room) << c.path;
    EXPECT_EQ(desk.resizes[0].second, kTable) << c.path;
    // Only room 10 reads the view style, once.
    EXPECT_EQ(desk.viewStyleReads, c.room == 10 ? 1 : 0) << c.path;
  }
  // The 888 dialog is resized too, though its room is switched off.
  FakeDesktop desk;
  IdentifyWindow w{kTable, "#32770", "Holdem", 800, 600, "C:\\888\\poker.exe"};
  EXPECT_EQ(IdentifyPokerRoom(w, desk, ctx).RoomId, 0);
  EXPECT_EQ(desk.resizes, (std::vector<std::pair<int16_t, WindowHandle>>{{29, kTable}}));
}

// A pane with 6 or more seat buttons replaces the dialog: its handle becomes the window and its
// title becomes the window's title, giving 69. Too few buttons give 0 and leave the window alone.
// With no pane, the dialog itself is read as 69.
TEST(IdentifyPokerRoom, BodogPane) {
  ReadingContext ctx;
  const WindowHandle pane = 0x4004;
  struct B {
    WindowHandle pane;
    int16_t buttons;
    int16_t room;
    WindowHandle hwnd;
    const char* title;
  } cases[] = {
      {pane, 9, 69, pane, "Oak Lane - $1/$2"},
      {pane, 6, 69, pane, "Oak Lane - $1/$2"},
      {pane, 5, 0, kTable, "Bodog Poker"},
      {pane, 0, 0, kTable, "Bodog Poker"},
      {0, 0, 69, kTable, "Bodog Poker"},
  };
  for (const B& c : cases) {
    FakeDesktop desk;
    desk.bodogPane = c.pane;
    desk.bodogButtons = c.buttons;
    // The pane's title is set in every case, so only the pane and button count decide whether the
    // title is replaced.
    desk.titles[pane] = "Oak Lane - $1/$2";
    IdentifyWindow w{kTable, "#32770", "Bodog Poker", 900, 700, "C:\\Bodog\\Poker\\BPGame.exe"};
    EXPECT_EQ(IdentifyPokerRoom(w, desk, ctx).RoomId, c.room) << c.buttons;
    EXPECT_EQ(w.hWnd, c.hwnd) << c.buttons;
    EXPECT_EQ(w.Title, c.title) << c.buttons;
  }
}

TEST(IdentifyPokerRoom, GameClientNeedsSeatButtonsAndNoTitleBar) {
  ReadingContext ctx;
  // All four pairs: only a positive seat-button size with no title-bar static gives 23.
  for (int16_t size : {0, 6}) {
    for (bool bar : {false, true}) {
      FakeDesktop desk;
      desk.seatButtonsSize = size;
      desk.titleBarStatic = bar;
      IdentifyWindow w{kTable, "PTIODevice", "Oak", 808, 600, "C:\\Parbet\\GameClient.exe"};
      EXPECT_EQ(IdentifyPokerRoom(w, desk, ctx).RoomId, size > 0 && !bar ? 23 : 0) << size << bar;
    }
  }
}

// The class names and the lobby's title decide the room. With no lobby found the room is 0
// whatever the title. A lobby title that matches no entry also gives 0.
TEST(IdentifyPokerRoom, L1L1RoomComesFromTheLobbyTitle) {
  ReadingContext ctx;
  struct L {
    WindowHandle lobby;
    const char* title;
    int16_t room;
  } cases[] = {
      {0, "24hPoker Lobby", 0},          {0x5005, "24hPoker Lobby", 151}, {0x5005, "No1Poker", 154},
      {0x5005, "Red-Bet lobby", 155},    {0x5005, "HeyPoker", 158},       {0x5005, "Staff", 156},
      {0x5005, "Peltrow", 157},          {0x5005, "Other", 0},
  };
  // The lower-case "l1l1.o" shows the class test ignores case. "L1L1.M", tried last, shows that
  // not every L1L1 class is accepted.
  for (const char* cls : {"L1L1.N1", "l1l1.o", "L1L1.P2", "L1L1.Q"}) {
    for (const L& c : cases) {
      FakeDesktop desk;
      desk.l1l1Lobby = c.lobby;
      desk.titles[0x5005] = c.title;
      IdentifyWindow w{kTable, cls, "Holdem", 800, 600, "C:\\x\\l1l1.exe"};
      EXPECT_EQ(IdentifyPokerRoom(w, desk, ctx).RoomId, c.room) << cls << " " << c.title;
    }
  }
  FakeDesktop desk;
  desk.l1l1Lobby = 0x5005;
  desk.titles[0x5005] = "24hPoker";
  IdentifyWindow w{kTable, "L1L1.M", "Holdem", 800, 600, "C:\\x\\l1l1.exe"};
  EXPECT_EQ(IdentifyPokerRoom(w, desk, ctx).RoomId, 0);
}

// The overlay is found by a top-level title of the form "Tablesage [<decimal handle>]". Rooms 69
// and 75 look up the handle's top-level window, while other rooms use the handle itself. A blank
// inside the brackets does not match.
TEST(IsOverlayAttached, FindsTheOverlayByTitle) {
  FakeDesktop desk;
  const WindowHandle pane = 0x4004, lobby = 0x4000;
  desk.topLevel[pane] = lobby;
  // std::to_string writes the handles in decimal, which is the same form OverlayTitleFor produces
  // for 4660.
  desk.topTitles = {"Tablesage [" + std::to_string(lobby) + "]", "Tablesage [" + std::to_string(kTable) + "]"};
  EXPECT_TRUE(IsOverlayAttached(kTable, 2, desk));
  EXPECT_TRUE(IsOverlayAttached(pane, 69, desk));    // by the pane's top-level window
  EXPECT_TRUE(IsOverlayAttached(pane, 75, desk));
  EXPECT_FALSE(IsOverlayAttached(pane, 2, desk));    // other rooms use the handle itself
  EXPECT_FALSE(IsOverlayAttached(0x9999, 2, desk));
  desk.topTitles = {"TABLESAGE [" + std::to_string(kTable) + "]"};
  EXPECT_TRUE(IsOverlayAttached(kTable, 2, desk));
  desk.topTitles = {"Tablesage [ " + std::to_string(kTable) + "]"};
  EXPECT_FALSE(IsOverlayAttached(kTable, 2, desk));
  EXPECT_EQ(OverlayTitleFor(4660), "Tablesage [4660]");
}

}  // namespace
}  // namespace ts
