// amountsig: writes the generated amount signature tables.
//
//   amountsig.exe <output file>
//
// For each table the clients' fonts do not fix, every class the table fills is
// rendered in the amount font of the table's rooms (reading/glyphs/simfonts.h), never
// antialiased, exactly as the simulated client paints it. The readers tell ink
// from background by their own rules; on a two-colour rendering each of those
// rules picks the pixels of the font's ink colour, so the signature is taken
// from exactly those pixels (anything else in the rendering is an error).
#include <windows.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "reading/core/room_ids.h"
#include "reading/glyphs/amount_signatures.h"
#include "reading/glyphs/simfonts.h"
#include "reading/glyphs/simfonts_win.h"

namespace ts {
namespace {

using K = AmountTableKey;

struct Generated {
  K key;
  std::vector<int16_t> rooms;  // every room that reads with this table
};

std::vector<int16_t> Range(int16_t from, int16_t to) {
  std::vector<int16_t> r;
  for (int16_t i = from; i <= to; ++i) r.push_back(i);
  return r;
}

std::vector<Generated> GeneratedTables() {
  std::vector<int16_t> paradise = Range(kRoomSvenskaSpelsPoker, kRoomFortunePoker);
  paradise.insert(paradise.begin(), kRoomParadisePoker);
  const std::vector<int16_t> cake = {kRoomCakePoker, kRoomWrenfoldPoker, kRoomBetUSPoker, kRoomStraightFlushPoker,
                                     kRoomPlayersOnlyPoker};
  return {
      {K::Room4, {kRoomPokerStars}},
      {K::Party, {kRoomPartyPoker, kRoomEmpirePoker}},
      {K::PartyAlt, {kRoomPartyPoker, kRoomEmpirePoker}},
      {K::Room30, {kRoomAztecRiches}},
      {K::Room30Alt, {kRoomAztecRiches}},
      {K::MainClient, {kRoomAbsolutePoker, kRoomBigChipPoker}},
      {K::MainClientAlt, {kRoomAbsolutePoker, kRoomBigChipPoker}},
      {K::Room15, {kRoomTheGamingClub}},
      {K::Room42, {kRoomGoldenTiger}},
      {K::Room52, {kRoomVirtualCity}},
      {K::Room22, {kRoomRiverBellePoker}},
      {K::Room6, {kRoomLadbrokes}},
      {K::Room51, {kRoomThunderLuck}},
      {K::Room50, {kRoomSpinPalace}},
      {K::Room36, {kRoomBigDollar}},
      {K::Room43, {kRoomGrandBay}},
      {K::Room12, {kRoomBetfairPoker, kRoomPokerChamps}},
      {K::CakeAlt, cake},
      {K::Cake, cake},
      {K::Paradise, paradise},
  };
}

// What a class stands for when a reader meets it: the digits, the point, and
// for class 12 of the exact rule the word "Check" (its first glyph names it).
const char* ClassText(int cls) {
  static const char* const kText[] = {"0", "1", "2", "3", "4", "5", "6",
                                      "7", "8", "9", ".0", ".", "Check"};
  return kText[cls];
}

bool SameFont(const SimFont& a, const SimFont& b) {
  return std::string(a.Face) == b.Face && a.PixelHeight == b.PixelHeight && a.Weight == b.Weight &&
         a.Ink == b.Ink && a.Background == b.Background;
}

struct Renderer {
  SimTextSurface surface{96, 48};

