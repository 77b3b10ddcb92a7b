#pragma once
// The shortcut and folder helpers that ask the shell and the file system.
// COM must be initialised on the calling thread for CreateShortcut.
#include <cstdint>
#include <string>

#include "options/shortcuts.h"

namespace ts::options {

// The shell folders this module knows, by the index the callers pass.
enum SpecialFolderIndex : int32_t {
  kFolderDesktop = 0,
  kFolderPrograms = 1,
  kFolderStartMenu = 2,
  kFolderStartUp = 3,
};

// The path of a shell special folder of the current user, without a trailing
// backslash: 0 the desktop, 1 the start menu's programs, 2 the start menu,
// 3 the Startup folder. "" for any other index and whenever the shell reports
// a failure (for one, a folder that does not exist). Wide: the user's profile
// may lie in a folder whose name has no code page 1252 form.
std::wstring GetSpecialFolder(int32_t index);

// True when `path` names an existing folder.
bool FolderExists(const std::wstring& path);
bool FolderExists(const std::string& path);

// True when a listing of `path` that shows normal files only yields a name:
// an existing file that is neither a folder nor hidden nor a system file (or
// such a file matching a pattern with * or ?; a path ending in "\" lists that
// folder). False when it yields none; any error counts as false.
bool FileExists(const std::wstring& path);
bool FileExists(const std::string& path);

// Creates and saves a shell link `name` & ".lnk" in special folder `index`
// (and in `subfolder` of it when one is given, created when missing), with
// the window style (show command), the hot key (ParseHotKey), the target, the
// icon (index 0 in the file `iconLocation`), the description `name` and the
// working folder given. Nothing is created when the special folder is
// unknown. True when the link was saved.
bool CreateShortcut(int32_t index, const std::string& name, const std::wstring& targetPath,
                    const std::string& hotKey, const std::wstring& iconLocation,
                    const std::wstring& workingFolder, const std::string& subfolder,
                    int16_t windowStyle);

}  // namespace ts::options
