// Binding to Corvlib.dll. The library is looked for only beside the program
// (full path from the program's own file name), never along the DLL search
// path, so that a Corvlib.dll planted in the current folder or on PATH is not
// loaded.
#include <windows.h>

#include <mutex>
#include <string>
#include <utility>

#include "platform/app_win.h"
#include "platform/text1252_win.h"
#include "scorer/corvlib.h"
#include "scorer/scorer_loader.h"

namespace ts {
namespace {

using ScoreFunction = int32_t (*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);

std::mutex& NoticeLock() {
  static std::mutex lock;
  return lock;
}

ScorerFailureNotice& Notice() {
  static ScorerFailureNotice notice;
  return notice;
}

[[noreturn]] void Fail(const std::string& text) {
  ScorerFailureNotice notice;
  {
    std::lock_guard<std::mutex> hold(NoticeLock());
    notice = Notice();
  }
  if (notice) {
    notice(text);
  } else {
    MessageBoxW(nullptr, Widen1252(text).c_str(), L"Tablesage", MB_OK | MB_ICONERROR | MB_TASKMODAL);
  }
  ExitProcess(1);
}

// The folder of the running program, with its trailing backslash; "" when
// unknown.
std::wstring ProgramFolderWithBackslash() {
  std::wstring folder = ProgramFolder();
  if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
  return folder;
}

ScoreFunction Bind() {
  const std::wstring folder = ProgramFolderWithBackslash();
  // Without the folder there is no full path to load from; a bare name would
  // search the path, which is exactly what must not happen.
  HMODULE library = folder.empty() ? nullptr
                                   : LoadLibraryExW((folder + L"Corvlib.dll").c_str(), nullptr,
                                                    LOAD_WITH_ALTERED_SEARCH_PATH);
  if (library == nullptr) Fail(kScorerLibraryMissingText);
  const FARPROC entry = GetProcAddress(library, "ScoreC");
  if (entry == nullptr) Fail(kScorerEntryMissingText);
  // Kept loaded for the rest of the process.
  return reinterpret_cast<ScoreFunction>(reinterpret_cast<void*>(entry));
}

}  // namespace

int32_t CallScoreC(int32_t card1, int32_t card2, int32_t card3, int32_t card4, int32_t card5, int32_t card6,
                   int32_t card7, int32_t drawBonus) {
  static const ScoreFunction score = Bind();
  return score(card1, card2, card3, card4, card5, card6, card7, drawBonus);
}

void SetScorerFailureNotice(ScorerFailureNotice notice) {
  std::lock_guard<std::mutex> hold(NoticeLock());
  Notice() = std::move(notice);
}

}  // namespace ts

// Code written against corvlib.h and linked with the loader (not with the
// static scorer) reaches the DLL through this stand-in.
extern "C" int32_t ScoreC(int32_t card1, int32_t card2, int32_t card3, int32_t card4, int32_t card5,
                          int32_t card6, int32_t card7, int32_t drawBonus) {
  return ts::CallScoreC(card1, card2, card3, card4, card5, card6, card7, drawBonus);
}
