#include "engine/net/NetSystem.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/net/FileUrl.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

struct NetSystem::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::shared_ptr<WebRequest> request;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  bool tooLarge = false;
  bool paused = false;         // held back by the frame budget
  bool tookThisFrame = false;  // so every transfer moves on, whatever the budget
};

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

struct UrlParts {
  std::string scheme, host, port;
  bool ok = false;
  // Where headers the game set may go: the scheme, host and port they were set for.
  std::string Origin() const { return scheme + "://" + host + ":" + port; }
};

UrlParts Parse(const std::string& url) {
  UrlParts parts;
  CURLU* u = curl_url();
  if (u == nullptr) return parts;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
    char* value = nullptr;
    if (curl_url_get(u, CURLUPART_SCHEME, &value, 0) == CURLUE_OK) parts.scheme = Lower(value), curl_free(value);
    value = nullptr;
    if (curl_url_get(u, CURLUPART_HOST, &value, 0) == CURLUE_OK) parts.host = Lower(value), curl_free(value);
    value = nullptr;
    if (curl_url_get(u, CURLUPART_PORT, &value, CURLU_DEFAULT_PORT) == CURLUE_OK) parts.port = value, curl_free(value);
    parts.ok = !parts.scheme.empty();
  }
  curl_url_cleanup(u);
  return parts;
}

bool IsLoopback(const std::string& host) {
  if (host == "localhost" || host == "[::1]" || host == "::1") return true;
  // 127.0.0.0/8 written as a dotted quad.
  if (!host.starts_with("127.")) return false;
  int dots = 0;
  for (char c : host) {
    if (c == '.') {
      ++dots;
    } else if (!std::isdigit(static_cast<unsigned char>(c))) {
      return false;
    }
  }
  return dots == 3;
}

}  // namespace

size_t NetSystem::OnBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<NetSystem::Transfer*>(user);
  WebRequest& r = *transfer->request;
  const size_t n = size * count;
  if (r.maxResponseBytes > 0 && static_cast<std::int64_t>(r.data_.size() + n) > r.maxResponseBytes) {
    transfer->tooLarge = true;
    return 0;  // stops the transfer
  }
  if (transfer->tookThisFrame && r.system_ != nullptr && r.system_->OverBudget()) {
    transfer->paused = true;
    return CURL_WRITEFUNC_PAUSE;  // libcurl keeps this piece and hands it over again on resuming
  }
  transfer->tookThisFrame = true;
  r.data_.insert(r.data_.end(), reinterpret_cast<std::uint8_t*>(data), reinterpret_cast<std::uint8_t*>(data) + n);
  if (r.system_ != nullptr) r.system_->receivedBytes_ += static_cast<std::int64_t>(n);
  return n;
}

size_t NetSystem::OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<NetSystem::Transfer*>(user);
  WebRequest& r = *transfer->request;
  const size_t n = size * count;
  std::string line(data, n);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  if (line.starts_with("HTTP/")) {
    // Each response (a redirect, an interim 100) starts over.
    r.statusLine_ = line;
    r.responseHeaders_.clear();
  } else if (const size_t colon = line.find(':'); colon != std::string::npos) {
    std::string value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(" \t"));
    std::string name = Lower(line.substr(0, colon));
    if (name == "content-length") {
      // Room for the whole body at once (within the cap), instead of growing it piece by piece.
      std::int64_t length = 0;
      for (char c : value) {
        if (c < '0' || c > '9' || length > (std::int64_t{1} << 40)) break;
        length = length * 10 + (c - '0');
      }
      if (r.maxResponseBytes > 0) length = std::min(length, r.maxResponseBytes);
      r.data_.reserve(static_cast<size_t>(length));
    }
    r.responseHeaders_[std::move(name)] = value;
  }
  return n;
}

int NetSystem::OnProgress(void* user, std::int64_t total, std::int64_t, std::int64_t, std::int64_t) {
  auto* transfer = static_cast<NetSystem::Transfer*>(user);
  WebRequest& r = *transfer->request;
  if (total > 0) r.expectedBytes_ = total;
  return 0;
}

namespace {

std::string ErrorText(CURLcode code, const char* detail) {
  std::string reason;
  switch (code) {
    case CURLE_COULDNT_CONNECT: reason = "Cannot connect to destination host"; break;
    case CURLE_COULDNT_RESOLVE_HOST: reason = "Cannot resolve destination host"; break;
    case CURLE_OPERATION_TIMEDOUT: reason = "Request timeout"; break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM: reason = "Unable to complete SSL connection"; break;
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING: reason = "Connection closed before the response was complete"; break;
    default: reason = curl_easy_strerror(code); break;
  }
  if (detail != nullptr && detail[0] != '\0') reason += std::string(": ") + detail;
  return reason;
}

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

NetSystem::NetSystem(Runtime& runtime) : headless_(runtime.Options().headless) {
  GlobalInit();
  multi_ = curl_multi_init();
  curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, 8L);
}

