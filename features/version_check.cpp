#include "features/version_check.h"

#include "services/language.h"

namespace ts {

std::string FormatVersionString(std::string_view version) {
  if (version.size() != 6) return "";
  std::string joined;
  joined.append(version.substr(0, 2)).append(".");
  joined.append(version.substr(2, 2)).append(".");
  joined.append(version.substr(4, 2));
  if (joined.front() == '0') joined.erase(0, 1);
  // One left-to-right pass that turns every ".0" into ".": "1.00.05" -> "1.0.5".
  std::string out;
  for (size_t i = 0; i < joined.size();) {
    if (joined.compare(i, 2, ".0") == 0) {
      out += '.';
      i += 2;
    } else {
      out += joined[i++];
    }
  }
  return out;
}

static std::string LastTwoDigits(uint16_t value) {
  std::string s = std::to_string(value);
  while (s.size() < 2) s.insert(0, "0");
  return s.substr(s.size() - 2);
}

std::string VersionTextFromParts(uint16_t major, uint16_t minor, uint16_t revision) {
  return LastTwoDigits(major) + LastTwoDigits(minor) + LastTwoDigits(revision);
}

bool StartsWithSixDigits(std::string_view text) {
  if (text.size() < 6) return false;
  for (size_t i = 0; i < 6; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

std::string ComposeUpdateOffer(const LanguageTable& texts, const UpdateCheckParams& p,
                               std::string_view newestVersion) {
  const std::string crlf = "\r\n";
  std::string s;
  s += p.ProductName + " " + FormatVersionString(newestVersion) + " " +
       LangText(texts, kLangIsNowAvailable) + crlf;
  s += crlf;
  s += "(" + LangText(texts, kLangThisIsVersion) + " " + FormatVersionString(p.RunningVersion) + ")" +
       crlf;
  s += crlf;
  s += LangText(texts, kLangVisitDownloadArea) + crlf;
  s += crlf;
  s += "(" + LangText(texts, kLangPopupBlockerNote) + crlf;
  s += LangText(texts, kLangManuallyGoTo) + " " + p.DownloadUrl + ")";
  return s;
}

UpdateCheckOutcome RunUpdateCheck(const LanguageTable& texts, const UpdateCheckParams& p,
                                  UpdateCheckPorts& ports) {
  if (ports.GetSetting("Settings", "CheckVer", "") == "N") return UpdateCheckOutcome::SwitchedOff;
  // The watcher passes the main program's file version, which may be missing
  // or odd; comparing anything but six digits would offer nonsense.
  if (p.RunningVersion.size() != 6 || !StartsWithSixDigits(p.RunningVersion))
    return UpdateCheckOutcome::NoRunningVersion;

  const std::string reply = ports.FetchUrl(p.VersionFileUrl);
  if (reply.rfind("ERR", 0) == 0) return UpdateCheckOutcome::FetchFailed;
  // Only a reply that begins with six digits is a version: a short reply, an
  // error page or a status text served as the file must not offer an update.
  if (!StartsWithSixDigits(reply)) return UpdateCheckOutcome::NotAVersion;
  const std::string newest = reply.substr(0, 6);

  if (!(newest > p.RunningVersion)) {
    ports.SaveSetting("Other", "UpdProg", "0");
    return UpdateCheckOutcome::UpToDate;
  }

  // An update the user accepted earlier is still pending: hand over to the
  // update program again without asking. When it is missing or will not
  // start, ask again rather than stay silent for ever.
  if (ports.GetSetting("Other", "UpdProg", "0") == "1" && ports.UpdaterExists() &&
      ports.StartUpdater())
    return UpdateCheckOutcome::UpdaterRestarted;

  const std::string offer = ComposeUpdateOffer(texts, p, newest);
  if (ports.AskUser(offer, LangText(texts, kLangUpgradeAvailable)) != OfferAnswer::Yes) return UpdateCheckOutcome::Declined;

  const bool pageOpened = ports.OpenPage(p.DownloadUrl);
  ports.SaveSetting("Other", "Version", newest);
  // "Pending" only means something when the update program can carry it on.
  const bool updaterThere = ports.UpdaterExists();
  if (pageOpened && updaterThere) ports.SaveSetting("Other", "UpdProg", "1");
  if (updaterThere) ports.StartUpdater();
  return UpdateCheckOutcome::Accepted;
}

}  // namespace ts
