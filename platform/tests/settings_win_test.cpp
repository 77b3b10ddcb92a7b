// The settings store against the real registry, and seen from a second process.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/handles_win.h"
#include "platform/settings.h"

namespace ts {
namespace {

// kApp is the name passed to the store; kAppKey is where the tests expect its values under
// HKEY_CURRENT_USER, so the fixture and KeyExists work on that key directly.
constexpr char kApp[] = "TsSettingsTest";
const wchar_t kAppKey[] = L"Software\\VB and VBA Program Settings\\TsSettingsTest";

// Opens the key read-only and lets UniqueKey close it; any failure to open, not only a missing
// key, counts as absent.
bool KeyExists(const std::wstring& path) {
  UniqueKey h;
  return RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, h.Put()) == ERROR_SUCCESS;
}

class SettingsStore : public ::testing::Test {
 protected:
  // Deleting the whole tree before and after each case starts every case with no key and leaves
  // none behind; the result is ignored, so a missing tree is fine.
  void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, kAppKey); }
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kAppKey); }
};

TEST_F(SettingsStore, MissingReadGivesDefaultAndCreatesNothing) {
  EXPECT_EQ(GetSetting(kApp, "Settings", "LevelPre", "-6"), "-6");
  // Without a default, a missing value reads as the empty string.
  EXPECT_EQ(GetSetting(kApp, "Settings", "LevelPre"), "");
  // Reads alone must not create the application key.
  EXPECT_FALSE(KeyExists(kAppKey));
  SaveSetting(kApp, "Settings", "Other", "x");
  EXPECT_EQ(GetSetting(kApp, "Settings", "LevelPre", "-6"), "-6");  // section there, key not
  // Writing the value Other into section Settings must not create a section key named Other.
  EXPECT_FALSE(KeyExists(std::wstring(kAppKey) + L"\\Other"));
}

TEST_F(SettingsStore, WritesLandAsTextValuesWhereTheOldRuntimeKeptThem) {
  SaveSetting(kApp, "Other", "UpdProg", "1");
  SaveSetting(kApp, "Other", "Empty", "");
  SaveSetting(kApp, "Settings", "Name", "Caf\xE9 \x80");  // 1252 text survives the round trip
  wchar_t buf[64] = {};
  // RegGetValueW takes the buffer size in bytes, hence sizeof rather than the element count.
  DWORD size = sizeof(buf), type = 0;
  ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, (std::wstring(kAppKey) + L"\\Other").c_str(), L"UpdProg",
                         RRF_RT_ANY, &type, buf, &size),
            ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_STREQ(buf, L"1");
  // A value saved as empty text reads back empty, not as the default.
  EXPECT_EQ(GetSetting(kApp, "Other", "Empty", "default"), "");
  EXPECT_EQ(GetSetting(kApp, "Settings", "Name"), "Caf\xE9 \x80");
  SaveSetting(kApp, "Other", "UpdProg", "0");
  EXPECT_EQ(GetSetting(kApp, "Other", "UpdProg", "9"), "0");
  DeleteSetting(kApp, "Other", "UpdProg");
  EXPECT_EQ(GetSetting(kApp, "Other", "UpdProg", "9"), "9");
}

// Runs only as the second process started by the test below: reads what the
// first wrote and answers through the store.
TEST(SettingsChild, ReadAndAnswer) {
  // Skips unless the parent set TS_SETTINGS_CHILD, so a plain run of the suite does nothing here.
  if (!std::getenv("TS_SETTINGS_CHILD")) GTEST_SKIP() << "only as a child process";
  const std::string seen = GetSetting(kApp, "Other", "Version", "<none>");
  // Appending ! lets the parent tell the child's reply apart from anything it wrote itself.
  SaveSetting(kApp, "Other", "Reply", seen + "!");
}

TEST_F(SettingsStore, SecondProcessSeesWritesAtOnce) {
  SaveSetting(kApp, "Other", "Version", "010285");
  wchar_t exe[MAX_PATH];
  GetModuleFileNameW(nullptr, exe, MAX_PATH);
  std::wstring cmd = L"\"" + std::wstring(exe) + L"\" --gtest_filter=SettingsChild.ReadAndAnswer";
  // The child inherits this process's environment when it is created, so the variable is set just
  // before CreateProcessW and cleared right after, keeping later children from seeing it.
  SetEnvironmentVariableW(L"TS_SETTINGS_CHILD", L"1");
  STARTUPINFOW si{};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi{};
  // CreateProcessW may write into its command line, so it gets a writable, terminated copy.
  std::vector<wchar_t> line(cmd.begin(), cmd.end());
  line.push_back(L'\0');
  ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
  SetEnvironmentVariableW(L"TS_SETTINGS_CHILD", nullptr);
  // child closes the process and thread handles at scope end, also when a failing ASSERT below
  // returns early.
  const OwnedProcessInfo child(pi);
  ASSERT_EQ(WaitForSingleObject(pi.hProcess, 60000), WAIT_OBJECT_0);
  DWORD code = 1;
  GetExitCodeProcess(pi.hProcess, &code);
  // gtest exits with 0 only when the child's run had no failed test.
  EXPECT_EQ(code, 0u);
  // The reply shows the child both saw the value written here and wrote back through the same
  // registry keys.
  EXPECT_EQ(GetSetting(kApp, "Other", "Reply"), "010285!");
}

}  // namespace
}  // namespace ts
