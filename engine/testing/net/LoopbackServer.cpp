/*
 * Serves http or https on a loopback port the system picks, from a background thread that the
 * destructor stops and joins. Handlers are set first; Start then binds, launches the thread and
 * waits for it to listen, and Url needs the port found there. The certificate maker writes the PEM
 * pair that the https constructor loads.
 */
#include "engine/testing/net/LoopbackServer.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace engine::testing {

TestCertificate TestCertificate::Make(const std::filesystem::path& folder) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  if (key == nullptr || cert == nullptr) throw std::runtime_error("cannot make a test key");
  // The field counts from zero, so 2 means X.509 version 3, the one that carries extensions.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Valid from an hour ago, so a clock slightly behind still accepts it, until a day ahead.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // The issuer is the subject itself and the same key signs below, which makes the certificate
  // self-signed.
  X509_set_issuer_name(cert, name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  // Clients match an address against the alternative name, as an IP entry; the CA flag lets the
  // certificate serve as its own trust root.
  for (const auto& [nid, value] :
       {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    X509_add_ext(cert, extension, -1);
    // Adding an extension copies it, so this one is still ours to free.
    X509_EXTENSION_free(extension);
  }
  // Signed last, since the signature covers the names, dates and extensions set above.
  X509_sign(cert, key, EVP_sha256());

  TestCertificate files{folder / "test-cert.pem", folder / "test-key.pem"};
  std::filesystem::create_directories(folder);
  FILE* out = std::fopen(files.certificateFile.c_str(), "wb");
  PEM_write_X509(out, cert);
  std::fclose(out);
  out = std::fopen(files.keyFile.c_str(), "wb");
  // No cipher is given, so the key is written unencrypted and loads without a passphrase.
  PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(out);
  X509_free(cert);
  EVP_PKEY_free(key);
  return files;
}

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) { AllowKeepAlive(1, 1); }

LoopbackServer::LoopbackServer(const TestCertificate& tls)
    : server_(std::make_unique<httplib::SSLServer>(tls.certificateFile.c_str(), tls.keyFile.c_str())), tls_(true) {
  AllowKeepAlive(1, 1);
}

void LoopbackServer::AllowKeepAlive(int requestsPerConnection, int idleSeconds) {
  server_->set_keep_alive_max_count(static_cast<size_t>(requestsPerConnection));
  server_->set_keep_alive_timeout(idleSeconds);
}

LoopbackServer::~LoopbackServer() {
  // Raised before the stop, so a handler in SleepUnlessStopping returns early and the join does
  // not wait out its sleep.
  stopping_ = true;
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

void LoopbackServer::Handle(const std::string& path, Handler handler) { server_->Get(path, std::move(handler)); }
void LoopbackServer::HandlePost(const std::string& path, Handler handler) { server_->Post(path, std::move(handler)); }

bool LoopbackServer::Start() {
  if (!server_->is_valid()) return false;
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) return false;
  // The wait after this lets Start return only once the server runs, so an immediate request or
  // stop finds it listening.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

std::string LoopbackServer::Url(const std::string& path) const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::SleepUnlessStopping(double seconds) const {
  // Sleeps in 5 ms slices, which bounds how late a stop is noticed.
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!stopping_ && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace engine::testing
