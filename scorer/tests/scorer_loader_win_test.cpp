// Corvlib.dll as shipped (its one export and its version resource), and the
// loader: a program scores through the DLL beside it; without the DLL or its
// entry it names what is missing and ends; a Corvlib.dll elsewhere on the
// search path (current folder, PATH) is never taken.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app_win.h"
#include "platform/handles_win.h"
#include "scorer/corvlib.h"
#include "scorer/scorer_loader.h"
#include "scorer/tests/loader_probe_hands.h"

namespace {

// The test program's folder, with its trailing backslash.
std::wstring OwnFolder() { return ts::ProgramFolder() + L"\\"; }

// A fresh empty folder under the temporary folder, removed with its files.
class TempFolder {
 public:
  // The name joins the tag, the process id and a serial that grows with each folder, so folders
  // made in one run never collide, and neither do those of test processes running side by side.
  explicit TempFolder(const wchar_t* tag) {
    wchar_t tmp[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, tmp);
    static int serial = 0;
    path_ = std::wstring(tmp) + L"ts_scorer_" + tag + L"_" + std::to_wstring(GetCurrentProcessId()) + L"_" +
            std::to_wstring(++serial) + L"\\";
    CreateDirectoryW(path_.c_str(), nullptr);
  }
  // Only plain files are deleted, because DeleteFileW does not remove folders. RemoveDirectoryW
  // succeeds only on an empty folder, so anything put here must be a plain file.
  ~TempFolder() {
    WIN32_FIND_DATAW fd;
    if (const ts::UniqueFindHandle h{FindFirstFileW((path_ + L"*").c_str(), &fd)}) {
      do DeleteFileW((path_ + fd.cFileName).c_str());
      while (FindNextFileW(h.Get(), &fd));
    }
    RemoveDirectoryW(path_.c_str());
  }
  const std::wstring& path() const { return path_; }
  // The source is the build output beside this test program, and an existing target is
  // overwritten. ASSERT_TRUE here returns from Copy only, so the calling test goes on after a
  // failed copy, with the failure recorded.
  void Copy(const std::wstring& builtFile, const std::wstring& as) const {
    ASSERT_TRUE(CopyFileW((OwnFolder() + builtFile).c_str(), (path_ + as).c_str(), FALSE))
        << "copy of " << std::string(builtFile.begin(), builtFile.end());
  }

