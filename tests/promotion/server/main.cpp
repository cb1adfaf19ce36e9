// promotion_test_server --catalogue DIR [--port-file F] [--log L]: serves the catalogue until killed; writes its
// port to F and a JSON line a request to L.
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <thread>

#include "tests/promotion/server/PromotionTestServer.h"

namespace {
// The handler only sets this flag, of the type that a signal handler may write. The loop in main
// looks at it every 100 ms and returns normally, so the server's destructor still runs and stops
// the serving before the process ends.
volatile std::sig_atomic_t stop = 0;
void OnSignal(int) { stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  std::string catalogue;
  std::string portFile;
  std::string logFile;
  // Options are name and value pairs, hence the step of two.
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--catalogue"))
      catalogue = argv[i + 1];
    else if (!std::strcmp(argv[i], "--port-file"))
      portFile = argv[i + 1];
    else if (!std::strcmp(argv[i], "--log"))
      logFile = argv[i + 1];
    else {
      std::cerr << "unknown option " << argv[i] << "\n";
      return 2;
    }
  }
  if (catalogue.empty()) {
    std::cerr << "usage: promotion_test_server --catalogue DIR [--port-file F] [--log L]\n";
    return 2;
  }
  worksite::testing::PromotionTestServer server(catalogue);
  if (!logFile.empty()) server.SetLogFile(logFile);
  if (!server.Start()) {
    std::cerr << "promotion_test_server: " << server.error() << "\n";
    return 1;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::cout << "promotion_test_server on 127.0.0.1:" << server.port() << std::endl;
  // The port is known only after Start has bound it. The temporary stream closes at the end of the
  // statement, so the file is complete before the wait begins.
  if (!portFile.empty()) std::ofstream(portFile) << server.port() << "\n";
  while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  return 0;
}
