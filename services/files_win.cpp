#include "services/files_win.h"

#include <windows.h>

#include <optional>
#include <vector>

#include "platform/app_win.h"
#include "platform/handles_win.h"
#include "platform/text1252_win.h"
#include "services/files.h"

namespace ts {
namespace {

// Keeps the system's "insert a disk" prompts off for drives that are not
// ready, through the thread's own error mode: the process's would be a
// request to the system each way.
class QuietErrors {
 public:
  QuietErrors() : set_(SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &old_) != 0) {}
  ~QuietErrors() {
    if (set_) SetThreadErrorMode(old_, nullptr);
  }
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;

 private:
  DWORD old_ = 0;
  bool set_;
};

// The first name a listing of `pattern` yields.
std::optional<std::wstring> FirstListedName(const std::wstring& pattern) {
  const QuietErrors quiet;
  WIN32_FIND_DATAW fd;
  UniqueFindHandle h(FindFirstFileW(pattern.c_str(), &fd));
  if (!h) return std::nullopt;
  h.Reset();
  std::wstring name = fd.cFileName;
  if (name.empty()) return std::nullopt;
  return name;
}

}  // namespace

bool FileExists(const std::wstring& path) {
  if (path.empty() || path == L"\\") return false;
  // A name without a pattern: one attribute query answers as its listing would.
  if (path.back() != L'\\' && path.find_first_of(L"*?") == std::wstring::npos) return PathExists(path);
  // A listing of "folder\" lists the folder's entries: it exists when it
  // yields any (an empty folder still has ".").
  const std::wstring pattern = path.back() == L'\\' ? path + L"*" : path;
  return FirstListedName(pattern).has_value();
}

bool FileExists(const std::string& path) { return FileExists(Widen1252(path)); }

bool PathExists(const std::wstring& path) {
  if (path.empty()) return false;
  const QuietErrors quiet;
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string ReadAffiliateId() {
  std::wstring folder = ProgramFolder();
  if (folder.empty() || folder.back() != L'\\') folder += L'\\';
  const std::wstring file = folder + L"affil.txt";
  if (!FileExists(file)) return {};
  UniqueFileHandle h(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!h) return {};
  // The first line is all we want; a few kilobytes hold it.
  std::vector<char> buf(4096);
  DWORD got = 0;
  const BOOL ok = ReadFile(h.Get(), buf.data(), static_cast<DWORD>(buf.size()), &got, nullptr);
  h.Reset();
  if (!ok) return {};
  const std::string_view text(buf.data(), got);
  // A first line that does not even end within the buffer is no id.
  if (got == buf.size() && text.find_first_of("\r\n") == std::string_view::npos) return {};
  return ParseAffiliateId(text);
}

std::string ExpandShortPath(const std::string& path) {
  // The path comes, and the long form goes, as a code page 1252 text (the
  // reading layer matches it against client names).
  return ExpandShortPathWith(path, [](const std::string& prefix) -> std::optional<std::string> {
    const auto name = FirstListedName(Widen1252(prefix));
    if (!name) return std::nullopt;
    return Narrow1252(*name);
  });
}

}  // namespace ts
