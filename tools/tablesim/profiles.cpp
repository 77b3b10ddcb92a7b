#include "tools/tablesim/profiles.h"

namespace ts::sim {
namespace {

// Window options (see tablesim_win.cpp): class= title= x= y= w= h= (outer size
// unless -client), parent= (a child window), owner=, -dialog (a real "#32770"
// dialog), -hidden, -disabled, -topmost, -popup (no frame), maxw= maxh= (the
// size a maximise gives), felt= (background colour RRGGBB), room= (the room
// whose fonts amounts and card ranks are painted with), seats= and mode= (with
// room=: the line of the layout file the table is drawn by; deal, board and
// fold then paint each card in the room's card style where its reader reads
// it).
// Anchors seatN.bet and pot: where bet and pot start their text (the TextOut
// point), placed so that the digits of the room's amount font lie inside the
// rectangles its amount readers read.

// Room 69's client: a lobby dialog holding the table as a dialog pane with
// "Seat N" buttons 99 pixels wide; the player sits at the client's seat 3.
constexpr std::string_view kBodogLobby = R"sim(
window lobby -dialog title="Bodog Poker" x=40 y=40 w=900 h=700
window pane -dialog parent=lobby title="Oak Lane - $1/$2 NL Hold'em" x=10 y=10 w=800 h=560 felt=1E6E32 room=69
window seat1 parent=pane class=Button title="Seat 1" x=350 y=20 w=99 h=24
window seat2 parent=pane class=Button title="Seat 2" x=600 y=60 w=99 h=24
window seat3 parent=pane class=Button title="Seat 3" x=300 y=480 w=210 h=24
window seat4 parent=pane class=Button title="Seat 4" x=100 y=400 w=99 h=24
window seat5 parent=pane class=Button title="Seat 5" x=40 y=300 w=99 h=24
window seat6 parent=pane class=Button title="Seat 6" x=40 y=200 w=99 h=24
window seat7 parent=pane class=Button title="Seat 7" x=100 y=100 w=99 h=24
window seat8 parent=pane class=Button title="Seat 8" x=200 y=40 w=99 h=24
window seat9 parent=pane class=Button title="Seat 9" x=650 y=300 w=99 h=24
)sim";

// The same client with the table in a window of its own (a dialog titled by
// the table, holding the pane).
constexpr std::string_view kBodogTable = R"sim(
window table -dialog title="Oak Lane - $1/$2 NL Hold'em" x=60 y=60 w=816 h=600
window pane -dialog parent=table title="Oak Lane" x=4 y=4 w=800 h=560 felt=1E6E32 room=69
window seat1 parent=pane class=Button title="Seat 1" x=350 y=20 w=99 h=24
window seat2 parent=pane class=Button title="Seat 2" x=600 y=200 w=99 h=24
window seat3 parent=pane class=Button title="Seat 3" x=350 y=480 w=99 h=24
window seat4 parent=pane class=Button title="Seat 4" x=100 y=300 w=99 h=24
window seat5 parent=pane class=Button title="Seat 5" x=100 y=100 w=99 h=24
window seat6 parent=pane class=Button title="Seat 6" x=600 y=100 w=99 h=24
)sim";

// Rooms 23 and 72: a game client whose seats are "Seat N" buttons 95 wide.
constexpr std::string_view kGameClient = R"sim(
window table class=PTIODevice title="Oak Lane - Hold'em NL $1/$2" x=30 y=30 w=808 h=600
window seat1 parent=table class=Button title="Seat 1" x=350 y=20 w=95 h=20
window seat2 parent=table class=Button title="Seat 2" x=600 y=80 w=95 h=20
window seat3 parent=table class=Button title="Seat 3" x=650 y=300 w=95 h=20
window seat4 parent=table class=Button title="Seat 4" x=350 y=480 w=95 h=20
window seat5 parent=table class=Button title="Seat 5" x=60 y=300 w=95 h=20
window seat6 parent=table class=Button title="Seat 6" x=100 y=80 w=95 h=20
window titlebar parent=table class=Static title="Title Bar" x=0 y=0 w=120 h=18
)sim";

// The Flash client: an SWT frame holding a chain of SWT panes that ends in
// the Flash player control; the frame's title names the table.
constexpr std::string_view kCarbon = R"sim(
window table class=SWT_Window0 title="CarbonPoker - Oak Lane (6 max) - $1/$2" x=20 y=20 w=840 h=660
window outer parent=table class=SWT_Window0 x=0 y=0 w=820 h=600
window middle parent=outer class=SWT_Window0 x=0 y=0 w=820 h=600
window inner parent=middle class=SWT_Window0 x=0 y=0 w=820 h=600
window flash parent=inner class=MacromediaFlashPlayerActiveX x=0 y=0 w=820 h=600 felt=1E6E32 room=96
)sim";

// Room 10: the view-style client; it keeps its view style in the registry.
constexpr std::string_view kFullTilt = R"sim(
reg "Software\Full Tilt Poker\TableView" ViewStyle dword 2
window table class=FTC_TableViewFull title="Oak Lane (6 max) - $1/$2 - No Limit Hold'em, Table #1" x=50 y=50 w=790 h=570 felt=1E6E32 room=10
)sim";

