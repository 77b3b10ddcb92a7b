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

// The first name a listing of `pattern` yields, without the system's "insert
// a disk" prompts for drives that are not ready.
std::optional<std::string> FirstListedName(const std::string& pattern) {
  const UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  WIN32_FIND_DATAW fd;
  UniqueFindHandle h(FindFirstFileW(Widen1252(pattern).c_str(), &fd));
  SetErrorMode(oldMode);
  if (!h) return std::nullopt;
  h.Reset();
  std::string name = Narrow1252(fd.cFileName);
  if (name.empty()) return std::nullopt;
  return name;
}

}  // namespace

bool FileExists(const std::string& path) {
  if (path.empty() || path == "\\") return false;
  // A listing of "folder\" lists the folder's entries: it exists when it
  // yields any (an empty folder still has ".").
  const std::string pattern = path.back() == '\\' ? path + "*" : path;
  return FirstListedName(pattern).has_value();
}

std::string ReadAffiliateId() {
  std::string folder = ProgramFolder();
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  const std::string file = folder + "affil.txt";
  if (!FileExists(file)) return {};
  UniqueFileHandle h(CreateFileW(Widen1252(file).c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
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
  return ExpandShortPathWith(path, FirstListedName);
}

}  // namespace ts
