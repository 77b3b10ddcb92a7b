/*
 * Wraps the Windows ANSI registry calls and the wide ini call. RegReadValue and RegWriteValue work
 * on a key that is already open. RegQueryKeyValue and RegReadAnyValue open a key for reading, read
 * one value and close the key again. Values are decoded through DecodeRegData or TrimAtNull from
 * the portable registry code.
 */
#include "services/registry_win.h"

#include <vector>

#include "platform/text1252_win.h"

namespace ts {

int32_t RegWriteValue(HKEY key, const std::string& valueName, int32_t value) {
  // The value goes through uint32_t so that the shifts split a negative number into its
  // two's-complement bytes, for example -1 into FF FF FF FF.
  const uint32_t v = static_cast<uint32_t>(value);
  const BYTE bytes[4] = {static_cast<BYTE>(v), static_cast<BYTE>(v >> 8),
                         static_cast<BYTE>(v >> 16), static_cast<BYTE>(v >> 24)};
  return RegSetValueExA(key, valueName.c_str(), 0, REG_DWORD, bytes, 4);
}

int32_t RegReadValue(HKEY key, const std::string& valueName, RegValue& value) {
  DWORD type = 0, size = 0;
  // This first query passes no buffer and only fetches the type and the byte size; the size then
  // sets the buffer of the second query.
  LONG rc = RegQueryValueExA(key, valueName.c_str(), nullptr, &type, nullptr, &size);
  if (rc != ERROR_SUCCESS) return rc;
  if (type == REG_SZ) {
    std::vector<char> buf(size, '\0');
    DWORD got = size;
    rc = RegQueryValueExA(key, valueName.c_str(), nullptr, nullptr,
                          reinterpret_cast<BYTE*>(buf.data()), &got);
    value = rc == ERROR_SUCCESS ? RegValue(std::string(buf.data(), size)) : RegValue();
    return rc;
  }
  if (type == REG_DWORD) {
    BYTE bytes[4] = {0, 0, 0, 0};
    DWORD got = 4;
    rc = RegQueryValueExA(key, valueName.c_str(), nullptr, nullptr, bytes, &got);
    // got holds the bytes actually read, so a value shorter than four bytes decodes from those
    // alone. DecodeRegData gives a value for every kRegDword, so the dereference has something to
    // read.
    if (rc == ERROR_SUCCESS) value = *DecodeRegData(kRegDword, bytes, got);
    return rc;
  }
  return -1;
}

RegValue RegQueryKeyValue(HKEY root, const std::string& subKey, const std::string& valueName) {
  HKEY h = nullptr;
  // Other programs' keys are only ever read here: ask for no more than that.
  if (RegOpenKeyExA(root, subKey.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return RegValue();
  RegValue value;
  RegReadValue(h, valueName, value);
  RegCloseKey(h);
  // The REG_SZ read keeps its terminating NUL, so the cut here removes it and anything after it; a
  // number or an empty value passes unchanged.
  return TrimAtNull(value);
}

std::string ReadIniString(const std::string& section, const std::string& key,
                          const std::wstring& fileName) {
  // 255 wide characters leave room for 254 characters plus the terminator; a longer value comes
  // back cut short.
  std::vector<wchar_t> buf(255, L'\0');
  DWORD n = GetPrivateProfileStringW(Widen1252(section).c_str(), Widen1252(key).c_str(), L"",
                                     buf.data(), static_cast<DWORD>(buf.size()), fileName.c_str());
  // 0 covers a missing file, section or key, and also an empty value, since the call's default is
  // "".
  if (n == 0) return {};
  return Narrow1252(buf.data());
}

RegValue RegReadAnyValue(HKEY root, const std::string& subKey, const std::string& valueName,
                         const std::optional<RegValue>& defaultValue) {
  RegValue result = defaultValue.value_or(RegValue());
  HKEY h = nullptr;
  if (RegOpenKeyExA(root, subKey.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return result;
  std::vector<uint8_t> buf(1024, 0);
  DWORD type = 0;
  DWORD size = static_cast<DWORD>(buf.size());
  LONG rc = RegQueryValueExA(h, valueName.c_str(), nullptr, &type, buf.data(), &size);
  // The first read goes into 1024 bytes. When the value is larger, the registry reports the needed
  // size in size, and the buffer is grown once to that size.
  if (rc == ERROR_MORE_DATA) {
    buf.assign(size, 0);
    rc = RegQueryValueExA(h, valueName.c_str(), nullptr, &type, buf.data(), &size);
  }
  // rc stays ERROR_FILE_NOT_FOUND, so nothing is decoded and the call throws 1001 below instead of
  // returning the default.
  if (rc == ERROR_FILE_NOT_FOUND) type = REG_NONE;  // a missing value reads as type 0
  else if (rc != ERROR_SUCCESS) {
    // The value grew again or could not be read: nothing trustworthy in the buffer.
    RegCloseKey(h);
    return result;
  }
  std::optional<RegValue> decoded =
      rc == ERROR_SUCCESS ? DecodeRegData(type, buf.data(), size) : std::nullopt;
  RegCloseKey(h);
  // Reached for a missing value or for a type that DecodeRegData rejects, such as REG_QWORD; the
  // key is already closed at this point.
  if (!decoded) throw RegistryError(kUnsupportedValueTypeError, "Unsupported value type");
  return *decoded;
}

}  // namespace ts
