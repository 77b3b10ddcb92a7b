// Writes the glyph template data: for every block the records kept as they
// were given, then templates rendered with the simulated client's fonts and
// encoded by the recogniser's own glyph cutting and cell code, filled to the
// block's exact count, character set and MinScore mix.
//
// Each character is rendered first in the block's own font (what the
// simulated client paints), then in neighbouring sizes and the other weight
// of the same face, round by round over the block's characters, until the
// block is full. A rendering is refused when it is not one glyph, or when its
// code equals a template of another character in the same block (the read
// would answer the other character).
#include <windows.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "reading/core/room_ids.h"
#include "reading/glyphs/glyph_blocks.h"
#include "reading/glyphs/glyph_render_win.h"
#include "reading/glyphs/glyph_templates.h"
#include "reading/glyphs/ocr.h"
#include "reading/glyphs/ocr_scan.h"
#include "reading/glyphs/simfonts.h"
#include "reading/glyphs/simfonts_win.h"

namespace ts {
namespace {

struct BlockFont {
  uint8_t Block, FontSet;
  const SimFont* Font;
};

// The font each block is drawn in: a family's own blocks use the family's
// fonts; blocks that hold only a few characters of rooms painted with the
// general fonts are variants of those.
const SimFont* FontOf(uint8_t block, uint8_t set) {
  if (set == 0) {
    switch (block) {
      case 2: case 18: case 43: return &kCasinoAmount;
      case 13: case 14: return &kPokerExeAmount;
      case 20: return &kClientExeAmount;
      case 23: case 40: return &kGameClientAmount;
      case 27: return &kRoom4Amount;
      case 35: return &kPacificAmount;
      case 41: return &kL1L1Amount;
      case 42: return &kCarbonAmount;
      default: return &kGeneralAmount;
    }
  }
  switch (block) {
    case 2: case 36: case 37: case 38: return &kCasinoRank;
    case 3: return &kCakeRank;
    case 4: case 26: return &kParadiseRank;
    case 8: return &kPacificRank;
    case 9: return &kPartyRank;
    case 13: return &kPokerExeRank;
    case 42: return &kCarbonRank;
    case 44: return &kChampsRank;
    default: return &kGeneralRank;
  }
}

struct Made {
  std::string Char;
  std::string Rendered;
  GlyphCode Code;
  int Font;  // index into the run's font list
};

// The fonts the run's templates were rendered with, each once, in the order
// first used; written out as kGlyphFonts.
struct FontList {
  std::vector<GlyphFontData> Fonts;

