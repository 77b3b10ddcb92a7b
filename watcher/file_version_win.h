#pragma once
// The file version of an executable as the watcher reads the main program's.
#include <string>

namespace ts {

// The four parts of the file's fixed version record, "1.2.0.85" (parts of
// 32768 and more as negative numbers); "" when the file has no version
// resource or it cannot be read.
std::string GetFileVersionText(const std::wstring& path);

// The six-character key of that text ("010285"); "" without a version.
std::string GetFileVersionKey(const std::wstring& path);

}  // namespace ts
