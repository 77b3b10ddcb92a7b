// The URL fetch against the local fixture server (see with_web_fixtures).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/url_fetch.h"
#include "platform/tests/event_wait.h"
#include "web_win_fixture.h"

namespace ts {
namespace {

using webtest::ServerLog;
using webtest::Site;

std::string Pattern(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += (i % 64 == 63) ? '\n' : static_cast<char>('A' + i % 26);
  return s;
}

class UrlFetch : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(Site().empty()) << "needs the fixture server: run it through ctest";
    webtest::ForgetServerLog();
  }
};

TEST_F(UrlFetch, BodiesArriveWholeAndInOrder) {
  EXPECT_EQ(GetUrlText(Site() + "/reply/"), "");
  EXPECT_EQ(GetUrlText(Site() + "/reply/010300%0D%0A"), "010300\r\n");
  EXPECT_EQ(GetUrlText(Site() + "/bytes/5000"), Pattern(5000));
  // The query goes to the server; a fragment does not.
  EXPECT_EQ(GetUrlText(Site() + "/reply/q?x=1#part"), "q");
  // Bytes above 127 pass as they are.
  EXPECT_EQ(GetUrlText(Site() + "/reply/%E9t%E9"), "\xE9t\xE9");
}

TEST_F(UrlFetch, ErrorStatusGivesItsBody) {
  EXPECT_EQ(GetUrlText(Site() + "/status/404/Not%20here"), "Not here");
  EXPECT_EQ(GetUrlText(Site() + "/status/500/2"), "2");
}

TEST_F(UrlFetch, AddressGoesToTheServerAsWritten) {
  EXPECT_EQ(GetUrlText(Site() + "/reply/a%20b/c?d=1&e=%41#frag"), "a b");
  EXPECT_EQ(GetUrlText(Site()), "not found");  // no path at all asks for "/"
  const auto log = ServerLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].substr(0, log[0].find('\t')), "/reply/a%20b/c?d=1&e=%41");
  EXPECT_EQ(log[1].substr(0, log[1].find('\t')), "/");
}

TEST_F(UrlFetch, EveryRequestGoesToTheServerAsTSValidator) {
  const std::string path = "/reply/010285";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(GetUrlText(Site() + path), "010285");
  std::vector<std::string> log = ServerLog();
  // The server allows caching for an hour: three requests mean the cache
  // was bypassed every time.
  ASSERT_EQ(log.size(), 3u);
  for (const std::string& line : log) {
    EXPECT_EQ(line.substr(0, line.find('\t')), path);
    EXPECT_NE(line.find("\tTSValidator\t"), std::string::npos) << line;
  }
}

TEST_F(UrlFetch, UnresolvableHostFailsToOpen) {
  const std::string r = GetUrlText("http://no-such-host.invalid/download/currver.ts.txt");
  EXPECT_EQ(r.rfind("ERR2_", 0), 0u) << r;
  EXPECT_EQ(r, "ERR2_12007");  // the name was not resolved
}

TEST_F(UrlFetch, RefusedConnectionFailsToOpen) {
  // Port 1 on the loopback has no listener.
  const std::string r = GetUrlText("http://127.0.0.1:1/x");
  EXPECT_EQ(r.rfind("ERR2_", 0), 0u) << r;
}

TEST_F(UrlFetch, BrokenConnectionGivesNoPartialText) {
  const std::string r = GetUrlText(Site() + "/break/3000");
  EXPECT_EQ(r.rfind("ERR3_", 0), 0u) << r.substr(0, 40);
}

TEST_F(UrlFetch, BodyAboveTheCapFails) {
  FetchLimits limits;
  EXPECT_EQ(GetUrlText(Site() + "/bytes/65536", limits), Pattern(65536));
  EXPECT_EQ(GetUrlText(Site() + "/bytes/65537", limits), "ERR3_90002");
  EXPECT_EQ(GetUrlText(Site() + "/forever", limits), "ERR3_90002");
}

// The deadline given ends a fetch from a server that trickles a body of 8 s:
// one that kept to the default deadline of 15 s instead would read the body
// whole, as it reads a shorter one.
TEST_F(UrlFetch, TricklingServerMeetsTheDeadline) {
  FetchLimits limits;
  limits.DeadlineMs = 1500;
  EXPECT_EQ(GetUrlText(Site() + "/trickle/40", limits), "ERR3_90001");
  EXPECT_EQ(GetUrlText(Site() + "/trickle/5"), "xxxxx");
}

// The deadline covers the wait for the reply's headers too: each byte comes
// well within the receive time-out, so only the deadline can end the fetch.
TEST_F(UrlFetch, ServerTricklingItsHeadersMeetsTheDeadline) {
  const ULONGLONG t0 = GetTickCount64();
  EXPECT_EQ(GetUrlText(Site() + "/trickleheaders"), "ERR3_90001");
  const ULONGLONG took = GetTickCount64() - t0;
  EXPECT_GE(took, 14000u);
  // The server trickles for ever, so only the deadline can end the fetch;
  // this bound only catches a caller held long past it.
  EXPECT_LT(took, 15000u + test::kEventWaitMs);
  // A fetch after the one given up is served normally.
  EXPECT_EQ(GetUrlText(Site() + "/reply/010300"), "010300");
}

// The receive time-out ends a fetch from a server that never answers, long
// before the default deadline of 15 s would: the address fails to open (with
// the system's own code), where the deadline would give ERR3_90001.
TEST_F(UrlFetch, SilentServerMeetsTheReceiveTimeout) {
  FetchLimits limits;
  limits.ReceiveTimeoutMs = 1000;
  const std::string r = GetUrlText(Site() + "/silent", limits);
  EXPECT_EQ(r.rfind("ERR2_", 0), 0u) << r;
}

TEST(UrlFetchLimits, DefaultsBoundTheWait) {
  FetchLimits d;
  EXPECT_EQ(d.MaxBodyBytes, 65536u);
  EXPECT_LE(d.ConnectTimeoutMs, 10000u);
  EXPECT_LE(d.ReceiveTimeoutMs, 10000u);
  EXPECT_LE(d.DeadlineMs, 30000u);
}

}  // namespace
}  // namespace ts
