// The URL fetch over WinINet.
#include <windows.h>
#include <wininet.h>

#include <algorithm>
#include <string>

#include "platform/text1252_win.h"
#include "services/url_fetch.h"

namespace ts {
namespace {

std::string Failure(const char* prefix, unsigned long code) {
  return std::string(prefix) + std::to_string(code);
}

// Closes the address handle first, then the session, each only when held.
struct InternetHandles {
  HINTERNET session = nullptr;
  HINTERNET connection = nullptr;  // only for addresses opened piecewise
  HINTERNET request = nullptr;
  ~InternetHandles() {
    if (request) InternetCloseHandle(request);
    if (connection) InternetCloseHandle(connection);
    if (session) InternetCloseHandle(session);
  }
};

void SetTimeout(HINTERNET h, DWORD option, DWORD ms) {
  InternetSetOptionW(h, option, &ms, sizeof ms);
}

// The length the server announced, or -1 when it announced none.
long long AnnouncedLength(HINTERNET request) {
  DWORD length = 0, size = sizeof length, index = 0;
  if (!HttpQueryInfoW(request, HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER, &length, &size,
                      &index))
    return -1;
  return length;
}

// Opens the address and sends the request. HTTP addresses are opened piece by
// piece so that the time-outs sit on the request itself: some WinINet builds
// do not pass a session's receive time-out on to the wait for the answer.
HINTERNET OpenAddress(InternetHandles& h, const std::wstring& url, const FetchLimits& limits) {
  constexpr DWORD kFlags = INTERNET_FLAG_RELOAD;
  URL_COMPONENTSW parts{};
  parts.dwStructSize = sizeof parts;
  parts.dwHostNameLength = 1;
  parts.dwUserNameLength = 1;
  parts.dwPasswordLength = 1;
  parts.dwUrlPathLength = 1;
  parts.dwExtraInfoLength = 1;
  if (!InternetCrackUrlW(url.c_str(), 0, 0, &parts) ||
      (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS))
    return InternetOpenUrlW(h.session, url.c_str(), nullptr, 0, kFlags, 0);

  auto part = [](const wchar_t* p, DWORD n) { return p ? std::wstring(p, n) : std::wstring(); };
  const std::wstring host = part(parts.lpszHostName, parts.dwHostNameLength);
  std::wstring object = part(parts.lpszUrlPath, parts.dwUrlPathLength) +
                        part(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  object = object.substr(0, object.find(L'#'));  // a fragment never goes to the server
  if (object.empty()) object = L"/";
  const std::wstring user = part(parts.lpszUserName, parts.dwUserNameLength);
  const std::wstring password = part(parts.lpszPassword, parts.dwPasswordLength);
  h.connection = InternetConnectW(h.session, host.c_str(), parts.nPort,
                                  user.empty() ? nullptr : user.c_str(),
                                  password.empty() ? nullptr : password.c_str(),
                                  INTERNET_SERVICE_HTTP, 0, 0);
  if (!h.connection) return nullptr;
  DWORD flags = kFlags;
  if (parts.nScheme == INTERNET_SCHEME_HTTPS) flags |= INTERNET_FLAG_SECURE;
  HINTERNET request = HttpOpenRequestW(h.connection, L"GET", object.c_str(), nullptr, nullptr,
                                       nullptr, flags, 0);
  if (!request) return nullptr;
  SetTimeout(request, INTERNET_OPTION_CONNECT_TIMEOUT, limits.ConnectTimeoutMs);
  SetTimeout(request, INTERNET_OPTION_SEND_TIMEOUT, limits.ReceiveTimeoutMs);
  SetTimeout(request, INTERNET_OPTION_RECEIVE_TIMEOUT, limits.ReceiveTimeoutMs);
  if (!HttpSendRequestW(request, nullptr, 0, nullptr, 0)) {
    const DWORD code = GetLastError();
    InternetCloseHandle(request);
    SetLastError(code);
    return nullptr;
  }
  return request;
}

}  // namespace

std::string GetUrlText(std::string_view url, const FetchLimits& limits) {
  constexpr DWORD kChunk = 2048;
  const ULONGLONG started = GetTickCount64();
  auto pastDeadline = [&] { return GetTickCount64() - started > limits.DeadlineMs; };

  InternetHandles h;
  h.session = InternetOpenW(L"TSValidator", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
  if (!h.session) return Failure("ERR1_", GetLastError());
  SetTimeout(h.session, INTERNET_OPTION_CONNECT_TIMEOUT, limits.ConnectTimeoutMs);
  SetTimeout(h.session, INTERNET_OPTION_SEND_TIMEOUT, limits.ReceiveTimeoutMs);
  SetTimeout(h.session, INTERNET_OPTION_RECEIVE_TIMEOUT, limits.ReceiveTimeoutMs);
  DWORD retries = 1;
  InternetSetOptionW(h.session, INTERNET_OPTION_CONNECT_RETRIES, &retries, sizeof retries);

  const std::wstring wurl = Widen1252(url);
  h.request = OpenAddress(h, wurl, limits);
  if (!h.request) return Failure("ERR2_", GetLastError());

  std::string text;
  char buffer[kChunk];
  for (;;) {
    if (pastDeadline()) return Failure("ERR3_", kFetchDeadlinePassed);
    // Ask only for what has arrived, so that one read never waits for a full
    // buffer from a server that sends a byte at a time.
    DWORD available = 0;
    if (!InternetQueryDataAvailable(h.request, &available, 0, 0))
      return Failure("ERR3_", GetLastError());
    const DWORD want = available == 0 ? kChunk : std::min(available, kChunk);
    std::fill(buffer, buffer + kChunk, ' ');
    DWORD got = 0;
    if (!InternetReadFile(h.request, buffer, want, &got)) return Failure("ERR3_", GetLastError());
    if (got == 0) break;
    if (text.size() + got > limits.MaxBodyBytes) return Failure("ERR3_", kFetchBodyTooLarge);
    text.append(buffer, got);
  }
  // A connection that broke before the announced end is a failed read, not a
  // shorter text.
  const long long announced = AnnouncedLength(h.request);
  if (announced >= 0 && static_cast<long long>(text.size()) < announced)
    return Failure("ERR3_", kFetchBodyCutShort);
  return text;
}

}  // namespace ts
