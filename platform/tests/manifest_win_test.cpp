// The application manifest: a program that carries it runs aware of the
// system DPI, and every shipped program carries it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/handles_win.h"

namespace ts {
namespace {

// This test program carries the same manifest as the programs.
TEST(AppManifest, ARunningProgramSeesItselfDpiAware) { EXPECT_TRUE(IsProcessDPIAware()); }

// Resource 1 of type RT_MANIFEST of the program beside this one; "" when it
// has none.
std::string ManifestOf(const wchar_t* program) {
  const UniqueModule m(LoadLibraryExW(program, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
  if (!m) return "";
  std::string text;
  HRSRC r = FindResourceW(m.Get(), MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  HGLOBAL g = r ? LoadResource(m.Get(), r) : nullptr;
  const void* p = g ? LockResource(g) : nullptr;
  if (p) text.assign(static_cast<const char*>(p), SizeofResource(m.Get(), r));
  return text;
}

TEST(AppManifest, EveryProgramCarriesIt) {
  for (const wchar_t* program : {L"Tablesage.exe", L"TS_Watcher.exe", L"TS_Options.exe"}) {
    const std::string m = ManifestOf(program);
    SCOPED_TRACE(std::string(program, program + wcslen(program)));
    ASSERT_FALSE(m.empty()) << "no manifest";
    EXPECT_NE(m.find(">true</dpiAware>"), std::string::npos);
    // Windows 7, 8, 8.1 and 10.
    for (const char* os : {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
                           "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
      EXPECT_NE(m.find(os), std::string::npos) << os;
  }
}

}  // namespace
}  // namespace ts
