#pragma once
// What the options utility's Windows tests share: private folders with a
// stand-in watcher, the prefix's Startup folder and the shortcut in it, shell
// links read back, and settings kept as they were.
#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ts::options::test {

inline constexpr char kLinkFile[] = "Tablesage Auto Attacher.lnk";

// A fresh empty folder of the test (under the prefix's temporary folder),
// with its trailing backslash; removed with everything in it on destruction.
class TestFolder {
 public:
  explicit TestFolder(const std::string& name);
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Writes a file (empty contents by default) with the given attributes.
bool WriteFileAt(const std::string& path, const std::string& contents = "",
                 DWORD attributes = FILE_ATTRIBUTE_NORMAL);
// The file a watcher stands in by: any file named TS_Watcher.exe will do
// until the real one is there.
bool PlaceWatcher(const std::string& folder);
// Removes a file or a folder with everything in it; true when nothing is left.
bool RemovePath(const std::string& path);
bool PathExists(const std::string& path);

// The prefix's Startup folder (created when missing) with its trailing "\".
std::string StartupFolderPath();
// The current drive's root, "X:\".
std::string CurrentDriveRoot();

// The Startup folder's shortcut (file or folder of that name) removed when
// the case starts and again when it ends, whatever happened: a later wineboot
// runs what the prefix's Startup folder holds.
class StartupLinkGuard {
 public:
  StartupLinkGuard();
  ~StartupLinkGuard();
  StartupLinkGuard(const StartupLinkGuard&) = delete;
  StartupLinkGuard& operator=(const StartupLinkGuard&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// The Startup folder renamed away for the life of the object and put back
// after, so that the shell does not know it.
class StartupFolderAway {
 public:
  StartupFolderAway();
  ~StartupFolderAway();
  StartupFolderAway(const StartupFolderAway&) = delete;
  StartupFolderAway& operator=(const StartupFolderAway&) = delete;
  bool Ok() const { return ok_; }
  const std::string& Folder() const { return folder_; }  // without trailing "\"

 private:
  std::string folder_, away_;
  bool ok_ = false;
};

// The properties of a shell link as IShellLinkW reads them back.
struct LinkProperties {
  std::string target;
  std::string workingFolder;
  std::string iconFile;
  int iconIndex = -1;
  std::string description;
  int showCommand = -1;
  WORD hotKey = 0xFFFF;
  std::string arguments;
};
std::optional<LinkProperties> ReadLink(const std::string& path);
// Saves a link of our own making (to stand for one the user already has).
bool WriteLink(const std::string& path, const std::string& target, const std::string& description);
// Last write time of a file; 0 when it is missing.
ULONGLONG WriteTime(const std::string& path);

// Settings values put back as they were (or removed again) on destruction.
class SettingsKept {
 public:
  SettingsKept(std::string app, std::vector<std::pair<std::string, std::string>> sectionKeys);
  ~SettingsKept();
  SettingsKept(const SettingsKept&) = delete;
  SettingsKept& operator=(const SettingsKept&) = delete;

 private:
  struct Kept {
    std::string section, key, value;
    bool present;
  };
  std::string app_;
  std::vector<Kept> kept_;
};

// A setting's value, or "<none>" when it is absent.
std::string SettingOrNone(const std::string& app, const std::string& key);

// Handles what is queued for a while, so posted input and timers arrive.
void Pump(int ms);

}  // namespace ts::options::test
