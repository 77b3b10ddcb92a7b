// How the main program reaches ScoreC. On Windows the first call loads
// "Corvlib.dll" from the program's own folder, by full path, and keeps it and
// its entry for the rest of the process; natively the scorer is linked in.
// On Windows the loader also supplies corvlib.h's ScoreC as a stand-in that
// calls through the DLL, so a program links either the loader or the static
// scorer, never both.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace ts {

int32_t CallScoreC(int32_t card1, int32_t card2, int32_t card3, int32_t card4, int32_t card5, int32_t card6,
                   int32_t card7, int32_t drawBonus);

// When the library or its entry is missing, the failure notice gets a text
// (code page 1252) naming what is missing; the default shows it in an error
// message box. The process ends when the notice returns. Tests set their own
// notice to answer the message; an empty one restores the message box.
using ScorerFailureNotice = std::function<void(const std::string& text)>;
void SetScorerFailureNotice(ScorerFailureNotice notice);

// The texts of the two failures.
inline constexpr const char* kScorerLibraryMissingText =
    "The hand scorer library Corvlib.dll could not be loaded from the program's folder.";
inline constexpr const char* kScorerEntryMissingText = "The library Corvlib.dll has no entry point ScoreC.";

}  // namespace ts
