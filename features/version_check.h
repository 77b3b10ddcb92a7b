#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "services/language.h"

namespace ts {

// Version texts are six decimal digits, two each for the major, minor and
// revision number: 010285 is 1.2.85. Two of them compare as texts.

// The display form of a six-character version text ("010285" -> "1.2.85",
// "100000" -> "10.0.0"); "" for a text of any other length.
std::string FormatVersionString(std::string_view version);

// Six-digit version text of three version numbers; each number contributes
// its last two decimal digits, zero-padded (1, 2, 123 -> "010223").
std::string VersionTextFromParts(uint16_t major, uint16_t minor, uint16_t revision);

// True when the first six characters of the text are all decimal digits.
bool StartsWithSixDigits(std::string_view text);

enum class OfferAnswer { Yes, No, Cancel };

// What the version check needs of the outside world. The main program and
// the watcher wire it to the settings store, the URL fetch, the message box,
// the shell and the update program; the tests use a recording fake.
class UpdateCheckPorts {
 public:
  virtual ~UpdateCheckPorts() = default;
  // The per-user settings store of the application.
  virtual std::string GetSetting(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) = 0;
  virtual void SaveSetting(std::string_view section, std::string_view key,
                           std::string_view value) = 0;
  // Text behind the address, or an error text that begins with "ERR".
  virtual std::string FetchUrl(std::string_view url) = 0;
  // The Yes/No/Cancel message box with the information icon.
  virtual OfferAnswer AskUser(std::string_view text, std::string_view title) = 0;
  // Opens a page in the web browser; true when the shell reports success.
  virtual bool OpenPage(std::string_view url) = 0;
  // The update program "tsk.exe" in the program folder.
  virtual bool UpdaterExists() = 0;
  // Starts it; true when it was started.
  virtual bool StartUpdater() = 0;
};

struct UpdateCheckParams {
  std::string ProductName;     // the name the offer begins with
  std::string RunningVersion;  // six digits of the version in use
  std::string VersionFileUrl;
  std::string DownloadUrl;
};

// How a check ended; the callers go on in every case.
enum class UpdateCheckOutcome {
  SwitchedOff,       // "CheckVer" is "N": nothing fetched
  NoRunningVersion,  // the running version is not six digits: nothing fetched
  FetchFailed,       // the fetch answered an error text
  NotAVersion,       // the reply does not begin with six digits
  UpToDate,          // "UpdProg" set to "0"
  UpdaterRestarted,  // an accepted update is pending and tsk.exe was started again
  Declined,          // offered; No or Cancel
  Accepted,          // offered; Yes
};

// The offer's text, lines separated by CR LF, from the program's
// user-interface text table (as LoadLanguage filled it).
std::string ComposeUpdateOffer(const LanguageTable& texts, const UpdateCheckParams& params,
                               std::string_view newestVersion);

// The version check and update offer. Settings: "Settings"/"CheckVer" (read),
// "Other"/"UpdProg" and "Other"/"Version".
// The offer and its title come from texts.
UpdateCheckOutcome RunUpdateCheck(const LanguageTable& texts, const UpdateCheckParams& params,
                                  UpdateCheckPorts& ports);

}  // namespace ts