  // The font's index, appended when it is new.
  int IndexOf(const GlyphFontData& f) {
    for (size_t i = 0; i < Fonts.size(); ++i)
      if (std::string(Fonts[i].Face) == f.Face && Fonts[i].PixelHeight == f.PixelHeight &&
          Fonts[i].Weight == f.Weight && Fonts[i].WholeCell == f.WholeCell && Fonts[i].ReadRoom == f.ReadRoom)
        return static_cast<int>(i);
    Fonts.push_back(f);
    return static_cast<int>(Fonts.size() - 1);
  }
};

// The variants of a font in the order they are tried.
std::vector<GlyphFontData> Variants(const SimFont& base, bool wholeCell, int16_t readRoom) {
  static const int deltas[] = {0, 1, -1, 2, -2, 3, -3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  std::vector<GlyphFontData> v;
  const int16_t otherWeight = base.Weight >= 700 ? 400 : 700;
  for (int16_t weight : {base.Weight, otherWeight})
    for (int d : deltas) {
      const int h = base.PixelHeight + d;
      if (h < 8) continue;
      v.push_back({base.Face, static_cast<int16_t>(h), weight, wholeCell, readRoom});
    }
  return v;
}

bool Encode(const GlyphFontData& font, uint8_t set, const std::string& text, GlyphCode& code) {
  MemoryImage img;
  if (!RenderGlyphText(font, text, img)) return false;
  int l, t, r, b;
  RenderedRect(img, l, t, r, b);
  const auto codes = OcrGlyphCodes(img, l, t, r, b, set, 5, 128, font.ReadRoom);
  if (codes.size() != 1) return false;
  code = codes[0];
  return true;
}

std::string Escape(const std::string& s) {
  std::string o;
  for (char c : s) {
    if (c == '"' || c == '\\') o += '\\';
    o += c;
  }
  return o;
}

// One block's templates as they are being made: the codes taken so far
// (code -> character) and the renderings made.
struct BlockRun {
  const GlyphBlockSpec& spec;
  std::vector<GlyphFontData> variants;
  bool wholeCell;
  std::map<GlyphCode, std::string> owner;
  std::vector<Made> made;
  int given = 0;
};

BlockRun StartBlock(const GlyphBlockSpec& spec) {
  const SimFont& base = *FontOf(spec.Block, spec.FontSet);
  const bool wholeCell = spec.FontSet == 1 && spec.Block == 8;
  // Encoded under the reading rules of the family that reads the block:
  // the Pacific cut and whole-cell ranks, the Carbon bridge rule.
  int16_t readRoom = kNoRoom;
  if (wholeCell || (spec.FontSet == 0 && spec.Block == 35)) readRoom = kRoomPacificPoker;
  if (spec.Block == 42) readRoom = kRoomBrimvalePoker;
  return BlockRun{spec, Variants(base, wholeCell, readRoom), wholeCell, {}, {}, 0};
}

// The records kept as they were given; their codes are taken.
std::string GivenLines(BlockRun& run) {
  std::string lines;
  for (const auto& g : kGivenGlyphRecords) {
    if (g.Block != run.spec.Block || g.FontSet != run.spec.FontSet) continue;
    lines += "    {" + std::to_string(g.Block) + ", " + std::to_string(g.FontSet) + ", \"" + g.Record + "\", " +
             std::to_string(g.MinScore) + ", -1, \"\"},\n";
    GlyphTemplate t;
    if (ParseGlyphRecord(g.Record, g.MinScore, t)) {
      GlyphCode c;
      std::copy(t.Bits.begin(), t.Bits.end(), c.begin());
      run.owner.emplace(c, t.Char);
      ++run.given;
    }
  }
  return lines;
}

// Renders one character in one variant; false when refused.
bool TryMake(BlockRun& run, FontList& fonts, char ch, size_t variant) {
  const std::string c(1, ch);
  const std::string text = (run.wholeCell && ch == '1') ? "10" : c;  // a Pacific ten is read as one cell
  GlyphCode code;
  if (!Encode(run.variants[variant], run.spec.FontSet, text, code)) return false;
  auto it = run.owner.find(code);
  if (it != run.owner.end() && it->second != c) return false;
  run.owner.emplace(code, c);
  run.made.push_back({c, text, code, fonts.IndexOf(run.variants[variant])});
  return true;
}

// Round 0: every character in the block's own font, or the nearest variant
// that works. Gives the number of characters not in their own font.
int MakeInOwnFont(BlockRun& run, FontList& fonts, int wanted) {
  int problems = 0;
  for (char ch : std::string(run.spec.Chars)) {
    if (static_cast<int>(run.made.size()) >= wanted) break;
    size_t v = 0;
    while (v < run.variants.size() && !TryMake(run, fonts, ch, v)) ++v;
    if (v != 0) {
      std::fprintf(stderr, "block %d set %d: '%c' not in its own font (variant %zu)\n", run.spec.Block,
                   run.spec.FontSet, ch, v);
      ++problems;
    }
  }
  return problems;
}

// Fill rounds over the variants; when they run out, the block's own
// renderings are repeated (records may occur more than once).
void FillBlock(BlockRun& run, FontList& fonts, int wanted) {
  const std::string chars = run.spec.Chars;
  for (size_t v = 1; static_cast<int>(run.made.size()) < wanted; ++v) {
    for (char ch : chars) {
      if (static_cast<int>(run.made.size()) >= wanted) break;
      if (v < run.variants.size()) {
        TryMake(run, fonts, ch, v);
      } else {
        for (const auto& m : std::vector<Made>(run.made))
          if (m.Char[0] == ch) {
            run.made.push_back(m);
            break;
          }
      }
    }
  }
}

// MinScores: the first templates keep 0, the rest take the block's mix.
std::vector<int16_t> MinScores(const GlyphBlockSpec& spec, size_t madeCount) {
  std::vector<int16_t> scores(madeCount, 0);
  int nonZero = 0;
  for (const auto& [score, n] : spec.MinScores) nonZero += n;
  for (const auto& g : kGivenGlyphRecords)
    if (g.Block == spec.Block && g.FontSet == spec.FontSet && g.MinScore != 0) nonZero -= 1;
  size_t at = madeCount - nonZero;
  for (const auto& [score, n] : spec.MinScores) {
    int left = n;
    for (const auto& g : kGivenGlyphRecords)
      if (g.Block == spec.Block && g.FontSet == spec.FontSet && g.MinScore == score) --left;
    for (int i = 0; i < left; ++i) scores[at++] = score;
  }
  return scores;
}

std::string MadeLines(const BlockRun& run) {
  const std::vector<int16_t> scores = MinScores(run.spec, run.made.size());
  std::string lines;
  for (size_t i = 0; i < run.made.size(); ++i) {
    const Made& m = run.made[i];
    GlyphTemplate t;
    t.Char = m.Char;
    std::copy(m.Code.begin(), m.Code.end(), t.Bits.begin());
    lines += "    {" + std::to_string(run.spec.Block) + ", " + std::to_string(run.spec.FontSet) + ", \"" +
             Escape(GlyphRecordText(t)) + "\", " + std::to_string(scores[i]) + ", " + std::to_string(m.Font) +
             ", \"" + Escape(m.Rendered) + "\"},\n";
  }
  return lines;
}

// One block's records; false (after saying why) when no character could be
// made at all.
bool BlockLines(const GlyphBlockSpec& spec, FontList& fonts, std::string& out, int& problems) {
  BlockRun run = StartBlock(spec);
  std::string lines = GivenLines(run);
  const int wanted = spec.Count - run.given;
  problems += MakeInOwnFont(run, fonts, wanted);
  if (run.made.empty() && wanted > 0) {
    MemoryImage img;
    std::string chosen;
    const bool rendered = RenderGlyphText(run.variants[0], "0", img, &chosen);
    std::fprintf(stderr, "block %d set %d: no character could be made in %s (rendered %d as %s, %dx%d)\n",
                 spec.Block, spec.FontSet, FontOf(spec.Block, spec.FontSet)->Face, rendered, chosen.c_str(),
                 img.Width(), img.Height());
    return false;
  }
  FillBlock(run, fonts, wanted);
  out += lines + MadeLines(run);
  std::fprintf(stderr, "block %2d set %d: %d given, %zu made\n", spec.Block, spec.FontSet, run.given,
               run.made.size());
  std::fflush(stderr);
  return true;
}

std::string FileText(const FontList& fonts, const std::string& records) {
  std::string file =
      "// Generated by tools/glyphgen (glyphgen_win.cpp, run under Wine by regen.sh); do not edit.\n"
      "// Glyph templates in block order; records with font -1 are kept as they were given.\n"
      "#include \"reading/glyphs/glyph_templates.h\"\n\nnamespace ts {\n\n"
      "const GlyphFontData kGlyphFonts[] = {\n";
  for (const auto& f : fonts.Fonts)
    file += "    {\"" + std::string(f.Face) + "\", " + std::to_string(f.PixelHeight) + ", " + std::to_string(f.Weight) +
            ", " + (f.WholeCell ? "true" : "false") + ", " + std::to_string(f.ReadRoom) + "},\n";
  file += "};\nconst int kGlyphFontCount = " + std::to_string(fonts.Fonts.size()) + ";\n\n";
  file += "const GlyphRecordData kGlyphRecords[] = {\n" + records + "};\n";
  file += "const int kGlyphRecordCount = static_cast<int>(sizeof kGlyphRecords / sizeof kGlyphRecords[0]);\n\n";
  file += "}  // namespace ts\n";
  return file;
}

}  // namespace
}  // namespace ts

int main(int argc, char** argv) {
  using namespace ts;
  if (argc != 2) {
    std::fprintf(stderr, "usage: glyphgen OUTPUT.cpp\n");
    return 2;
  }
  if (!AddSimFontFiles()) {
    std::fprintf(stderr, "the simulated client's fonts are not available\n");
    return 1;
  }
  FontList fonts;
  std::string out;
  int problems = 0;
  for (const auto& spec : kGlyphBlockSpecs)
    if (!BlockLines(spec, fonts, out, problems)) return 1;
  const std::string file = FileText(fonts, out);
  FILE* f = std::fopen(argv[1], "wb");
  if (!f) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  std::fwrite(file.data(), 1, file.size(), f);
  std::fclose(f);
  std::fprintf(stderr, "%d characters not in their block's own font\n", problems);
  return 0;
}