 private:
  std::wstring path_;
};

struct ProbeRun {
  DWORD exitCode = 0;
  std::vector<std::string> notices;
  std::vector<int32_t> scores;
};

// Runs the probe from `folder` with `currentFolder` as its current folder and
// `extraPath` put in front of PATH.
ProbeRun RunProbe(const TempFolder& folder, const std::wstring& currentFolder, const std::wstring& extraPath) {
  ProbeRun run;
  const std::wstring exe = folder.path() + L"scorer_loader_probe.exe";
  const std::wstring out = folder.path() + L"probe.txt";
  // Both paths are quoted because the temporary folder may contain blanks. CreateProcessW may
  // write into its command-line buffer, so `cmd` is mutable and passed by data().
  std::wstring cmd = L"\"" + exe + L"\" \"" + out + L"\"";

  // PATH is changed in this process because the child inherits this environment (null environment
  // block). It is put back right after CreateProcessW, so later tests and cases see the old value.
  // 32767 is the largest size an environment variable can have.
  wchar_t oldPath[32767];
  const DWORD oldLen = GetEnvironmentVariableW(L"PATH", oldPath, 32767);
  if (!extraPath.empty())
    SetEnvironmentVariableW(L"PATH", (extraPath + L";" + std::wstring(oldPath, oldLen)).c_str());
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  const BOOL started = CreateProcessW(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                      currentFolder.c_str(), &si, &pi);
  SetEnvironmentVariableW(L"PATH", std::wstring(oldPath, oldLen).c_str());
  if (!started) {
    ADD_FAILURE() << "probe did not start: " << GetLastError();
    return run;
  }
  const ts::OwnedProcessInfo probe(pi);
  // A probe still running after 60 seconds is terminated with code 99, so the exit-code checks
  // fail instead of the run hanging.
  if (WaitForSingleObject(pi.hProcess, 60000) != WAIT_OBJECT_0) {
    ADD_FAILURE() << "probe did not end";
    TerminateProcess(pi.hProcess, 99);
  }
  GetExitCodeProcess(pi.hProcess, &run.exitCode);

  std::string text;
  // The whole output file is read in 4096-byte chunks. If the probe never wrote the file, the text
  // stays empty, which gives no notices and no scores.
  if (FILE* f = _wfopen(out.c_str(), L"rb")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
  }
  std::istringstream in(text);
  std::string line;
  // rfind(prefix, 0) == 0 is a starts-with test, and 8 and 7 are the lengths of "notice: " and
  // "score: ". Scores come back as hexadecimal, so "450000" reads as 0x450000.
  while (std::getline(in, line)) {
    if (line.rfind("notice: ", 0) == 0) run.notices.push_back(line.substr(8));
    if (line.rfind("score: ", 0) == 0) run.scores.push_back(static_cast<int32_t>(std::stoul(line.substr(7), nullptr, 16)));
  }
  return run;
}

// The scores are listed in kProbeHands order, which is the order the probe writes them, so
// comparing the vectors also checks their order.
std::vector<int32_t> ExpectedScores() {
  std::vector<int32_t> out;
  for (const auto& p : ts::scorer_test::kProbeHands) out.push_back(p.score);
  return out;
}

// The current folder is a separate empty folder and PATH is left as it is, so the only library the
// probe can use is the copy beside it.
TEST(ScorerLoader, ProgramScoresThroughTheDllBesideIt) {
  TempFolder app(L"app");
  app.Copy(L"scorer_loader_probe.exe", L"scorer_loader_probe.exe");
  app.Copy(L"Corvlib.dll", L"Corvlib.dll");
  TempFolder elsewhere(L"cwd");
  const ProbeRun run = RunProbe(app, elsewhere.path(), L"");
  EXPECT_EQ(run.exitCode, 0u);
  EXPECT_TRUE(run.notices.empty());
  EXPECT_EQ(run.scores, ExpectedScores());
}

// Each case expects exit code 1, exactly one notice equal to the loader's text and naming what is
// missing, and no score line, because the loader ends the process before the first score is
// written.
TEST(ScorerLoader, MissingDllOrEntryIsNamedAndEndsTheProgram) {
  struct Case {
    const wchar_t* library;  // copied beside the program as Corvlib.dll; null for none
    const char* text;
    const char* named;
  };
  const Case cases[] = {
      {nullptr, ts::kScorerLibraryMissingText, "Corvlib.dll"},
      {L"corvlib_fake_no_entry.dll", ts::kScorerEntryMissingText, "ScoreC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    TempFolder app(L"app");
    app.Copy(L"scorer_loader_probe.exe", L"scorer_loader_probe.exe");
    if (c.library) app.Copy(c.library, L"Corvlib.dll");
    const ProbeRun run = RunProbe(app, app.path(), L"");
    EXPECT_EQ(run.exitCode, 1u);
    ASSERT_EQ(run.notices.size(), 1u);
    EXPECT_EQ(run.notices[0], c.text);
    EXPECT_NE(run.notices[0].find(c.named), std::string::npos);
    EXPECT_TRUE(run.scores.empty());
  }
}

// The planted library sits in a folder that is both the probe's current folder and the first entry
// of PATH, the two search places the loader must skip.
TEST(ScorerLoader, PlantedDllOnTheSearchPathIsNotTaken) {
  TempFolder plant(L"plant");
  plant.Copy(L"corvlib_fake_planted.dll", L"Corvlib.dll");
  {
    // Without a library beside the program: missing, not the planted one.
    TempFolder app(L"app");
    app.Copy(L"scorer_loader_probe.exe", L"scorer_loader_probe.exe");
    const ProbeRun run = RunProbe(app, plant.path(), plant.path());
    EXPECT_EQ(run.exitCode, 1u);
    ASSERT_EQ(run.notices.size(), 1u);
    EXPECT_EQ(run.notices[0], ts::kScorerLibraryMissingText);
    EXPECT_TRUE(run.scores.empty());
  }
  {
    // With one beside the program: that one.
    TempFolder app(L"app");
    app.Copy(L"scorer_loader_probe.exe", L"scorer_loader_probe.exe");
    app.Copy(L"Corvlib.dll", L"Corvlib.dll");
    const ProbeRun run = RunProbe(app, plant.path(), plant.path());
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_EQ(run.scores, ExpectedScores());
  }
}

// This test program sits beside the built Corvlib.dll, so the loader finds it.
TEST(ScorerLoader, InProcessCallsGoThroughTheDll) {
  for (const auto& p : ts::scorer_test::kProbeHands) {
    const int32_t* h = p.args;
    // h[7] is the bonus flag, the eighth element of each probe's arguments.
    EXPECT_EQ(ts::CallScoreC(h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7]), p.score);
    // corvlib.h's ScoreC, as code linked with the loader sees it.
    EXPECT_EQ(ScoreC(h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7]), p.score);
  }
  // A lookup by full path succeeds only if the library beside this program is the module loaded in
  // this process.
  EXPECT_NE(GetModuleHandleW((OwnFolder() + L"Corvlib.dll").c_str()), nullptr);
}

