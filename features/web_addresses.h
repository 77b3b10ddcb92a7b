#pragma once
#include <string>
#include <string_view>

namespace ts {

// The maker's web site (scheme and host, no trailing slash). The programs
// append the paths of the version file, the download page and the manual to
// it; tests pass the address of a local server instead.
inline constexpr std::string_view kSiteAddress = "http://www.wendrake.example";

// The page of the maker's other product, opened from the offer window with
// kBrindlepotAffiliateSuffix appended.
inline constexpr std::string_view kBrindlepotPageAddress = "http://www.brindlepot.example/";
inline constexpr std::string_view kBrindlepotAffiliateSuffix = "?affil=100002";

struct WebAddresses {
  std::string DownloadUrl;     // the installer's download page
  std::string ManualUrl;       // the online user manual
  std::string VersionFileUrl;  // the file that announces the newest version
};

// The three addresses of the maker's site for one affiliate id ("" for none).
WebAddresses BuildWebAddresses(std::string_view siteAddress, std::string_view affiliateId);

// The other product's page as the offer window opens it.
std::string BrindlepotPageUrl();

}  // namespace ts
