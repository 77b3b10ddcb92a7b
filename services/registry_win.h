#pragma once
// Registry and ini access of the programs. Only the user-interface thread calls these.
#include <windows.h>

#include <optional>
#include <string>

#include "services/registry.h"

namespace ts {

// Writes value as REG_DWORD (4 bytes, little-endian); the registry's result code.
int32_t RegWriteValue(HKEY key, const std::string& valueName, int32_t value);

// Reads a REG_SZ (all `size` characters of it, its terminating NUL included:
// callers cut it with TrimAtNull) or a REG_DWORD. 0 on success, the registry's
// error code when the value cannot be read (value left unchanged; an unreadable
// REG_SZ empties it), -1 for any other type (value unchanged).
int32_t RegReadValue(HKEY key, const std::string& valueName, RegValue& value);

// root\subKey\valueName opened for reading only, as a text cut at its first
// NUL, a number, or empty when it cannot be read.
RegValue RegQueryKeyValue(HKEY root, const std::string& subKey, const std::string& valueName);

// The value of key in [section] of an ini file, at most 254 characters; ""
// when the file, the section or the key is missing. The file's path is wide,
// as the file system names it.
std::string ReadIniString(const std::string& section, const std::string& key,
                          const std::wstring& fileName);

// The typed reader: text for REG_SZ, REG_EXPAND_SZ and REG_MULTI_SZ (the
// strings of a multi-string separated by NULs), a number for REG_DWORD, bytes
// for REG_BINARY. A key that cannot be opened, or a read that fails, gives the
// default (empty when none). Throws RegistryError 1001 "Unsupported value
// type" when the key opens but the value is missing or of another type.
RegValue RegReadAnyValue(HKEY root, const std::string& subKey, const std::string& valueName,
                         const std::optional<RegValue>& defaultValue = std::nullopt);

}  // namespace ts