NetSystem::~NetSystem() {
  // Requests still running when the runtime goes end as aborted, so nothing waits on them for ever.
  while (!transfers_.empty()) {
    auto request = transfers_.back()->request;
    Remove(*transfers_.back());
    request->Finish(WebRequest::Result::ConnectionError, "Request aborted", false);
  }
  for (auto& request : std::exchange(files_, {})) {
    request->system_ = nullptr;
    request->Finish(WebRequest::Result::ConnectionError, "Request aborted", false);
  }
  curl_multi_cleanup(multi_);
}

std::string NetSystem::CheckAddress(const std::string& url, bool isRedirect) {
  if (FileUrl::IsFileUrl(url)) {
    if (isRedirect) return "Unsupported address: " + url;
    std::string why;
    return FileUrl::ToPath(url, &why) ? std::string() : "Malformed address: " + url + " (" + why + ")";
  }
  const UrlParts parts = Parse(url);
  if (!parts.ok) return "Malformed address: " + url;
  if (parts.scheme == "https") return {};
  if (parts.scheme == "http") {
    return IsLoopback(parts.host) ? std::string() : "Insecure address refused (use https): " + url;
  }
  return "Unsupported address: " + url;
}

void NetSystem::Start(const std::shared_ptr<WebRequest>& request) {
  request->system_ = this;
  request->finalUrl_ = request->url_;
  if (std::string refused = CheckAddress(request->url_, false); !refused.empty()) {
    request->system_ = nullptr;
    request->Finish(WebRequest::Result::ConnectionError, refused);
    return;
  }
  if (FileUrl::IsFileUrl(request->url_)) {
    files_.push_back(request);
    return;
  }
  if (!Launch(request)) {
    request->system_ = nullptr;
    request->Finish(WebRequest::Result::ConnectionError, "Cannot start the request");
  }
}

bool NetSystem::Launch(const std::shared_ptr<WebRequest>& request) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  CURL* easy = curl_easy_init();
  if (easy == nullptr) return false;
  transfer->easy = easy;
  const WebRequest& r = *request;
  curl_easy_setopt(easy, CURLOPT_URL, r.finalUrl_.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed here, one checked hop at a time.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!r.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, r.caFile.c_str());
  if (r.connectTimeout > 0)
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeout * 1000));
  if (r.timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout * 1000));
  if (r.stallTimeout > 0) {
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(r.stallTimeout + 0.5f)));
  }
  if (r.maxResponseBytes > 0)
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxResponseBytes));
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "WorksiteCity");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  if (r.method_ == WebRequest::Method::Post) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body_.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body_.data());
    // A server that ignores "Expect: 100-continue" would stall every body above 1 KB for a second.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  }
  // As browsers do with credentials: the game's headers (tokens, keys) go only to the origin they were set for, not
  // to wherever a redirect points.
  if (Parse(r.finalUrl_).Origin() == Parse(r.url_).Origin()) {
    for (const auto& [name, value] : r.requestHeaders_) {
      transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    }
  }
  if (transfer->headers != nullptr) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
    curl_slist_free_all(transfer->headers);
    curl_easy_cleanup(easy);
    return false;
  }
  request->transfer_ = transfer.get();
  transfers_.push_back(std::move(transfer));
  return true;
}

void NetSystem::Remove(Transfer& transfer) {
  curl_multi_remove_handle(multi_, transfer.easy);
  curl_easy_cleanup(transfer.easy);
  curl_slist_free_all(transfer.headers);
  transfer.request->transfer_ = nullptr;
  transfer.request->system_ = nullptr;
  std::erase_if(transfers_, [&](const std::unique_ptr<Transfer>& t) { return t.get() == &transfer; });
}

void NetSystem::Cancel(WebRequest& request) {
  auto self = request.shared_from_this();
  if (request.transfer_ != nullptr) Remove(*static_cast<Transfer*>(request.transfer_));
  std::erase_if(files_, [&](const std::shared_ptr<WebRequest>& r) { return r.get() == &request; });
  request.system_ = nullptr;
  request.Finish(WebRequest::Result::ConnectionError, "Request aborted");
}

void NetSystem::ReadFile(const std::shared_ptr<WebRequest>& request) {
  request->system_ = nullptr;
  const std::filesystem::path path = FileUrl::ToPath(request->url_).value_or(std::filesystem::path());
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error || !std::filesystem::is_regular_file(path, error)) {
    request->Finish(WebRequest::Result::ConnectionError, "File not found: " + path.string());
    return;
  }
  if (request->maxResponseBytes > 0 && static_cast<std::int64_t>(size) > request->maxResponseBytes) {
    request->Finish(WebRequest::Result::DataProcessingError,
                    "Response too large: more than " + std::to_string(request->maxResponseBytes) + " bytes");
    return;
  }
  std::ifstream in(path, std::ios::binary);
  request->data_.resize(size);
  if (!in.read(reinterpret_cast<char*>(request->data_.data()), static_cast<std::streamsize>(size))) {
    request->data_.clear();
    request->Finish(WebRequest::Result::ConnectionError, "Cannot read file: " + path.string());
    return;
  }
  request->expectedBytes_ = static_cast<std::int64_t>(size);
  request->responseCode_ = 200;
  request->Finish(WebRequest::Result::Success, {});
}

