// Writes the table layout data file of the simulated clients to standard
// output (see layout_geometry.h).
#include <cstdio>
#include <string>

#include "tools/layoutgen/layout_geometry.h"

int main() {
  std::string text, error;
  if (!ts::sim::GenerateTableLayoutFile(text, error)) {
    std::fprintf(stderr, "layoutgen: %s\n", error.c_str());
    return 1;
  }
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
