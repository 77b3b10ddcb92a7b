/*
 * Joins the site address with fixed paths into three addresses, and joins two constants into the
 * other product's page.
 */
#include "features/web_addresses.h"

namespace ts {

WebAddresses BuildWebAddresses(std::string_view siteAddress, std::string_view affiliateId) {
  const std::string site(siteAddress);
  WebAddresses a;
  a.DownloadUrl = site + "/download/TablesageSetup.exe?dltype=u";
  a.ManualUrl = site + "/user_manual.html";
  a.VersionFileUrl = site + "/download/currver.ts.txt";
  // The download address already has a query, so the id follows "&"; the manual's address starts
  // one with "?".
  if (!affiliateId.empty()) {
    a.DownloadUrl += "&affil=";
    a.DownloadUrl += affiliateId;
    a.ManualUrl += "?affil=";
    a.ManualUrl += affiliateId;
  }
  return a;
}

std::string BrindlepotPageUrl() {
  return std::string(kBrindlepotPageAddress) + std::string(kBrindlepotAffiliateSuffix);
}

}  // namespace ts
