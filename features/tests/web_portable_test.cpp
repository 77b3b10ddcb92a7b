// Addresses of the maker's site and the offer counter's steps.
#include <gtest/gtest.h>

#include "features/offer_counter.h"
#include "features/web_addresses.h"

namespace ts {
namespace {

// With no affiliate, no affil parameter is added. With one, it joins the download address with
// '&', because that address already has a query, and the manual address with '?'. The version file
// address never carries it.
TEST(BuildWebAddresses, WithAndWithoutAffiliate) {
  WebAddresses a = BuildWebAddresses("http://h", "");
  EXPECT_EQ(a.DownloadUrl, "http://h/download/TablesageSetup.exe?dltype=u");
  EXPECT_EQ(a.ManualUrl, "http://h/user_manual.html");
  EXPECT_EQ(a.VersionFileUrl, "http://h/download/currver.ts.txt");
  a = BuildWebAddresses("http://h", "4711");
  EXPECT_EQ(a.DownloadUrl, "http://h/download/TablesageSetup.exe?dltype=u&affil=4711");
  EXPECT_EQ(a.ManualUrl, "http://h/user_manual.html?affil=4711");
  EXPECT_EQ(a.VersionFileUrl, "http://h/download/currver.ts.txt");
}

// "?affil=100002" is 13 characters, so the last 13 characters of the address must be exactly that
// parameter.
TEST(BrindlepotPageUrl, CarriesTheFixedAffiliate) {
  const std::string url = BrindlepotPageUrl();
  EXPECT_EQ(url.rfind(std::string(kBrindlepotPageAddress), 0), 0u);
  EXPECT_EQ(url.substr(url.size() - 13), "?affil=100002");
}

// A missing value counts as 0. Counts below 5 show the offer and write the count plus one. Five or
// more, including the largest values, and a value that is not a number, show nothing and write
// nothing.
TEST(NextOfferCount, Steps) {
  using K = OfferCounterValue::Kind;
  struct C {
    OfferCounterValue in;
    bool show;
    std::optional<uint32_t> write;
  } cases[] = {
      {{K::Missing, 0}, true, 1u},      {{K::Number, 0}, true, 1u},
      {{K::Number, 1}, true, 2u},       {{K::Number, 4}, true, 5u},
      {{K::Number, 5}, false, {}},      {{K::Number, 7}, false, {}},
      {{K::Number, 0x7FFFFFFF}, false, {}}, {{K::Number, 0xFFFFFFFF}, false, {}},
      {{K::NotANumber, 0}, false, {}},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.in.number);
    OfferCounterStep s = NextOfferCount(c.in);
    EXPECT_EQ(s.show, c.show);
    EXPECT_EQ(s.write, c.write);
  }
}

// Starting with no value, eight exits show the offer five times, and the stored count stops at 5.
TEST(NextOfferCount, FiveExitsThenNone) {
  OfferCounterValue v;  // no value yet
  int shown = 0;
  for (int exit = 0; exit < 8; ++exit) {
    OfferCounterStep s = NextOfferCount(v);
    shown += s.show;
    if (s.write) v = {OfferCounterValue::Kind::Number, *s.write};
  }
  EXPECT_EQ(shown, 5);
  EXPECT_EQ(v.number, 5u);
}

}  // namespace
}  // namespace ts
