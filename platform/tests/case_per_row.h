#pragma once
// GoogleTest cases made from a table: one case per row, or per run of a few
// rows, named <test>_<the rows' names>. A Windows case that shows windows
// runs as a Wine program of its own on a desktop of its own, so one case
// that walked every row (every client family, each with a simulated client
// started for it) lasted as long as all of them together: minutes on a
// crowded machine, against ctest's time limit. A few rows a case keep each
// case short without paying a program start for every row, and the name
// says which rows failed. The names are plain words: GoogleTest's discovery
// gives a value-parameterised case a ctest name holding its parameter's
// text, blanks and all, and ctest cannot keep such a case's time.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace ts::test {

// A row's name as part of a test's name: its words joined, each begun with
// a capital letter ("poker.exe" -> "PokerExe", "seat buttons" ->
// "SeatButtons").
inline std::string CaseNameOf(std::string_view rowName) {
  std::string out;
  bool wordStart = true;
  for (const char c : rowName) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u)) {
      wordStart = true;
      continue;
    }
    out += wordStart ? static_cast<char>(std::toupper(u)) : c;
    wordStart = false;
  }
  return out;
}

// A case that runs its body.
class TableCase : public testing::Test {
 public:
  explicit TableCase(std::function<void()> body) : body_(std::move(body)) {}
  void TestBody() override { body_(); }

 private:
  std::function<void()> body_;
};

inline void RegisterTableCase(const char* suite, const std::string& name, std::function<void()> body,
                              const std::source_location& where) {
  testing::RegisterTest(suite, name.c_str(), nullptr, nullptr, where.file_name(), static_cast<int>(where.line()),
                        [body]() -> testing::Test* { return new TableCase(body); });
}

// Registers <suite>.<test>_<CaseNameOf(row.name)> for every row of rows,
// each running body(row) on a copy of its row. Called from the initialiser
// of a namespace-scope constant, as TEST() registers its case; the cases
// may share their suite with TEST() cases.
template <class Rows, class Body>
bool RegisterCasePerRow(const char* suite, const char* test, const Rows& rows, Body body,
                        const std::source_location& where = std::source_location::current()) {
  for (const auto& row : rows)
    RegisterTableCase(suite, std::string(test) + "_" + CaseNameOf(row.name), [row, body] { body(row); }, where);
  return true;
}

// Registers a case for each run of at most `most` consecutive rows, the runs
// as even as they go (19 rows, 4 at most: 4, 4, 4, 4, 3), named
// <suite>.<test>_<runName(run, index of its first row)> and running
// body(run), a std::span over rows (a table that outlives the cases).
// Registered as by RegisterCasePerRow.
template <class Row, size_t N, class Body, class RunName>
bool RegisterCasePerRun(const char* suite, const char* test, const Row (&rows)[N], size_t most, Body body,
                        RunName runName, const std::source_location& where = std::source_location::current()) {
  const size_t cases = (N + most - 1) / most;
  size_t first = 0;
  for (size_t k = 0; k < cases; ++k) {
    const size_t count = N / cases + (k < N % cases ? 1 : 0);
    const std::span<const Row> run(rows + first, count);
    RegisterTableCase(suite, std::string(test) + "_" + runName(run, first), [run, body] { body(run); }, where);
    first += count;
  }
  return true;
}

// The same, each run named by its rows' names (CaseNameOf(row.name) joined).
template <class Row, size_t N, class Body>
bool RegisterCasePerRun(const char* suite, const char* test, const Row (&rows)[N], size_t most, Body body,
                        const std::source_location& where = std::source_location::current()) {
  const auto names = [](std::span<const Row> run, size_t) {
    std::string name;
    for (const Row& row : run) name += CaseNameOf(row.name);
    return name;
  };
  return RegisterCasePerRun(suite, test, rows, most, body, names, where);
}

// The same for rows without names, each run named by where it stands in the
// table: Rows1To8, Rows9To16, ...
template <class Row, size_t N, class Body>
bool RegisterCasePerRunOfRows(const char* suite, const char* test, const Row (&rows)[N], size_t most, Body body,
                              const std::source_location& where = std::source_location::current()) {
  const auto places = [](std::span<const Row> run, size_t first) {
    return "Rows" + std::to_string(first + 1) + "To" + std::to_string(first + run.size());
  };
  return RegisterCasePerRun(suite, test, rows, most, body, places, where);
}

}  // namespace ts::test
