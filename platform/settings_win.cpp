// The settings store in the registry, where the old runtime kept it: one key
// per application and section, one REG_SZ value per setting.
#include <windows.h>

#include <vector>

#include "platform/handles_win.h"
#include "platform/settings.h"
#include "platform/text1252_win.h"

namespace ts {
namespace {

// The path is a fixed prefix, then app, then section, each passed through Widen1252, so app "A"
// and section "S" end in ...\A\S.
std::wstring SectionPath(std::string_view app, std::string_view section) {
  return L"Software\\VB and VBA Program Settings\\" + Widen1252(app) + L"\\" + Widen1252(section);
}

}  // namespace

// Returns defaultValue if the key won't open, the value is missing or not a string, or the read
// fails three times. A stored empty string returns empty.
std::string GetSetting(std::string_view app, std::string_view section, std::string_view key,
                       std::string_view defaultValue) {
  UniqueKey owned;
  // Query rights only: a read must never create the key.
  if (RegOpenKeyExW(HKEY_CURRENT_USER, SectionPath(app, section).c_str(), 0, KEY_QUERY_VALUE, owned.Put()) !=
      ERROR_SUCCESS) {
    return std::string(defaultValue);
  }
  const std::wstring name = Widen1252(key);
  const HKEY h = owned.Get();
  std::string result(defaultValue);
  DWORD type = 0, size = 0;
  if (RegQueryValueExW(h, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ)) {
    // The value may change between the two calls; retry with the new size.
    for (int attempt = 0; attempt < 3; ++attempt) {
      // One zero-filled wchar_t more than reported, so a value stored without a terminator still
      // ends in one: 10 bytes give 6 chars.
      std::vector<wchar_t> buf(size / sizeof(wchar_t) + 1, L'\0');
      DWORD got = static_cast<DWORD>(buf.size() * sizeof(wchar_t));
      LONG rc = RegQueryValueExW(h, name.c_str(), nullptr, &type,
                                 reinterpret_cast<BYTE*>(buf.data()), &got);
      // Here got holds the size now needed. After three such answers the default stays.
      if (rc == ERROR_MORE_DATA) {
        size = got;
        continue;
      }
      if (rc == ERROR_SUCCESS) {
        // Bytes become chars, then trailing nulls go: "ab" stored as 6 bytes is 3 chars, trimmed
        // to 2.
        size_t chars = got / sizeof(wchar_t);
        while (chars > 0 && buf[chars - 1] == L'\0') --chars;
        result = Narrow1252(std::wstring_view(buf.data(), chars));
      }
      break;
    }
  }
  return result;
}

// Creates the section key if needed. If that fails, nothing is saved and no error is reported.
void SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                 std::string_view value) {
  UniqueKey h;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, SectionPath(app, section).c_str(), 0, nullptr, 0,
                      KEY_SET_VALUE, nullptr, h.Put(), nullptr) != ERROR_SUCCESS) {
    return;
  }
  const std::wstring text = Widen1252(value);
  // The byte count includes the terminating null.
  RegSetValueExW(h.Get(), Widen1252(key).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

// Only the value goes; the section key stays. A missing key or value changes nothing.
void DeleteSetting(std::string_view app, std::string_view section, std::string_view key) {
  UniqueKey h;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, SectionPath(app, section).c_str(), 0, KEY_SET_VALUE, h.Put()) !=
      ERROR_SUCCESS) {
    return;
  }
  RegDeleteValueW(h.Get(), Widen1252(key).c_str());
}

}  // namespace ts
