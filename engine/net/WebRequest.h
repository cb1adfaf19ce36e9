#pragma once
// One web request, advanced by the frame (the game starts no thread): GET of http(s) and file:// addresses, POST of
// a raw body. Made with Get or Post, started with Send, awaited from a routine:
//   auto request = engine::WebRequest::Get(url);
//   co_await request->Send();
//   if (request->error().empty()) Use(request->data());
// The defaults are those of a careful client, so a slow, silent or hostile server never blocks a frame or holds a
// download for ever: connect and overall time-outs, a stall time-out, a cap on the response size, a few redirects
// checked one by one, TLS peer and host verification on, and plain http only to this machine (loopback).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Routine.h"

namespace engine {

class NetSystem;
class WebRequest;

// What `co_await request->Send()` waits on: done once the request has finished (success or error).
class WebRequestOperation {
 public:
  explicit WebRequestOperation(std::shared_ptr<WebRequest> request) : request_(std::move(request)) {}
  bool isDone() const;
  const std::shared_ptr<WebRequest>& request() const { return request_; }
  auto operator co_await() const {
    auto request = request_;
    return Until{[request] { return WebRequestOperation(request).isDone(); }}.operator co_await();
  }

 private:
  std::shared_ptr<WebRequest> request_;
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  enum class Method { Get, Post };
  enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

  static std::shared_ptr<WebRequest> Get(std::string url);
  // The body is sent as it is (the caller's UTF-8 text or bytes).
  static std::shared_ptr<WebRequest> Post(std::string url, std::string body);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Settings, read when the request is sent. Times in seconds; 0 turns a limit off.
  float connectTimeout = 15.0f;
  float timeout = 120.0f;      // the whole transfer
  float stallTimeout = 30.0f;  // no byte received for this long
  std::int64_t maxResponseBytes = 64 << 20;
  int maxRedirects = 5;
  std::filesystem::path caFile;  // extra trust anchors (PEM); empty: the system's
  void SetRequestHeader(const std::string& name, const std::string& value);

  // Starts the request in the current runtime; a second call returns the same operation.
  WebRequestOperation Send();
  // Stops a running request; it ends with the error "Request aborted".
  void Abort();

  const std::string& url() const { return url_; }
  Method method() const { return method_; }
  bool isDone() const { return result_ != Result::InProgress; }
  Result result() const { return result_; }
  // Empty on success. Otherwise a readable reason: "Cannot connect to destination host", "Request timeout",
  // "HTTP/1.1 404 Not Found", "File not found: ...", "Response too large: ...".
  const std::string& error() const { return error_; }
  long responseCode() const { return responseCode_; }
  // The body as received (also for an HTTP error status), and as UTF-8 text (malformed bytes replaced).
  const std::vector<std::uint8_t>& data() const { return data_; }
  std::string text() const;
  // The address that answered, after redirects.
  const std::string& finalUrl() const { return finalUrl_; }
  std::string GetResponseHeader(const std::string& name) const;
  // Bytes received so far, and 0..1 when the size is known.
  std::int64_t downloadedBytes() const { return static_cast<std::int64_t>(data_.size()); }
  float downloadProgress() const;

  // Called once on the main loop when the request finishes (not when the runtime shuts down under it).
  std::function<void(WebRequest&)> completed;

 private:
  friend class NetSystem;
  WebRequest(Method method, std::string url, std::string body);

  // `notify` false: the runtime is going, so no game callback runs any more.
  void Finish(Result result, std::string error, bool notify = true);

  Method method_;
  std::string url_;
  std::string body_;
  std::map<std::string, std::string> requestHeaders_;
  bool sent_ = false;
  NetSystem* system_ = nullptr;
  void* transfer_ = nullptr;  // the running libcurl handle, owned by the system

  Result result_ = Result::InProgress;
  std::string error_;
  long responseCode_ = 0;
  std::vector<std::uint8_t> data_;
  std::int64_t expectedBytes_ = -1;
  std::string statusLine_;
  std::map<std::string, std::string> responseHeaders_;  // lower-case names
  std::string finalUrl_;
  int redirects_ = 0;
};

}  // namespace engine
