// The registry and ini readers against the real registry and real files.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/text1252_win.h"
#include "platform/handles_win.h"
#include "services/registry_win.h"

namespace ts {
namespace {

using namespace std::string_literals;

// Each test gets its own empty key under HKEY_CURRENT_USER: SetUp deletes any leftover tree and
// then creates the key, and TearDown closes the handle before removing the tree again.
class Registry : public ::testing::Test {
 protected:
  void SetUp() override {
    // The result is ignored, so a key that does not exist yet is not a failure here.
    RegDeleteTreeA(HKEY_CURRENT_USER, sub_.c_str());
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, sub_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, owned_.Put(),
                              nullptr),
              ERROR_SUCCESS);
    // key_ borrows the handle that owned_ holds, so it is valid only until owned_ is reset.
    key_ = owned_.Get();
  }
  void TearDown() override {
    // The handle is released first and key_ is cleared with it, so no test code is left holding a
    // handle to the deleted key.
    owned_.Reset();
    key_ = nullptr;
    RegDeleteTreeA(HKEY_CURRENT_USER, sub_.c_str());
  }
  // Writes the bytes exactly as given, sized by bytes.size(), so a REG_SZ value needs its own
  // terminating NUL: "abc\0"s is stored as 4 bytes.
  void Put(const char* name, DWORD type, const std::string& bytes) {
    ASSERT_EQ(RegSetValueExA(key_, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                             static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
  }
  UniqueKey owned_;
  HKEY key_ = nullptr;  // owned_'s
  // One key per test process: the cases run side by side in one prefix.
  const std::string sub_ = "Software\\TsRegistryTest" + std::to_string(GetCurrentProcessId());
};

// An int written through RegWriteValue must come back as a REG_DWORD of exactly 4 bytes.
TEST_F(Registry, WriteValueStoresFourByteNumber) {
  EXPECT_EQ(RegWriteValue(key_, "BrindlepotAdd", 3), 0);
  DWORD type = 0, v = 0, size = sizeof(v);
  ASSERT_EQ(RegQueryValueExA(key_, "BrindlepotAdd", nullptr, &type, reinterpret_cast<BYTE*>(&v), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(v, 3u);
}

// RegReadValue returns 0 for strings and numbers and -1 for other types such as REG_BINARY. It
// passes a missing value's registry code through, and on either failure it leaves v as it was.
TEST_F(Registry, ReadValueByType) {
  Put("sz", REG_SZ, "abc\0"s);
  Put("num", REG_DWORD, "\x05\x00\x00\x00"s);
  Put("bin", REG_BINARY, "\x01\x02"s);
  RegValue v = RegValue("unchanged");
  EXPECT_EQ(RegReadValue(key_, "sz", v), 0);
  EXPECT_EQ(v, RegValue("abc\0"s));  // all `size` characters: the callers trim
  EXPECT_EQ(RegReadValue(key_, "num", v), 0);
  EXPECT_EQ(v, RegValue(int32_t{5}));
  v = RegValue("kept");
  EXPECT_EQ(RegReadValue(key_, "bin", v), -1);
  EXPECT_EQ(v, RegValue("kept"));
  EXPECT_EQ(RegReadValue(key_, "missing", v), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(v, RegValue("kept"));
}

// Unlike RegReadValue, RegQueryKeyValue drops the terminating NUL. A missing value or key gives an
// empty RegValue whose text is "".
TEST_F(Registry, QueryKeyValue) {
  Put("REAL_USERNAME", REG_SZ, "player1\0"s);
  Put("count", REG_DWORD, "\x02\x00\x00\x00"s);
  EXPECT_EQ(RegQueryKeyValue(HKEY_CURRENT_USER, sub_.c_str(), "REAL_USERNAME"), RegValue("player1"));
  EXPECT_EQ(RegQueryKeyValue(HKEY_CURRENT_USER, sub_.c_str(), "count"), RegValue(int32_t{2}));
  EXPECT_TRUE(RegQueryKeyValue(HKEY_CURRENT_USER, sub_.c_str(), "missing").IsEmpty());
  RegValue none = RegQueryKeyValue(HKEY_CURRENT_USER, "Software\\TsNoSuchKey", "x");
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_EQ(none.AsText(), "");
}

// Trailing NULs are dropped, and a string stored without one still reads whole. REG_EXPAND_SZ
// stays unexpanded. A multi-string keeps its inner NUL but loses the closing pair. A DWORD is
// signed and little-endian: FE FF FF FF reads as -2, and the 2-byte 07 01 reads as 0x107.
TEST_F(Registry, ReadAnyValueByType) {
  // 3000 characters checks that a long string comes back whole.
  const std::string longText(3000, 'x');
  Put("sz", REG_SZ, "view\0"s);
  Put("sz_no_nul", REG_SZ, "abc"s);
  Put("expand", REG_EXPAND_SZ, "%TEMP%\0"s);
  Put("multi", REG_MULTI_SZ, "a\0b\0\0"s);
  Put("bin", REG_BINARY, "\x00\x07\xFF"s);
  Put("num", REG_DWORD, "\xFE\xFF\xFF\xFF"s);
  Put("short_num", REG_DWORD, "\x07\x01"s);
  Put("long", REG_SZ, longText + '\0');
  Put("empty", REG_SZ, ""s);
  EXPECT_EQ(RegReadAnyValue(HKEY_CURRENT_USER, sub_.c_str(), "sz"), RegValue("view"));
  EXPECT_EQ(RegReadAnyValue(HKEY_CURRENT_USER, sub_.c_str(), "sz_no_nul"), RegValue("abc"));
  EXPECT_EQ(RegReadAnyValue(HKEY_CURRENT_USER, sub_.c_str(), "expand"), RegValue("%TEMP%"));
  EXPECT_EQ(RegReadAnyValue(HKEY_CURRENT_USER, sub_.c_str(), "multi"), RegValue("a\0b"s));
  EXPECT_EQ(RegReadAnyValue(HKEY_CURRENT_USER, sub_.c_str(), "bin"), RegValue(std::vector<uint8_t>{0, 7, 255}));
  EXPECT_EQ(RegReadAnyValue(HKEY_CURRENT_USER, sub_.c_str(), "num"), RegValue(int32_t{-2}));
  EXPECT_EQ(RegReadAnyValue(HKEY_CURRENT_USER, sub_.c_str(), "short_num"), RegValue(int32_t{0x107}));
  EXPECT_EQ(RegReadAnyValue(HKEY_CURRENT_USER, sub_.c_str(), "long"), RegValue(longText));
  EXPECT_EQ(RegReadAnyValue(HKEY_CURRENT_USER, sub_.c_str(), "empty"), RegValue(""));
}

// A missing key yields the given default, or an empty value when none is given. A missing value in
// an existing key and a REG_QWORD both throw RegistryError 1001.
TEST_F(Registry, ReadAnyValueDefaultsAndFailures) {
  EXPECT_EQ(RegReadAnyValue(HKEY_CURRENT_USER, "Software\\TsNoSuchKey", "ViewStyle", RegValue(int32_t{4})),
            RegValue(int32_t{4}));
  EXPECT_TRUE(RegReadAnyValue(HKEY_CURRENT_USER, "Software\\TsNoSuchKey", "ViewStyle").IsEmpty());
  Put("qword", 11 /* REG_QWORD */, "\x01\x00\x00\x00\x00\x00\x00\x00"s);
  for (const char* name : {"ViewStyle", "qword"}) {
    try {
      RegReadAnyValue(HKEY_CURRENT_USER, sub_.c_str(), name, RegValue(int32_t{4}));
      // Reached only when the call returned instead of throwing.
      ADD_FAILURE() << name << " did not fail";
    } catch (const RegistryError& e) {
      EXPECT_EQ(e.Number(), 1001) << name;
      EXPECT_STREQ(e.what(), "Unsupported value type");
    }
  }
}

TEST(IniFile, ReadIniString) {
  char tmp[MAX_PATH];
  GetTempPathA(MAX_PATH, tmp);
  const std::string file = std::string(tmp) + "ts_ini_test.ini";
  const std::wstring wfile = Widen1252(file);
  {
    // Binary mode keeps the CRLF line ends as written, and the inner scope closes the file before
    // it is read.
    std::ofstream f(file, std::ios::binary);
    f << "[Debug]\r\nUseDebug=1\r\nPlayerCard1= 14 \r\nLong=" << std::string(300, 'v')
      << "\r\nEmpty=\r\n[Other]\r\nX=y\r\n";
  }
  EXPECT_EQ(ReadIniString("Debug", "UseDebug", wfile), "1");
  EXPECT_EQ(ReadIniString("Debug", "PlayerCard1", wfile), "14");  // the reader trims
  // 300 characters were written, but the reader returns at most 254.
  EXPECT_EQ(ReadIniString("Debug", "Long", wfile), std::string(254, 'v'));
  EXPECT_EQ(ReadIniString("Debug", "Empty", wfile), "");
  EXPECT_EQ(ReadIniString("Debug", "Missing", wfile), "");
  // An unknown section, a missing key and a missing file all read as "".
  EXPECT_EQ(ReadIniString("Nope", "UseDebug", wfile), "");
  EXPECT_EQ(ReadIniString("Debug", "UseDebug", Widen1252(std::string(tmp) + "ts_no_such.ini")), "");
  DeleteFileA(file.c_str());
}

}  // namespace
}  // namespace ts
