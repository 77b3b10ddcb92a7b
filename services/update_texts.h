#pragma once
#include <string>

namespace ts {

// The lines of the update offer. They belong to the user-interface text
// table; until the programs read them from there, this is their one home.
struct UpdateOfferTexts {
  std::string IsNowAvailable = "is now available!";
  std::string ThisIsVersion = "This is version";
  std::string VisitDownloadArea = "Would you like to visit the download area?";
  std::string PopupBlockerNote =
      "NOTE: If you are running a popup blocker, the web site may not launch.";
  std::string ManuallyGoTo = "You may also manually go to";
  std::string Title = "Upgrade available";
};

}  // namespace ts
