// Scores the probe hands through the loader and writes the scores to the file
// named by the first argument; a failure notice is written there too and
// answered, after which the loader ends the process.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "scorer/scorer_loader.h"
#include "scorer/tests/loader_probe_hands.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string out = argv[1];
  ts::SetScorerFailureNotice([out](const std::string& text) {
    if (FILE* f = std::fopen(out.c_str(), "ab")) {
      std::fprintf(f, "notice: %s\n", text.c_str());
      std::fclose(f);
    }
  });
  for (const auto& p : ts::scorer_test::kProbeHands) {
    const int32_t* h = p.args;
    const int32_t score = ts::CallScoreC(h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7]);
    FILE* f = std::fopen(out.c_str(), "ab");
    if (f == nullptr) return 3;
    std::fprintf(f, "score: %lx\n", static_cast<unsigned long>(score));
    std::fclose(f);
  }
  return 0;
}