TEST(CorvlibDll, OneExportNamedScoreC) {
  // DONT_RESOLVE_DLL_REFERENCES maps the image without running its entry point or loading its
  // imports, which is enough for reading headers.
  const ts::UniqueModule lib(
      LoadLibraryExW((OwnFolder() + L"Corvlib.dll").c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES));
  ASSERT_TRUE(lib);
  auto base = reinterpret_cast<const BYTE*>(lib.Get());
  auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  // The export directory is reached through the mapped headers: the DOS header's e_lfanew gives
  // the NT headers, and every address taken from them is relative to the base.
  auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  ASSERT_NE(dir.VirtualAddress, 0u);
  auto exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
  EXPECT_EQ(exports->NumberOfFunctions, 1u);
  ASSERT_EQ(exports->NumberOfNames, 1u);
  auto names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
  EXPECT_STREQ(reinterpret_cast<const char*>(base + names[0]), "ScoreC");
}

TEST(CorvlibDll, VersionResource) {
  const std::wstring file = OwnFolder() + L"Corvlib.dll";
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
  ASSERT_GT(size, 0u);
  std::vector<BYTE> data(size);
  ASSERT_TRUE(GetFileVersionInfoW(file.c_str(), 0, size, data.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT len = 0;
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &len));
  // In the fixed info, each MS word holds major and minor as the high and low halves, and each LS
  // word holds build and revision.
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00000006u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x00000006u);
  const std::pair<const wchar_t*, const wchar_t*> strings[] = {
      {L"FileDescription", L"Corvlib"},     {L"InternalName", L"Corvlib"},
      {L"OriginalFilename", L"Corvlib.dll"}, {L"CompanyName", L"Corvane"},
      {L"ProductName", L"Corvane Library"},
  };
  for (const auto& [key, want] : strings) {
    wchar_t* value = nullptr;
    // 040904B0 is the string block for US English, language 0x0409, in code page 1200.
    const std::wstring q = std::wstring(L"\\StringFileInfo\\040904B0\\") + key;
    ASSERT_TRUE(VerQueryValueW(data.data(), q.c_str(), reinterpret_cast<void**>(&value), &len)) << "missing key";
    EXPECT_EQ(std::wstring(value), std::wstring(want));
  }
}

}  // namespace
