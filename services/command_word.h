#pragma once
// The first word of a program's command line, as the main program and the
// watcher read it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ts {

// The arguments (without the program path) split at single blanks; the first
// piece trimmed of blanks at both ends. An empty command line, or one that
// begins with a blank, gives "".
std::string FirstCommandWord(std::string_view arguments);

// A window handle given as a word: decimal digits only whose value fits 32
// bits unsigned (leading zeros change nothing). Signs, fractions, exponents,
// blanks and larger values are no handle (nullopt).
std::optional<uint32_t> HandleFromWord(std::string_view word);

}  // namespace ts
