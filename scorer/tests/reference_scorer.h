// A deliberately plain scorer, written rule by rule and kept slow on purpose,
// against which the real scorer is checked.
#pragma once
#include <cstdint>

namespace ts::scorer_test {

int32_t ReferenceScore(const int32_t (&cards)[7], int32_t drawBonus);

}  // namespace ts::scorer_test