void NetSystem::Complete(Transfer& transfer, int curlCode) {
  auto request = transfer.request;
  WebRequest& r = *request;
  long status = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  r.responseCode_ = status;
  const auto code = static_cast<CURLcode>(curlCode);
  if (code != CURLE_OK) {
    std::string detail = transfer.errorBuffer;
    const bool tooLarge = transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED;
    Remove(transfer);
    if (tooLarge) {
      r.data_.clear();
      r.Finish(WebRequest::Result::DataProcessingError,
               "Response too large: more than " + std::to_string(r.maxResponseBytes) + " bytes");
    } else {
      r.Finish(WebRequest::Result::ConnectionError, ErrorText(code, detail.c_str()));
    }
    return;
  }
  if (status >= 300 && status < 400 && status != 304) {
    char* location = nullptr;
    curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &location);
    if (location != nullptr) {
      const std::string next = location;
      Remove(transfer);
      if (++r.redirects_ > r.maxRedirects) {
        r.Finish(WebRequest::Result::ProtocolError, "Too many redirects");
        return;
      }
      if (std::string refused = CheckAddress(next, true); !refused.empty()) {
        r.Finish(WebRequest::Result::ProtocolError, "Redirect refused: " + refused);
        return;
      }
      // Plain http is for callers on this machine: a secure answer may not send the game (and a 307/308 its POST
      // body) to plain http, not even on 127.0.0.1.
      if (Parse(r.finalUrl_).scheme == "https" && Parse(next).scheme != "https") {
        r.Finish(WebRequest::Result::ProtocolError, "Redirect refused: from https to an insecure address: " + next);
        return;
      }
      // As browsers do: 303, and 301/302 after a POST, continue as a GET without the body.
      if (status == 303 || ((status == 301 || status == 302) && r.method_ == WebRequest::Method::Post)) {
        r.method_ = WebRequest::Method::Get;
        r.body_.clear();
      }
      r.finalUrl_ = next;
      r.data_.clear();
      r.expectedBytes_ = -1;
      r.system_ = this;
      if (!Launch(request)) {
        r.system_ = nullptr;
        r.Finish(WebRequest::Result::ConnectionError, "Cannot start the request");
      }
      return;
    }
  }
  Remove(transfer);
  if (status >= 400) {
    std::string line = r.statusLine_.empty() ? "HTTP " + std::to_string(status) : r.statusLine_;
    r.Finish(WebRequest::Result::ProtocolError, line);
    return;
  }
  r.Finish(WebRequest::Result::Success, {});
}

bool NetSystem::OverBudget() const { return std::chrono::steady_clock::now() >= deadline_; }

void NetSystem::BeginFrame() {
  for (auto& request : std::exchange(files_, {})) ReadFile(request);
  if (transfers_.empty()) return;
  deadline_ = std::chrono::steady_clock::now() +
              std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(frameBudget_));
  for (auto& transfer : transfers_) transfer->tookThisFrame = false;
  // Resuming may hand over the held piece at once; a piece refused then (over the size cap) fails the transfer
  // here, since libcurl reports no end for it.
  std::vector<std::pair<Transfer*, CURLcode>> failed;
  for (auto& transfer : transfers_) {
    if (!std::exchange(transfer->paused, false)) continue;
    if (const CURLcode code = curl_easy_pause(transfer->easy, CURLPAUSE_CONT); code != CURLE_OK) {
      failed.emplace_back(transfer.get(), code);
    }
  }
  for (auto [transfer, code] : failed) Complete(*transfer, code);
  // Headless, a frame takes far less real time than the game time it stands for, so an answer would reach the game
  // many game seconds later than in a window (a list's time-out passed before a loopback server had answered): a
  // headless frame gives the running transfers up to its own length of real time to show activity, no more than a
  // window's frame gives them. Activity ends the wait at once.
  if (headless_) {
    const int waitMs = static_cast<int>(Time::unscaledDeltaTime() * 1000.0f);
    if (waitMs > 0 && !transfers_.empty()) curl_multi_poll(multi_, nullptr, 0, waitMs, nullptr);
  }
  // Non-blocking passes while data keeps arriving and the budget lasts: a frame takes what the sockets hold, never
  // waits for more.
  // A pass right after resuming may only wake the resumed transfers, so one pass without data does not end the frame.
  int running = 0, idle = 0;
  do {
    const std::int64_t before = receivedBytes_;
    curl_multi_perform(multi_, &running);
    idle = receivedBytes_ == before ? idle + 1 : 0;
  } while (idle < 2 && !OverBudget());
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    if (transfer != nullptr) Complete(*transfer, message->data.result);
  }
}

}  // namespace engine
