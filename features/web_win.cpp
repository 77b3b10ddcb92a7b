// The URL fetch over WinINet.
#include <windows.h>
#include <wininet.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "features/url_fetch.h"
#include "platform/handles_win.h"
#include "platform/text1252_win.h"

namespace ts {
namespace {

std::string Failure(const char* prefix, unsigned long code) {
  return std::string(prefix) + std::to_string(code);
}

// One fetch, shared by the caller and the thread that does the work. WinINet
// waits for a reply's status line and headers with no overall limit, so a
// server that trickles its headers would hold a fetch done in line for as
// long as it trickles. At the deadline the caller gives up: it closes the
// fetch's handles, which ends a WinINet call still waiting on them, and
// leaves; the thread ends on its own and makes no further WinINet call.
struct FetchJob {
  std::string url;
  FetchLimits limits;
  ULONGLONG started = 0;
  std::mutex lock;  // guards everything below
  std::condition_variable finished;
  // Written by the thread under the lock and used by it through the copies
  // Keep returned. Once `abandoned` is set the caller has closed them, and
  // only it: a handle closed twice could be one that a later fetch holds by
  // then.
  UniqueInternetHandle session;
  UniqueInternetHandle connection;  // only for addresses opened piecewise
  UniqueInternetHandle request;
  bool abandoned = false;
  bool done = false;
  std::string result;
};

// Closes the address handle first, then the session, each only when held.
// Called with the lock held.
void CloseHandles(FetchJob& job) {
  job.request.Reset();
  job.connection.Reset();
  job.session.Reset();
}

// Puts a new handle into the job, or closes it at once when the caller has
// already given up. Returns the handle kept, or null.
HINTERNET Keep(FetchJob& job, UniqueInternetHandle FetchJob::*slot, HINTERNET handle) {
  UniqueInternetHandle owned(handle);
  std::lock_guard<std::mutex> hold(job.lock);
  if (job.abandoned) {
    owned.Reset();
    SetLastError(ERROR_INTERNET_OPERATION_CANCELLED);
    return nullptr;
  }
  job.*slot = std::move(owned);
  return handle;
}

bool Abandoned(FetchJob& job) {
  std::lock_guard<std::mutex> hold(job.lock);
  return job.abandoned;
}

// The thread's handles are closed when its fetch ends, unless the caller
// closed them at the deadline.
struct HandleCloser {
  FetchJob& job;
  ~HandleCloser() {
    std::lock_guard<std::mutex> hold(job.lock);
    if (!job.abandoned) CloseHandles(job);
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
// `request` is the request kept, null when none opened.
bool OpenAddress(FetchJob& job, HINTERNET session, const std::wstring& url, HINTERNET& request) {
  const FetchLimits& limits = job.limits;
  constexpr DWORD kFlags = INTERNET_FLAG_RELOAD;
  URL_COMPONENTSW parts{};
  parts.dwStructSize = sizeof parts;
  parts.dwHostNameLength = 1;
  parts.dwUserNameLength = 1;
  parts.dwPasswordLength = 1;
  parts.dwUrlPathLength = 1;
  parts.dwExtraInfoLength = 1;
  if (!InternetCrackUrlW(url.c_str(), 0, 0, &parts) ||
      (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS)) {
    request = Keep(job, &FetchJob::request, InternetOpenUrlW(session, url.c_str(), nullptr, 0, kFlags, 0));
    return request != nullptr;
  }

  auto part = [](const wchar_t* p, DWORD n) { return p ? std::wstring(p, n) : std::wstring(); };
  const std::wstring host = part(parts.lpszHostName, parts.dwHostNameLength);
  std::wstring object = part(parts.lpszUrlPath, parts.dwUrlPathLength) +
                        part(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  object = object.substr(0, object.find(L'#'));  // a fragment never goes to the server
  if (object.empty()) object = L"/";
  const std::wstring user = part(parts.lpszUserName, parts.dwUserNameLength);
  const std::wstring password = part(parts.lpszPassword, parts.dwPasswordLength);
  const HINTERNET connection =
      Keep(job, &FetchJob::connection,
           InternetConnectW(session, host.c_str(), parts.nPort, user.empty() ? nullptr : user.c_str(),
                            password.empty() ? nullptr : password.c_str(), INTERNET_SERVICE_HTTP, 0, 0));
  if (!connection) return false;
  DWORD flags = kFlags;
  if (parts.nScheme == INTERNET_SCHEME_HTTPS) flags |= INTERNET_FLAG_SECURE;
  request = Keep(job, &FetchJob::request,
                 HttpOpenRequestW(connection, L"GET", object.c_str(), nullptr, nullptr, nullptr, flags, 0));
  if (!request) return false;
  SetTimeout(request, INTERNET_OPTION_CONNECT_TIMEOUT, limits.ConnectTimeoutMs);
  SetTimeout(request, INTERNET_OPTION_SEND_TIMEOUT, limits.ReceiveTimeoutMs);
  SetTimeout(request, INTERNET_OPTION_RECEIVE_TIMEOUT, limits.ReceiveTimeoutMs);
  return HttpSendRequestW(request, nullptr, 0, nullptr, 0) != FALSE;
}

// The fetch itself, on the job's thread.
std::string Fetch(FetchJob& job) {
  constexpr DWORD kChunk = 2048;
  const FetchLimits& limits = job.limits;
  auto pastDeadline = [&] { return GetTickCount64() - job.started > limits.DeadlineMs; };

  HandleCloser closer{job};
  const HINTERNET session =
      Keep(job, &FetchJob::session,
           InternetOpenW(L"TSValidator", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  if (!session) return Failure("ERR1_", GetLastError());
  SetTimeout(session, INTERNET_OPTION_CONNECT_TIMEOUT, limits.ConnectTimeoutMs);
  SetTimeout(session, INTERNET_OPTION_SEND_TIMEOUT, limits.ReceiveTimeoutMs);
  SetTimeout(session, INTERNET_OPTION_RECEIVE_TIMEOUT, limits.ReceiveTimeoutMs);
  DWORD retries = 1;
  InternetSetOptionW(session, INTERNET_OPTION_CONNECT_RETRIES, &retries, sizeof retries);

  const std::wstring wurl = Widen1252(job.url);
  HINTERNET request = nullptr;
  if (!OpenAddress(job, session, wurl, request)) return Failure("ERR2_", GetLastError());

  std::string text;
  char buffer[kChunk];
  for (;;) {
    if (pastDeadline() || Abandoned(job)) return Failure("ERR3_", kFetchDeadlinePassed);
    // Ask only for what has arrived, so that one read never waits for a full
    // buffer from a server that sends a byte at a time.
    DWORD available = 0;
    if (!InternetQueryDataAvailable(request, &available, 0, 0))
      return Failure("ERR3_", GetLastError());
    const DWORD want = available == 0 ? kChunk : std::min(available, kChunk);
    std::fill(buffer, buffer + kChunk, ' ');
    DWORD got = 0;
    if (!InternetReadFile(request, buffer, want, &got)) return Failure("ERR3_", GetLastError());
    if (got == 0) break;
    if (text.size() + got > limits.MaxBodyBytes) return Failure("ERR3_", kFetchBodyTooLarge);
    text.append(buffer, got);
  }
  // A connection that broke before the announced end is a failed read, not a
  // shorter text.
  const long long announced = AnnouncedLength(request);
  if (announced >= 0 && static_cast<long long>(text.size()) < announced)
    return Failure("ERR3_", kFetchBodyCutShort);
  return text;
}

}  // namespace

std::string GetUrlText(std::string_view url, const FetchLimits& limits) {
  auto job = std::make_shared<FetchJob>();
  job->url = std::string(url);
  job->limits = limits;
  job->started = GetTickCount64();
  std::thread worker([job] {
    std::string result = Fetch(*job);
    std::lock_guard<std::mutex> hold(job->lock);
    job->result = std::move(result);
    job->done = true;
    job->finished.notify_all();
  });
  std::unique_lock<std::mutex> hold(job->lock);
  if (job->finished.wait_for(hold, std::chrono::milliseconds(limits.DeadlineMs), [&] { return job->done; })) {
    hold.unlock();
    worker.join();
    return job->result;
  }
  job->abandoned = true;
  CloseHandles(*job);
  hold.unlock();
  worker.detach();  // it holds the job and frees it when it ends
  return Failure("ERR3_", kFetchDeadlinePassed);
}

}  // namespace ts