// Room 2: the table window with its chat pane (a rich edit control).
constexpr std::string_view kParty = R"sim(
window table class=AfxFrameOrView70 title="Oak Lane - NL Hold'em $1/$2" x=30 y=30 w=796 h=669 felt=1E6E32 room=2
window chat parent=table class=RICHEDIT x=8 y=560 w=380 h=50
anchor table seat1.bet 442 149
anchor table seat2.bet 552 188
anchor table seat3.bet 558 241
anchor table seat4.bet 536 302
anchor table seat5.bet 413 324
anchor table seat6.bet 283 335
anchor table seat7.bet 167 305
anchor table seat8.bet 136 246
anchor table seat9.bet 147 175
anchor table seat10.bet 204 150
anchor table pot 350 288
)sim";

// Room 4: a client that caps its maximised size at its reading size, and
// lays its table out after a maximise. Starts smaller than the reading size.
constexpr std::string_view kStars = R"sim(
window table class=PokerStarsTableFrameClass title="Oak Lane - $0.01/$0.02 - No Limit Hold'em" x=100 y=80 w=700 h=500 maxw=800 maxh=580 felt=1E6E32 room=4
anchor table board.1 250 200
anchor table board.2 300 200
anchor table board.3 350 200
anchor table board.4 400 200
anchor table board.5 450 200
anchor table seat1.card1 380 60
anchor table seat1.card2 400 60
anchor table seat1.button 360 120
anchor table pot 350 16
)sim";

// Room 70: a Pacific table dialog bigger than room 3's.
constexpr std::string_view kPacific = R"sim(
window table -dialog title="Oak Lane - Texas Hold'em No Limit $1/$2" x=120 y=90 w=841 h=576
)sim";

// The L1L1 family: a lobby window whose title names the room and a table.
constexpr std::string_view kL1L1 = R"sim(
window lobby class=L1L1.M1 title="24hPoker - Lobby" x=10 y=10 w=400 h=300
window table class=L1L1.N1 title="Oak Lane (Holdem)" x=60 y=60 w=800 h=600 felt=1E6E32
)sim";

// A table window of the one-blank class that the clients of the "CLIENT.EXE"
// family use.
constexpr std::string_view kBlank = R"sim(
window table class=" " title="Oak Lane - $1/$2 NL Hold'em" x=10 y=20 w=800 h=600 felt=1E6E32
)sim";

// A plain window of an unrelated class whose title looks like a table.
constexpr std::string_view kPlain = R"sim(
window table class=TablesimPlain title="Oak Lane - $1/$2 NL Hold'em" x=10 y=20 w=800 h=600
)sim";

// The shared "MPPOKER.EXE" client; which room it is comes from the folder
// its program lies in.
constexpr std::string_view kMpPoker = R"sim(
window table class=GFX_INT_Table title="Oak Lane - Hold'em NL $1/$2" x=40 y=40 w=800 h=600 felt=1E6E32
anchor table pot 254 258
)sim";

// The casino client's skins that name themselves in the window class, one
// table window of each.
constexpr std::string_view kPokerWnd = R"sim(
window table class="Playgate Poker Wnd" title="Oak Lane - Hold'em $1/$2" x=20 y=20 w=800 h=600 felt=1E6E32
window diamond class="Diamond Club Poker Wnd" title="Elm Row - Hold'em $1/$2" x=40 y=40 w=800 h=600 felt=1E6E32
window prestige class="Prestige Poker Wnd" title="Ash Walk - Hold'em $1/$2" x=60 y=60 w=800 h=600 felt=1E6E32
)sim";

// The "CASINO.EXE" client: a table window of the PTIO device class.
constexpr std::string_view kCasino = R"sim(
window table class=PTIODevice title="Oak Lane (Texas Hold'em) $1/$2" x=30 y=30 w=800 h=600 felt=1E6E32
)sim";

// Rooms 12 and 83: the table's title does not name the game; a real-money
// table shows a dollar sign beside its stakes at the top of the felt.
constexpr std::string_view kChamps = R"sim(
window table class=PokerChamps title="Oak Lane - No Limit $1/$2" x=30 y=30 w=800 h=600 felt=1E6E32
text table dollar 472 25 FFFFFF "$"
anchor table pot 490 24
)sim";

// The clients whose program is "POKER.EXE" in the room's own folder.
constexpr std::string_view kPokerExe = R"sim(
window table class=AfxFrameOrView42 title="Oak Lane - Hold'em $1/$2" x=30 y=30 w=800 h=600 felt=1E6E32
)sim";

// Rooms 9 and 79: the "MAINCLIENT.EXE" client; starts below room 9's
// reading size.
constexpr std::string_view kMainClient = R"sim(
window table class=ATL:00563A10 title="Oak Lane - Holdem Real $1/$2" x=30 y=30 w=760 h=560 felt=1E6E32
)sim";

