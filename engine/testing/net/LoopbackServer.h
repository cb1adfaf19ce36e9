#pragma once
// A web server on 127.0.0.1 for tests and benchmarks, on a free port, running on its own thread until destroyed.
// Plain http, or https with a certificate made on the spot for 127.0.0.1 (its PEM file is what a client must trust).
//   engine::testing::LoopbackServer server;
//   server.Handle("/hello", [](const auto&, auto& res) { res.set_content("hi", "text/plain"); });
//   auto request = engine::WebRequest::Get(server.Url("/hello"));
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace engine::testing {

// A key and a self-signed certificate for 127.0.0.1, written as PEM files into `folder`.
struct TestCertificate {
  std::filesystem::path certificateFile;
  std::filesystem::path keyFile;
  static TestCertificate Make(const std::filesystem::path& folder);
};

class LoopbackServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  LoopbackServer();                                     // http
  explicit LoopbackServer(const TestCertificate& tls);  // https
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  void Handle(const std::string& path, Handler handler);
  void HandlePost(const std::string& path, Handler handler);
  // Connections close after each answer unless this allows reuse: an idle kept-alive connection would hold the
  // server's shutdown for its whole keep-alive time.
  void AllowKeepAlive(int requestsPerConnection, int idleSeconds);
  // Starts serving (after the handlers are set); false when no port could be bound.
  bool Start();
  int port() const { return port_; }
  std::string Url(const std::string& path) const;
  httplib::Server& server() { return *server_; }
  // Set when the server is stopping: slow handlers poll it so the test never waits on them.
  bool Stopping() const { return stopping_; }
  // Sleeps up to `seconds`, returning early once the server stops.
  void SleepUnlessStopping(double seconds) const;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  int port_ = 0;
  bool tls_ = false;
};

}  // namespace engine::testing
