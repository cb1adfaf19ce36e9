#pragma once
// A promotion server for tests and local runs, on 127.0.0.1 over plain http: the seven request paths (POST only),
// each request's query checked (order timestamp, sign, appkey; the constant timestamp; the app key; the signature
// recomputed here from the body as received), and the catalogue's files by GET under "/files/<resource id>".
// A request with a bad query gets code "1001". Every request is recorded.
//
// The catalogue (DIR/catalogue.json) names the flag, the page size, the app key and secret, and the games: promoted
// ones ("list": "inner" or "ext") and un-promoted ones, each with resources whose bytes are files of DIR.
//
// Tests break it per path or per resource: stalls, HTTP 500, text that is not JSON, members of the wrong type, a
// null list entry, code "2001", a reply past the client's limit; expired, wrong-sum or oversized files.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/testing/net/LoopbackServer.h"

namespace worksite::testing {

class PromotionTestServer {
 public:
  enum class Fault { None, Stall, Http500, NotJson, WrongTypes, NullEntry, Code2001, Empty, OnlyCode, TooLarge };
  enum class FileFault { None, Expired, Http404, WrongBytes, Huge };

  struct Request {
    std::string method;
    std::string path;
    std::string query;
    std::string body;
    bool signOk = false;
  };

  explicit PromotionTestServer(std::filesystem::path catalogueDir);
  ~PromotionTestServer();
  // False when the catalogue does not read or no port could be bound (the reason in error()).
  bool Start();
  int port() const { return server_.port(); }
  const std::string& error() const { return error_; }
  // A JSON object a line: method, path, query, body, signOk.
  void SetLogFile(const std::filesystem::path& file);

  void SetFault(const std::string& path, Fault fault);
  void SetFileFault(const std::string& resourceId, FileFault fault);
  // Changes a member of a resource as the lists describe it ("md5", "resource_id", "name"); the file stays.
  void SetResourceMember(const std::string& resourceId, const std::string& member, const std::string& value);
  void SetFlag(bool enablePromoteOther);

  std::vector<Request> Requests() const;
  std::vector<Request> RequestsTo(const std::string& path) const;
  // Resource ids fetched under "/files/", in order.
  std::vector<std::string> FilesServed() const;
  const std::string& appKey() const { return appKey_; }
  const std::string& appSecretId() const { return appSecretId_; }

  // The signature the client must send for a body and timestamp (computed here, independently of the client).
  std::string ExpectedSign(const std::string& body, const std::string& timestamp) const;

 private:
  struct Resource {
    nlohmann::json listed;  // as the lists show it (url filled per request)
    std::string file;
  };
  struct Game {
    nlohmann::json listed;  // without resources
    std::string list;       // "inner", "ext" or "" (un-promoted)
    std::vector<Resource> resources;
  };

  void HandlePost(const std::string& path, const httplib::Request& req, httplib::Response& res);
  void HandleFile(const httplib::Request& req, httplib::Response& res);
  bool CheckQuery(const httplib::Request& req, const std::string& body) const;
  nlohmann::json GameJson(const Game& game, const std::set<int>& kinds) const;
  static std::set<int> KindsOf(const nlohmann::json& list);
  void Record(Request request);

  std::filesystem::path dir_;
  mutable std::mutex mutex_;
  std::string error_;
  std::string appKey_;
  std::string appSecretId_;
  nlohmann::json flag_;
  int pageSize_ = 10;
  std::vector<Game> games_;
  std::map<std::string, Fault> faults_;
  std::map<std::string, FileFault> fileFaults_;
  std::vector<Request> requests_;
  std::vector<std::string> served_;
  std::filesystem::path logFile_;
  // Last, so it stops (and its handlers end) before the state they use goes.
  engine::testing::LoopbackServer server_;
};

}  // namespace worksite::testing
