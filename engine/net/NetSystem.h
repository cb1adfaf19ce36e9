#pragma once
// The runtime's web requests: one libcurl multi handle advanced without waiting at the start of every frame, so
// requests finish on the main loop before the routines that wait on them run. Local file:// reads complete on the
// frame after they were sent, like any other request.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/RuntimeSystem.h"

namespace engine {

class WebRequest;

class NetSystem final : public RuntimeSystem {
 public:
  explicit NetSystem(Runtime& runtime);
  ~NetSystem() override;
  int Order() const override { return -50; }  // before the systems that read finished downloads
  void BeginFrame() override;

  // Time the transfers may take of each frame; data arriving beyond it waits in its socket for the next frame, so
  // a fast large download never makes a long frame. Each running transfer still takes one piece a frame.
  void SetFrameBudget(double seconds) { frameBudget_ = seconds; }
  double FrameBudget() const { return frameBudget_; }

  void Start(const std::shared_ptr<WebRequest>& request);
  void Cancel(WebRequest& request);
  size_t RunningCount() const { return transfers_.size() + files_.size(); }

  // Plain http is allowed only to this machine; https and file:// everywhere. Empty when the address may be
  // requested, otherwise the reason.
  static std::string CheckAddress(const std::string& url, bool isRedirect);

 private:
  struct Transfer;
  bool Launch(const std::shared_ptr<WebRequest>& request);
  void ReadFile(const std::shared_ptr<WebRequest>& request);
  void Complete(Transfer& transfer, int curlCode);
  void Remove(Transfer& transfer);

  static size_t OnBody(char* data, size_t size, size_t count, void* user);
  static size_t OnHeader(char* data, size_t size, size_t count, void* user);
  static int OnProgress(void* user, std::int64_t total, std::int64_t, std::int64_t, std::int64_t);

  bool OverBudget() const;

  bool headless_;
  void* multi_ = nullptr;
  double frameBudget_ = 0.002;
  std::chrono::steady_clock::time_point deadline_{};
  std::int64_t receivedBytes_ = 0;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::vector<std::shared_ptr<WebRequest>> files_;
};

}  // namespace engine