// Clients known by their program's name alone.
constexpr std::string_view kMansion = R"sim(
window table class=DxWndClass title="Oak Lane - Texas Hold'em $1/$2" x=30 y=30 w=800 h=600 felt=1E6E32
)sim";
constexpr std::string_view kUltimateBet = R"sim(
window table class=ThunderRT6FormDC title="Oak Lane - Hold'em $1/$2" x=30 y=30 w=800 h=600 felt=1E6E32
)sim";
// Room 7 (no seat question, no resize, ten seats) is drawn by its layout, so
// that the overlay reads it end to end. Its pot and amount to call are the
// labels of a pane two levels down (set with: title potlabel "Pot: 3", title calllabel
// "Call 1"), in a corner clear of the points the reading loop tests.
constexpr std::string_view kPokerRoom = R"sim(
window table class=TNGame title="Oak Lane - Texas Hold'em $1/$2" x=30 y=30 w=800 h=600 felt=1E6E32 room=7 seats=10
window amounts parent=table class=AfxWnd70u x=610 y=500 w=170 h=40
window amountlabels parent=amounts class=AfxWnd70u x=0 y=0 w=170 h=40
window potlabel parent=amountlabels class=Static title="" x=4 y=2 w=90 h=16
window calllabel parent=amountlabels class=Static title="" x=4 y=20 w=90 h=16
)sim";

// The Java client family: an AWT frame under the room's own Java runtime.
constexpr std::string_view kJava = R"sim(
window table class=SunAwtFrame title="Oak Lane - Texas Hold'em NL $1/$2" x=30 y=30 w=800 h=600 felt=1E6E32
)sim";

// The "cake" client family.
constexpr std::string_view kCake = R"sim(
window table class=TFrmTable.UnicodeClass title="Oak Lane - NL Hold'em $1/$2" x=30 y=30 w=800 h=600 felt=1E6E32
anchor table seat1.bet 496 181
anchor table seat2.bet 573 200
anchor table seat3.bet 590 273
anchor table seat4.bet 557 313
anchor table seat5.bet 446 335
anchor table seat6.bet 281 335
anchor table seat7.bet 174 329
anchor table seat8.bet 141 273
anchor table seat9.bet 163 200
anchor table seat10.bet 247 181
anchor table pot 352 297
)sim";

}  // namespace

const std::vector<Profile>& AllProfiles() {
  static const std::vector<Profile> kAll = {
      {"bodog-lobby", R"(C:\ROOMS\{run}\Bodog\BPGame.exe)", kBodogLobby},
      {"bodog-table", R"(C:\ROOMS\{run}\Bodog\BPGame.exe)", kBodogTable},
      {"parbet", R"(C:\ROOMS\{run}\Parbet\GameClient.exe)", kGameClient},
      {"carbon", R"(C:\ROOMS\{run}\CarbonPoker\Client.exe)", kCarbon},
      {"fulltilt", R"(C:\ROOMS\{run}\Full Tilt Poker\FullTiltPoker.exe)", kFullTilt},
      {"party", R"(C:\ROOMS\{run}\PartyGaming\PartyGaming.exe)", kParty},
      {"pokerstars", R"(C:\ROOMS\{run}\PokerStars\PokerStars.exe)", kStars},
      {"pacific", R"(C:\ROOMS\{run}\PacificPoker\Poker.exe)", kPacific},
      {"l1l1", R"(C:\ROOMS\{run}\24hPoker\L1L1.exe)", kL1L1},
      {"blank-class", R"(C:\ROOMS\{run}\Fernhaven\Client.exe)", kBlank},
      {"plain", R"(C:\ROOMS\{run}\Plain\Plain.exe)", kPlain},
      {"pokerspace", R"(C:\ROOMS\{run}\PokerSpace\GameClient.exe)", kGameClient},
      {"mppoker", R"(C:\ROOMS\{run}\Ladbrokes Poker\MPPoker.exe)", kMpPoker},
      {"poker-wnd", R"(C:\ROOMS\{run}\Playgate\Casino.exe)", kPokerWnd},
      {"casino", R"(C:\ROOMS\{run}\Titan Poker\Casino.exe)", kCasino},
      {"champs", R"(C:\ROOMS\{run}\PokerChamps\PokerChamps.exe)", kChamps},
      {"poker-exe", R"(C:\ROOMS\{run}\Interpoker\Poker.exe)", kPokerExe},
      {"mainclient", R"(C:\ROOMS\{run}\Absolute Poker\MainClient.exe)", kMainClient},
      {"mansion", R"(C:\ROOMS\{run}\Mansion Poker\MansionPoker.exe)", kMansion},
      {"ultimatebet", R"(C:\ROOMS\{run}\UltimateBet\UBNet.exe)", kUltimateBet},
      {"pokerroom", R"(C:\ROOMS\{run}\PokerRoom\PokerRoom.exe)", kPokerRoom},
      {"java", R"(C:\ROOMS\{run}\RedBet Poker\jre\bin\javaw.exe)", kJava},
      {"cake", R"(C:\ROOMS\{run}\Cake Poker\Cake.exe)", kCake},
  };
  return kAll;
}

const Profile* FindProfile(std::string_view key) {
  for (const Profile& p : AllProfiles())
    if (p.key == key) return &p;
  return nullptr;
}

}  // namespace ts::sim
