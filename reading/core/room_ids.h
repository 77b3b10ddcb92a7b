#pragma once
// Room ids by name. A room id names the client family a table belongs to;
// the readers and the simulated client test a room by these names, never by
// its number. Each constant is named after the room's display name
// (RoomName); where several ids share a display name, or an id has none, the
// name adds the client program that identification gives it.
#include <cstdint>

namespace ts {

// No room: the window is no table of a known client.
inline constexpr int16_t kNoRoom = 0;
// Not a room: stands for the attached table's room (see ResolveRoom).
inline constexpr int16_t kAttachedRoom = -1;

inline constexpr int16_t kRoomParadisePoker = 1;
inline constexpr int16_t kRoomPartyPoker = 2;
// the Pacific client's table dialog narrower than 800 (or exactly 841 x 575)
inline constexpr int16_t kRoomPacificPoker = 3;
inline constexpr int16_t kRoomPokerStars = 4;
inline constexpr int16_t kRoomTridentPoker = 5;
inline constexpr int16_t kRoomLadbrokes = 6;
inline constexpr int16_t kRoomPellowickPoker = 7;
inline constexpr int16_t kRoomUltimateBet = 8;
inline constexpr int16_t kRoomAbsolutePoker = 9;
inline constexpr int16_t kRoomFullTilt = 10;
inline constexpr int16_t kRoomBet365Poker = 11;
inline constexpr int16_t kRoomBetfairPoker = 12;
inline constexpr int16_t kRoomEmpirePoker = 13;
inline constexpr int16_t kRoomExpektPoker = 14;
inline constexpr int16_t kRoomTheGamingClub = 15;
inline constexpr int16_t kRoomInterpoker = 16;
// the "MPPOKER.EXE" client installed as Unibet
inline constexpr int16_t kRoomUnibet = 17;
inline constexpr int16_t kRoomGnufPoker = 18;
inline constexpr int16_t kRoomNordicBetPoker = 19;
inline constexpr int16_t kRoomRoyalVegasPoker = 20;
inline constexpr int16_t kRoomNorthcairnPoker = 21;
inline constexpr int16_t kRoomRiverBellePoker = 22;
inline constexpr int16_t kRoomParbet = 23;
inline constexpr int16_t kRoomLittlewoods = 24;
inline constexpr int16_t kRoomHollywood = 27;
inline constexpr int16_t kRoomBetsson = 28;
inline constexpr int16_t kRoom888Info = 29;
inline constexpr int16_t kRoomAztecRiches = 30;
inline constexpr int16_t kRoomClassicPoker = 31;
inline constexpr int16_t kRoom32RedPoker = 32;
inline constexpr int16_t kRoom7Sultans = 33;
inline constexpr int16_t kRoomBetHoldem = 34;
inline constexpr int16_t kRoomBetonUSA = 35;
inline constexpr int16_t kRoomBigDollar = 36;
inline constexpr int16_t kRoomSeawrackCove = 37;
inline constexpr int16_t kRoomColosseumPoker = 39;
inline constexpr int16_t kRoomCrazyPoker = 40;
inline constexpr int16_t kRoomGoldenRiviera = 41;
inline constexpr int16_t kRoomGoldenTiger = 42;
inline constexpr int16_t kRoomGrandBay = 43;
inline constexpr int16_t kRoomLuckyNugget = 44;
// "Unibet" too: the "MPPOKER.EXE" client installed as MrBook
inline constexpr int16_t kRoomUnibetMrBook = 45;
// "Unibet" too: the "MPPOKER.EXE" client installed as MrBookFr
inline constexpr int16_t kRoomUnibetMrBookFr = 46;
inline constexpr int16_t kRoomPoker333 = 47;
inline constexpr int16_t kRoomArcticPoker = 48;
inline constexpr int16_t kRoomRoxyPoker = 49;
inline constexpr int16_t kRoomSpinPalace = 50;
inline constexpr int16_t kRoomThunderLuck = 51;
inline constexpr int16_t kRoomVirtualCity = 52;
inline constexpr int16_t kRoomWildJack = 53;
inline constexpr int16_t kRoomSunPoker = 54;
inline constexpr int16_t kRoomGreywickBet = 55;
inline constexpr int16_t kRoomNoblePoker = 56;
// the "CASINO.EXE" client
inline constexpr int16_t kRoomSportsInterAction = 57;
inline constexpr int16_t kRoomFairPoker = 58;
inline constexpr int16_t kRoomClubDice = 59;
inline constexpr int16_t kRoomPlaygate = 60;
inline constexpr int16_t kRoomDiamondClub = 61;
inline constexpr int16_t kRoomPrestigePoker = 62;
inline constexpr int16_t kRoomPowerPlayer = 63;
inline constexpr int16_t kRoomAmericas = 64;
inline constexpr int16_t kRoomPokerPlex = 65;
inline constexpr int16_t kRoomRitz = 66;
inline constexpr int16_t kRoomTotalBet = 67;
inline constexpr int16_t kRoomUKBetting = 68;
inline constexpr int16_t kRoomBodogPoker = 69;
// "Pacific Poker" too: the Pacific client's wider table dialog (held at 840 x 574)
inline constexpr int16_t kRoomPacificPokerLarge = 70;
// no display name: a "GAMECLIENT.EXE" seat-button client that no rule names
inline constexpr int16_t kRoomGameClientUnnamed = 71;
inline constexpr int16_t kRoomPokerShare = 72;
inline constexpr int16_t kRoomCoralPoker = 73;
inline constexpr int16_t kRoomEurobet = 74;
inline constexpr int16_t kRoomBrimvalePoker = 75;
// the Ongame client "BET24P*.EXE"
inline constexpr int16_t kRoomBet24 = 76;
inline constexpr int16_t kRoomHoldemPoker = 77;
inline constexpr int16_t kRoomEuroPoker = 78;
inline constexpr int16_t kRoomBigChipPoker = 79;
inline constexpr int16_t kRoomMansionPoker = 80;
inline constexpr int16_t kRoomTitanPoker = 81;
// "SportsInterAction" too: the "MPPOKER.EXE" client
inline constexpr int16_t kRoomSportsInterActionMpPoker = 82;
inline constexpr int16_t kRoomPokerChamps = 83;
inline constexpr int16_t kRoomPKR = 84;
inline constexpr int16_t kRoom3PiggsPoker = 85;
// no display name: an "MPPOKER.EXE" client that no rule names
inline constexpr int16_t kRoomMpPokerUnnamed = 86;
inline constexpr int16_t kRoomCakePoker = 87;
inline constexpr int16_t kRoomWrenfoldPoker = 88;
inline constexpr int16_t kRoomBetUSPoker = 89;
inline constexpr int16_t kRoomStraightFlushPoker = 90;
inline constexpr int16_t kRoomBwin = 91;
inline constexpr int16_t kRoomPoker770 = 92;
inline constexpr int16_t kRoomPlayersOnlyPoker = 93;
inline constexpr int16_t kRoomRedKingsPoker = 94;
inline constexpr int16_t kRoomPrimePoker = 95;
inline constexpr int16_t kRoomSlatefieldPoker = 96;
// no display name: of both the "MPPOKER.EXE" and the "CASINO.EXE" families
inline constexpr int16_t kRoomMpPokerCasino = 97;
inline constexpr int16_t kRoomSvenskaSpelsPoker = 100;
inline constexpr int16_t kRoomCelebPoker = 101;
inline constexpr int16_t kRoomLexPoker = 102;
inline constexpr int16_t kRoomPokerHeaven = 103;
inline constexpr int16_t kRoomBetClick = 104;
inline constexpr int16_t kRoomVIPPokerClub = 105;
inline constexpr int16_t kRoomTotalPoker = 106;
inline constexpr int16_t kRoomFortunePoker = 107;
inline constexpr int16_t kRoom24HPoker = 151;
// "Bet 24" too: an L1L1 client (no rule names it)
inline constexpr int16_t kRoomBet24L1L1 = 152;
inline constexpr int16_t kRoomNo1Poker = 154;
inline constexpr int16_t kRoomRedBet = 155;
inline constexpr int16_t kRoomStaffPoker = 156;
inline constexpr int16_t kRoomPeltrows = 157;
inline constexpr int16_t kRoomHeyPoker = 158;
inline constexpr int16_t kRoomFernhavenRoom = 201;
inline constexpr int16_t kRoomBlueSquare = 202;
inline constexpr int16_t kRoomGoldenPalace = 203;
inline constexpr int16_t kRoomOakhallowPoker = 204;
inline constexpr int16_t kRoomPokerInEurope = 205;
inline constexpr int16_t kRoomEmberlineBet = 206;
inline constexpr int16_t kRoomRacingPost = 207;
inline constexpr int16_t kRoomPokerDaddy = 208;
inline constexpr int16_t kRoomHarrowmerePoker = 209;
inline constexpr int16_t kRoomKestrithPoker = 210;
inline constexpr int16_t kRoomDunmarrowPoker = 211;
inline constexpr int16_t kRoomProperPoker = 212;
inline constexpr int16_t kRoomVegasQueens = 213;
inline constexpr int16_t kRoomPayDayPoker = 214;
inline constexpr int16_t kRoomQuorrelPoker = 215;
inline constexpr int16_t kRoomGoodGambling = 216;
inline constexpr int16_t kRoomUKPokerstars = 217;
inline constexpr int16_t kRoomCarvellePoker = 218;
inline constexpr int16_t kRoomBlueLizard = 219;
inline constexpr int16_t kRoomWideWorld = 220;
inline constexpr int16_t kRoomThanksForTheAction = 221;
inline constexpr int16_t kRoomFishPond = 222;
inline constexpr int16_t kRoomAvalanchePoker = 223;
inline constexpr int16_t kRoomGamTrakPoker = 224;
inline constexpr int16_t kRoomPocketRockets = 225;
inline constexpr int16_t kRoomVictoryPoker = 226;
inline constexpr int16_t kRoomRoyalBlue = 227;
inline constexpr int16_t kRoomHighStakes = 228;
inline constexpr int16_t kRoomFrancitePoker = 229;
inline constexpr int16_t kRoomPureGold = 230;
inline constexpr int16_t kRoomCrazyParrot = 231;
inline constexpr int16_t kRoomCasinoOfMayfair = 232;
inline constexpr int16_t kRoomPage3Poker = 233;
inline constexpr int16_t kRoomReadaBet = 234;
inline constexpr int16_t kRoomFHMPoker = 235;
inline constexpr int16_t kRoomSkinPoker = 236;
inline constexpr int16_t kRoomGamingFloor = 237;
inline constexpr int16_t kRoomWyckholtPoker = 238;
inline constexpr int16_t kRoomPlatinumPoker = 239;
inline constexpr int16_t kRoomCoolBetsPoker = 240;
inline constexpr int16_t kRoomEasyoddsPoker = 241;
inline constexpr int16_t kRoomCopperfenPoker = 242;
inline constexpr int16_t kRoomThistlemoor = 243;
inline constexpr int16_t kRoomNordicPoker = 244;
inline constexpr int16_t kRoomPokerAcesClub = 245;
inline constexpr int16_t kRoomWinnersOnly = 246;
inline constexpr int16_t kRoomStreetLegal = 247;
inline constexpr int16_t kRoomWorldsBest = 248;
inline constexpr int16_t kRoomBraskethRoom = 249;
inline constexpr int16_t kRoomPlatinumPokerClub = 250;
inline constexpr int16_t kRoomSvenskaOdds = 251;
inline constexpr int16_t kRoomHighRollers = 252;
inline constexpr int16_t kRoomCommodore = 253;
inline constexpr int16_t kRoomCityPoker = 254;

// The id ranges that belong to a family as a whole (members without a name
// included).
inline constexpr int16_t kFirstL1L1Room = 150;
inline constexpr int16_t kLastL1L1Room = 159;
inline constexpr int16_t kFirstClientExeRoom = 200;
inline constexpr int16_t kLastClientExeRoom = 299;
// The highest id with a display name.
inline constexpr int16_t kLastNamedRoom = kRoomCityPoker;

}  // namespace ts
