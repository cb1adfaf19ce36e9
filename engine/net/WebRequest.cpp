/*
 * Holds one request's settings, state and received data while NetSystem does the transfer. Send
 * hands a shared pointer to the current runtime's NetSystem, and a waiting routine polls isDone
 * until the result leaves InProgress. Finish makes that change once; later calls return early, so
 * the first outcome stands.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/net/NetSystem.h"
#include "engine/runtime/Runtime.h"

namespace engine {

bool WebRequestOperation::isDone() const { return !request_ || request_->isDone(); }

// finalUrl_ copies the member url_, declared before it and already set, since the parameter has
// been moved from by then.
WebRequest::WebRequest(Method method, std::string url, std::string body)
    : method_(method), url_(std::move(url)), body_(std::move(body)), finalUrl_(url_) {}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  // The constructor is private, which rules out make_shared; shared ownership from the start is
  // what shared_from_this in Send and Finish relies on.
  return std::shared_ptr<WebRequest>(new WebRequest(Method::Get, std::move(url), {}));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
  return std::shared_ptr<WebRequest>(new WebRequest(Method::Post, std::move(url), std::move(body)));
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  // A line break in either would let the text write further headers of its own.
  const auto bad = [](const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; };
  if (name.empty() || bad(name) || bad(value) || name.find(':') != std::string::npos) {
    Log::Error("WebRequest: header \"" + Utf8::Sanitize(name) + "\" refused");
    return;
  }
  requestHeaders_[name] = value;
}

WebRequestOperation WebRequest::Send() {
  auto self = shared_from_this();
  if (!sent_) {
    // Set before Start, so a Send made from inside Start cannot start the request twice.
    sent_ = true;
    Runtime::Current().System<NetSystem>().Start(self);
  }
  return WebRequestOperation(self);
}

void WebRequest::Abort() {
  if (isDone()) return;
  if (system_ != nullptr) {
    system_->Cancel(*this);
  } else {
    // No system holds the request, so it ends here, and the flag keeps a later Send from starting
    // it.
    sent_ = true;
    Finish(Result::ConnectionError, "Request aborted");
  }
}

void WebRequest::Finish(Result result, std::string error, bool notify) {
  if (isDone()) return;
  result_ = result;
  error_ = std::move(error);
  if (notify && completed) {
    auto keep = shared_from_this();  // the callback may drop the last other reference
    // Moved out so its captures are released after the call, even when they hold this request.
    auto callback = std::move(completed);
    callback(*this);
  }
}

std::string WebRequest::text() const {
  return Utf8::Sanitize(std::string_view(reinterpret_cast<const char*>(data_.data()), data_.size()));
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
  std::string key = name;
  // Stored names are lower case, so "Content-Type" is looked up as "content-type"; an absent
  // header gives an empty string.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  const auto it = responseHeaders_.find(key);
  return it == responseHeaders_.end() ? std::string() : it->second;
}

float WebRequest::downloadProgress() const {
  if (isDone()) return 1.0f;
  if (expectedBytes_ <= 0) return 0.0f;
  // Capped because more may arrive than was announced: 300 bytes of an expected 200 give 1, not
  // 1.5.
  return std::min(1.0f, static_cast<float>(data_.size()) / static_cast<float>(expectedBytes_));
}

}  // namespace engine