  // Column ink counts of the first glyph (run of ink columns) of the text;
  // empty with an error text on failure.
  std::vector<int> FirstGlyph(const SimFont& f, const char* text, std::string& error) {
    if (!surface.Paint(f, text)) {
      error = std::string("GDI would paint ") + f.Face + " in another font";
      return {};
    }
    const int kW = surface.Width(), kH = surface.Height();
    const uint32_t ink = SimTextSurface::DibColour(f.Ink), back = SimTextSurface::DibColour(f.Background);
    std::vector<int> counts(static_cast<size_t>(kW), 0);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const uint32_t px = surface.At(x, y);
        if (px == ink) {
          ++counts[static_cast<size_t>(x)];
        } else if (px != back) {
          error = "the rendering of \"" + std::string(text) + "\" in " + f.Face +
                  " is not two-coloured (antialiased?)";
          return {};
        }
      }
    if (counts[0] || counts[kW - 1]) {
      error = "\"" + std::string(text) + "\" does not fit the rendering";
      return {};
    }
    size_t first = 0;
    while (first < counts.size() && counts[first] == 0) ++first;
    if (first == counts.size()) {
      error = "\"" + std::string(text) + "\" paints no ink in " + f.Face;
      return {};
    }
    std::vector<int> glyph;
    for (size_t x = first; x < counts.size() && counts[x] > 0; ++x) glyph.push_back(counts[x]);
    return glyph;
  }
};

std::string Signature(const std::vector<int>& columns) {
  std::string s;
  for (int c : columns) s += std::to_string(c);
  return s;
}

// One table's section of the file: its signature row (and alternates).
// False when the table's rooms paint amounts in different fonts.
bool AppendTable(Renderer& r, const Generated& g, std::string& text, int& faults) {
  const AmountTableShape& shape = ShapeOf(g.key);
  const SimFont& font = SimAmountFont(g.rooms.front());
  for (int16_t room : g.rooms)
    if (!SameFont(font, SimAmountFont(room))) {
      std::fprintf(stderr, "amountsig: the rooms of [%s] paint amounts in different fonts\n", shape.name);
      return false;
    }
  std::vector<std::string> row(kSignatureClasses, "-");
  std::string notes;
  std::map<std::string, int> classOf;
  for (int cls = 0; cls < kSignatureClasses; ++cls) {
    if (!(shape.classes & (1u << cls))) continue;
    std::string error;
    std::vector<int> columns = r.FirstGlyph(font, ClassText(cls), error);
    if (columns.empty()) {
      std::fprintf(stderr, "amountsig: [%s] class %d: %s\n", shape.name, cls, error.c_str());
      ++faults;
      continue;
    }
    std::string sig = Signature(columns);
    // A font can draw two characters with the same column counts (Tahoma
    // bold at 12 px draws 6 as 9 turned round). The signature rule cannot
    // tell them apart; the earlier class answers for both, and the table
    // says so where it stands.
    auto [it, fresh] = classOf.emplace(sig, cls);
    if (!fresh) {
      std::fprintf(stderr, "amountsig: warning: [%s] classes %d and %d share the signature %s\n",
                   shape.name, it->second, cls, sig.c_str());
      notes += "# classes " + std::to_string(it->second) + " and " + std::to_string(cls) +
               " look alike in this font (" + sig + "): class " + std::to_string(it->second) +
               " answers for both\n";
    }
    row[static_cast<size_t>(cls)] = sig;
  }
  text += "\n[" + std::string(shape.name) + "]\n";
  text += "# " + std::string(font.Face) + ", " + std::to_string(font.PixelHeight) + " px, weight " +
          std::to_string(font.Weight) + "\n" + notes;
  text += "row 0:";
  for (int cls = 0; cls < kSignatureClasses; ++cls) text += (cls ? " | " : " ") + row[static_cast<size_t>(cls)];
  text += "\n";
  if (shape.alternates) {
    // The simulated client draws every digit in one form only, so a digit's
    // alternate is that same form.
    text += "alt:";
    for (int d = 0; d < 10; ++d)
      text += (d ? " | " : " ") + ((shape.alternates & (1u << d)) ? row[static_cast<size_t>(d)] : std::string("-"));
    text += "\n";
  }
  return true;
}

int Run(const char* outPath) {
  if (!AddSimFontFiles()) {
    std::fprintf(stderr, "amountsig: the simulated client's fonts are not available\n");
    return 1;
  }
  Renderer r;
  int faults = 0;
  std::string text =
      "# Generated by tools/amountsig from the fonts the simulated client paints\n"
      "# each room's amounts with (reading/glyphs/simfonts.h); do not edit, run\n"
      "# tools/amountsig/generate.sh instead. One row per font the client paints.\n";
  for (const Generated& g : GeneratedTables())
    if (!AppendTable(r, g, text, faults)) return 1;

  if (faults) return 1;
  // The result must load next to the given tables before it is written.
  AmountSignatureLoad check =
      LoadAmountSignatureTables(std::string(BuiltInAmountSignatureText().substr(
                                    0, BuiltInAmountSignatureText().find("# Generated by"))) +
                                "\n" + text);
  if (!check.ok) {
    std::fprintf(stderr, "amountsig: the generated tables do not load: %s\n", check.error.c_str());
    return 1;
  }
  FILE* out = std::fopen(outPath, "wb");
  if (!out || std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fclose(out) != 0) {
    std::fprintf(stderr, "amountsig: cannot write %s\n", outPath);
    return 1;
  }
  std::printf("amountsig: wrote %s\n", outPath);
  return 0;
}

}  // namespace
}  // namespace ts

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: amountsig <output file>\n");
    return 2;
  }
  return ts::Run(argv[1]);
}
