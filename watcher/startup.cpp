/*
 * Implements the start-up steps that need no window system: splitting the command line, filling
 * the module's web addresses and paths, deciding on the welcome window, building the tray menu's
 * first row, and keeping the list of attached tables. Each function reads only its arguments.
 * SetUpModule is the one that writes module fields that later start-up code reads.
 */
#include "watcher/startup.h"

#include "features/version_check.h"
#include "features/web_addresses.h"
#include "platform/text1252.h"
#include "services/command_word.h"

namespace ts {

// The scan skips the program name and returns the rest, so for "\"C:\\A B\\w.exe\" X" it jumps
// past the closing quote, stops at the blank and returns "X".
std::string ArgumentsAfterProgramName(std::string_view commandLine) {
  size_t i = 0;
  // With a quoted name, text glued to the closing quote still counts as part of the name, because
  // the blank scan below goes on from there. A missing closing quote leaves nothing to return.
  if (!commandLine.empty() && commandLine[0] == '"') {
    const size_t close = commandLine.find('"', 1);
    i = close == std::string_view::npos ? commandLine.size() : close + 1;
  }
  while (i < commandLine.size() && commandLine[i] != ' ' && commandLine[i] != '\t') ++i;
  // Only one blank is dropped, so "w.exe  WORD" gives " WORD", and the command word taken from
  // that is empty.
  if (i < commandLine.size()) ++i;  // the blank that ends the name
  return std::string(commandLine.substr(i));
}

std::string CommandArgFrom(std::string_view arguments) { return FirstCommandWord(arguments); }

void SetUpModule(WatcherModule& m, std::string_view siteAddress, std::string_view affiliateId,
                 std::wstring_view programFolder) {
  m.AffiliateId = std::string(affiliateId);
  const WebAddresses web = BuildWebAddresses(siteAddress, affiliateId);
  m.DownloadUrl = web.DownloadUrl;
  m.ManualUrl = web.ManualUrl;
  m.VersionFileUrl = web.VersionFileUrl;
  m.AppFolder = std::wstring(programFolder);
  // A backslash is added only when there is none at the end, so "C:\\" stays as it is and an empty
  // folder becomes "\\".
  if (m.AppFolder.empty() || m.AppFolder.back() != L'\\') m.AppFolder += L'\\';
  m.MainExePath = m.AppFolder + L"Tablesage.exe";
  // The quotes keep a path that contains blanks together as one piece of the command.
  m.MainExeCommand = L"\"" + m.MainExePath + L"\"";
}

bool ShowStartInfoWanted(int32_t noShowStartInfo, std::string_view commandArg) {
  // Any nonzero setting, -1 included, hides the window. The word is compared in capitals, so any
  // spelling of it does too, but only when it matches as a whole word.
  return noShowStartInfo == 0 && UCase(commandArg) != "NOSHOWSTARTINFO";
}

std::string FirstRowCaption(std::string_view mainExeVersion) {
  return "\"TABLESAGE\"    (ver " + FormatVersionString(mainExeVersion) + ")";
}

bool IsInArray(const std::vector<std::string>& list, std::string_view text) {
  for (const std::string& s : list)
    if (s == text) return true;
  return false;
}

bool RemoveAttachedTable(AttachedTables& t, std::string_view name) {
  // Returns early for an empty name or list, before any search.
  if (name.empty() || t.Count() < 1) return false;
  for (size_t i = 0; i < t.Names.size(); ++i) {
    if (t.Names[i] != name) continue;
    // The last entry fills the gap, so order is not kept: removing A from A,B,C leaves C,B. Only
    // the first match is removed, and removing the last entry just pops it.
    if (i + 1 != t.Names.size()) {
      t.Names[i] = t.Names.back();
      t.Handles[i] = t.Handles.back();
    }
    t.Names.pop_back();
    t.Handles.pop_back();
    return true;
  }
  return false;
}

}  // namespace ts
