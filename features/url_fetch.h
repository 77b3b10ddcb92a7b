#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace ts {

// Bounds of one fetch. The caller waits for the fetch, which runs on a
// thread of its own, at most DeadlineMs, so a server that trickles or
// streams without end never holds the caller longer than that.
struct FetchLimits {
  uint32_t ConnectTimeoutMs = 5000;
  uint32_t ReceiveTimeoutMs = 5000;  // longest wait for any one answer
  uint32_t DeadlineMs = 15000;       // the whole fetch
  uint32_t MaxBodyBytes = 64 * 1024;
};

// Codes of our own after "ERR3_", beside the Windows error codes.
inline constexpr uint32_t kFetchDeadlinePassed = 90001;
inline constexpr uint32_t kFetchBodyTooLarge = 90002;
inline constexpr uint32_t kFetchBodyCutShort = 90003;

// The whole body behind the address (bytes as they came, code page 1252), or
// "ERR1_<code>" when no Internet session opens, "ERR2_<code>" when the
// address does not open, "ERR3_<code>" when reading fails or passes the
// limits. The user agent is "TSValidator"; caches are bypassed. A server
// status other than success is not detected: its body is the result.
std::string GetUrlText(std::string_view url, const FetchLimits& limits = {});

}  // namespace ts
