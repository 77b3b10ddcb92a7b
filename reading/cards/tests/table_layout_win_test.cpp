// The layout data file read by its wide path: beside the program, and from a
// folder whose name has no code page 1252 form.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/handles_win.h"
#include "platform/text1252_win.h"
#include "reading/cards/table_layout_win.h"

namespace ts {
namespace {

// A fresh folder under the temporary folder, named in Greek; removed with
// what the test put in it.
struct GreekFolder {
  std::wstring path;
  GreekFolder() {
    wchar_t temp[MAX_PATH];
    const DWORD n = GetTempPathW(MAX_PATH, temp);
    path = std::wstring(temp, n) + L"\x0394\x03B9\x03AC\x03C4\x03B1\x03BE\x03B7" +
           std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(path.c_str(), nullptr);
  }
  ~GreekFolder() {
    for (const wchar_t* name : {L"\\TableLayouts.txt", L"\\bad.txt"}) DeleteFileW((path + name).c_str());
    RemoveDirectoryW(path.c_str());
  }
};

bool WriteWide(const std::wstring& path, const std::string& content) {
  UniqueFileHandle h(
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD put = 0;
  return h && WriteFile(h.Get(), content.data(), static_cast<DWORD>(content.size()), &put, nullptr) &&
         put == content.size();
}

TEST(TableLayoutFileWin, ReadByItsWidePath) {
  // Beside the program (the tests run from the programs' folder).
  const std::wstring beside = TableLayoutFilePath();
  EXPECT_EQ(beside.substr(beside.rfind(L'\\') + 1), L"TableLayouts.txt");
  TableLayoutSet shipped;
  std::string error;
  ASSERT_TRUE(LoadTableLayoutFile(beside, shipped, error)) << error;
  EXPECT_FALSE(shipped.Texts.empty());

  GreekFolder folder;
  const std::wstring copy = folder.path + L"\\TableLayouts.txt";
  ASSERT_TRUE(CopyFileW(beside.c_str(), copy.c_str(), FALSE));
  TableLayoutSet read;
  ASSERT_TRUE(LoadTableLayoutFile(copy, read, error)) << error;
  EXPECT_EQ(read.Texts, shipped.Texts);

  // A bad line: the error names the file and the line, and nothing is loaded.
  const std::wstring bad = folder.path + L"\\bad.txt";
  ASSERT_TRUE(WriteWide(bad, "# layouts\n4 7 1 " + std::string(360, '1') + "\n"));
  EXPECT_FALSE(LoadTableLayoutFile(bad, read, error));
  EXPECT_TRUE(read.Texts.empty());
  EXPECT_EQ(error.rfind(Narrow1252(bad) + ", line 2: ", 0), 0u) << error;

  // No file: an error naming it.
  EXPECT_FALSE(LoadTableLayoutFile(folder.path + L"\\none.txt", read, error));
  EXPECT_EQ(error, Narrow1252(folder.path + L"\\none.txt") + ": cannot be read");
}

}  // namespace
}  // namespace ts
