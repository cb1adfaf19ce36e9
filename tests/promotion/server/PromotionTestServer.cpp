/*
 * Plays the promotion service over local HTTP from a catalogue on disk. Start loads the keys, flag
 * and games, then registers the handlers and opens the port. A POST has its signature checked, is
 * recorded, gets a reply built from the catalogue, and only then is that reply bent by the fault
 * set for its path; file requests go through their own handler and faults. Tests change faults and
 * data while handlers run, so the state that changes after Start is guarded by one mutex, and the
 * request lists are handed out as copies.
 */
#include "tests/promotion/server/PromotionTestServer.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Digest.h"
#include "engine/core/Utf8.h"

namespace worksite::testing {
namespace {

// Every path here gets a POST and a GET handler in Start. The statistic paths have no branch in
// HandlePost, so a signed report is answered with just the code and message.
const char* const kPaths[] = {"/game/promote/enable",     "/game/promote/active/list", "/game/promote/inactive/list",
                              "/game/resource/list",      "/statistic/game/start",     "/statistic/resource/show",
                              "/statistic/resource/click"};

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string and no error; for the catalogue, the JSON parse then throws and Start fails.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Cuts the raw target instead of using parsed parameters, so the order and encoding stay as sent,
// which CheckQuery depends on. Without a question mark the result is empty.
std::string QueryOf(const std::string& target) {
  const size_t mark = target.find('?');
  return mark == std::string::npos ? std::string() : target.substr(mark + 1);
}

}  // namespace

PromotionTestServer::PromotionTestServer(std::filesystem::path catalogueDir) : dir_(std::move(catalogueDir)) {}

PromotionTestServer::~PromotionTestServer() = default;

// On failure it returns false and leaves the reason in error_. Members read with at() are
// required, and one that is missing or has the wrong type ends in the catch below.
bool PromotionTestServer::Start() {
  try {
    const nlohmann::json catalogue = nlohmann::json::parse(ReadFile(dir_ / "catalogue.json"));
    appKey_ = catalogue.at("appKey").get<std::string>();
    appSecretId_ = catalogue.at("appSecretId").get<std::string>();
    flag_ = catalogue.at("flag");
    pageSize_ = catalogue.at("pageSize").get<int>();
    for (const auto& g : catalogue.at("games")) {
      Game game;
      // The name of the active list, from which HandlePost makes the member name: inner becomes
      // inner_games. An empty name puts the game in the inactive list instead.
      game.list = g.value("list", "");
      game.listed = g;
      // What stays in listed is what clients see. The list name is for the server alone, and
      // GameJson builds the resources afresh for each reply.
      game.listed.erase("list");
      game.listed.erase("resources");
      for (const auto& r : g.at("resources")) {
        Resource resource;
        resource.file = r.at("file").get<std::string>();
        resource.listed = r;
        // The file name is kept apart for HandleFile and taken out of what is sent, so clients
        // know a resource only by its id.
        resource.listed.erase("file");
        game.resources.push_back(std::move(resource));
      }
      games_.push_back(std::move(game));
    }
  } catch (const std::exception& e) {
    error_ = std::string("catalogue: ") + e.what();
    return false;
  }
  for (const char* path : kPaths) {
    const std::string p = path;
    // The path is captured by value, as the handler outlives this loop's string.
    server_.HandlePost(p, [this, p](const httplib::Request& req, httplib::Response& res) { HandlePost(p, req, res); });
    // A GET is refused but still recorded, with signOk false, so a test can see that a client used
    // the wrong method.
    server_.server().Get(p, [this, p](const httplib::Request& req, httplib::Response& res) {
      Record({"GET", p, QueryOf(req.target), req.body, false});
      res.status = 405;
    });
  }
  // The group captures everything after /files/, and HandleFile reads it as the resource id.
  server_.Handle(R"(/files/(.+))",
                 [this](const httplib::Request& req, httplib::Response& res) { HandleFile(req, res); });
  // Opened last, so the handlers and the catalogue are in place before the first request can come
  // in.
  if (!server_.Start()) {
    error_ = "no port";
    return false;
  }
  return true;
}

// An empty path, as at the start, means that nothing is written.
void PromotionTestServer::SetLogFile(const std::filesystem::path& file) {
  std::lock_guard lock(mutex_);
  logFile_ = file;
}

// The fault stays on for every later request to this path until it is set again; Fault::None
// clears it.
void PromotionTestServer::SetFault(const std::string& path, Fault fault) {
  std::lock_guard lock(mutex_);
  faults_[path] = fault;
}

// Keyed by resource id, as in the file address, and not by the name of the file on disk.
void PromotionTestServer::SetFileFault(const std::string& resourceId, FileFault fault) {
  std::lock_guard lock(mutex_);
  fileFaults_[resourceId] = fault;
}

// Changes the resource in each game that lists it, and the value becomes a JSON string whatever
// type it had. The next reply shows it, since GameJson copies the listed members each time.
void PromotionTestServer::SetResourceMember(const std::string& resourceId, const std::string& member,
                                            const std::string& value) {
  std::lock_guard lock(mutex_);
  for (auto& game : games_)
    for (auto& resource : game.resources)
      if (resource.listed.value("resource_id", "") == resourceId) resource.listed[member] = value;
}

void PromotionTestServer::SetFlag(bool enablePromoteOther) {
  std::lock_guard lock(mutex_);
  flag_["enable_promote_other"] = enablePromoteOther;
}

std::vector<PromotionTestServer::Request> PromotionTestServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

// Filters the copy that Requests makes and takes no lock of its own, since locking here too would
// take the same mutex twice on one thread.
std::vector<PromotionTestServer::Request> PromotionTestServer::RequestsTo(const std::string& path) const {
  std::vector<Request> out;
  for (auto& r : Requests())
    if (r.path == path) out.push_back(r);
  return out;
}

std::vector<std::string> PromotionTestServer::FilesServed() const {
  std::lock_guard lock(mutex_);
  return served_;
}

// Joins body, timestamp, secret id and key, drops the spaces, sorts what is left and hashes it.
// Leaving the last two aside, body "b a" with timestamp 21 becomes "ba21" and then "12ab". The
// sort runs over UTF-16 units, not bytes, so a character outside the basic plane counts as two
// units that may end up apart.
std::string PromotionTestServer::ExpectedSign(const std::string& body, const std::string& timestamp) const {
  std::u16string units = engine::Utf8::ToUtf16(body + timestamp + appSecretId_ + appKey_);
  units.erase(std::remove(units.begin(), units.end(), u' '), units.end());
  std::sort(units.begin(), units.end());
  return engine::Digest::Sha1Hex(engine::Utf8::FromUtf16(units));
}

bool PromotionTestServer::CheckQuery(const httplib::Request& req, const std::string& body) const {
  // Exactly timestamp, sign, appkey, in this order.
  const std::string query = QueryOf(req.target);
  std::vector<std::pair<std::string, std::string>> pairs;
  std::stringstream parts(query);
  for (std::string part; std::getline(parts, part, '&');) {
    // Splits at the first equals sign, so a value may contain more of them. Nothing is
    // percent-decoded.
    const size_t eq = part.find('=');
    if (eq == std::string::npos) return false;
    pairs.emplace_back(part.substr(0, eq), part.substr(eq + 1));
  }
  if (pairs.size() != 3 || pairs[0].first != "timestamp" || pairs[1].first != "sign" || pairs[2].first != "appkey")
    return false;
  // The timestamp must be this one text, so a value from a real clock is refused. The signature is
  // worked out again from the body exactly as it arrived.
  return pairs[0].second == "2147483647" && pairs[2].second == appKey_ &&
         pairs[1].second == ExpectedSign(body, pairs[0].second);
}

// Kinds come as strings, so ["1","3"] gives {1, 3}; entries of another type are skipped. Anything
// but an array gives an empty set, with which GameJson lists the game without resources.
std::set<int> PromotionTestServer::KindsOf(const nlohmann::json& list) {
  std::set<int> kinds;
  if (list.is_array())
    for (const auto& k : list)
      if (k.is_string()) kinds.insert(std::stoi(k.get<std::string>()));
  return kinds;
}

// Copies the listed members and adds the resources of the wanted kinds. It reads data that the
// setters change, so HandlePost calls it with the mutex held.
nlohmann::json PromotionTestServer::GameJson(const Game& game, const std::set<int>& kinds) const {
  nlohmann::json j = game.listed;
  nlohmann::json resources = nlohmann::json::array();
  for (const auto& resource : game.resources) {
    // A resource without a type counts as -1 and is left out unless -1 was asked for.
    if (!kinds.count(resource.listed.value("resource_type", -1))) continue;
    nlohmann::json r = resource.listed;
    // Built per reply because the port is known only once the server runs. The id at the end is
    // what HandleFile looks up.
    r["url"] = "http://127.0.0.1:" + std::to_string(port()) + "/files/" + resource.listed.value("resource_id", "");
    resources.push_back(std::move(r));
  }
  j["resources"] = std::move(resources);
  return j;
}

// Locks the mutex itself, so callers must not hold it. The log file gets one JSON object a line
// and is opened anew for each request, so every line is on disk when the call returns.
void PromotionTestServer::Record(Request request) {
  std::lock_guard lock(mutex_);
  if (!logFile_.empty()) {
    nlohmann::json line = {{"method", request.method},
                           {"path", request.path},
                           {"query", request.query},
                           {"body", request.body},
                           {"signOk", request.signOk}};
    std::ofstream(logFile_, std::ios::app)
        << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  }
  requests_.push_back(std::move(request));
}

// The request is recorded before any fault acts, so even a stalled or failed one shows up in
// Requests, and tests can wait for it there.
void PromotionTestServer::HandlePost(const std::string& path, const httplib::Request& req, httplib::Response& res) {
  const bool signOk = CheckQuery(req, req.body);
  Record({"POST", path, QueryOf(req.target), req.body, signOk});
  Fault fault = Fault::None;
  nlohmann::json reply;
  {
    std::lock_guard lock(mutex_);
    if (auto it = faults_.find(path); it != faults_.end()) fault = it->second;
    // A bad signature gets no catalogue data, only its code in an ordinary reply. The fault for
    // the path still applies to it.
    if (!signOk) {
      reply = {{"code", "1001"}, {"msg", "bad signature"}};
    } else {
      // Parsing without exceptions gives a discarded value for bad JSON. That and any other
      // non-object become an empty object, so the lookups below fall back to their defaults.
      nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
      if (!body.is_object()) body = nlohmann::json::object();
      reply = {{"code", "0000"}, {"msg", "ok"}};
      if (path == "/game/promote/enable") {
        for (auto& [key, value] : flag_.items()) reply[key] = value;
      } else if (path == "/game/promote/active/list") {
        const std::set<int> kinds = KindsOf(body.value("resource_type", nlohmann::json()));
        // Both lists are created first, so a list without games is sent as an empty array and not
        // left out.
        reply["inner_games"] = nlohmann::json::array();
        reply["ext_games"] = nlohmann::json::array();
        for (const auto& game : games_)
          if (!game.list.empty()) reply[game.list + "_games"].push_back(GameJson(game, kinds));
      } else if (path == "/game/promote/inactive/list") {
        const std::set<int> kinds = KindsOf(body.value("resource_type", nlohmann::json()));
        // Pages count from 1 and come as strings; a missing page reads as 0 and gives no games.
        // With a page size of 2, page 2 takes the indexes 2 and 3.
        const int page = std::atoi(body.value("page", "0").c_str());
        reply["games"] = nlohmann::json::array();
        int index = 0;
        for (const auto& game : games_) {
          if (!game.list.empty()) continue;
          if (page >= 1 && index >= (page - 1) * pageSize_ && index < page * pageSize_)
            reply["games"].push_back(GameJson(game, kinds));
          // Counts only the inactive games, as the others were skipped above, so pages are full
          // whatever the order in the catalogue.
          ++index;
        }
      } else if (path == "/game/resource/list") {
        reply["results"] = nlohmann::json::array();
        // Each asked game brings its own kinds of resource. An id that is not in the catalogue
        // adds nothing to the results.
        for (const auto& asked : body.value("game_ids", nlohmann::json::array())) {
          const std::string id = asked.value("game_id", "");
          for (const auto& game : games_)
            if (game.listed.value("game_id", "") == id)
              reply["results"].push_back(GameJson(game, KindsOf(asked.value("resource_type", nlohmann::json()))));
        }
      }
    }
  }
  // Runs after the lock is released; a stall that held it would block the other handlers and the
  // test's own calls. Cases that return have written their whole response, while those that break
  // pass the altered reply on to the common end.
  switch (fault) {
    case Fault::None: break;
    case Fault::Stall:
      while (!server_.Stopping()) server_.SleepUnlessStopping(0.05);
      return;
    case Fault::Http500:
      res.status = 500;
      res.set_content(R"({"code":"9999","msg":"server error"})", "application/json");
      return;
    case Fault::NotJson: res.set_content("<html>not json</html>", "text/html"); return;
    // Numbers and strings change places: the message becomes a number, the flag a string, and the
    // first game of each filled list gets its rating as a string.
    case Fault::WrongTypes:
      reply["msg"] = 12;
      if (reply.contains("enable_promote_other")) reply["enable_promote_other"] = "yes";
      for (const char* list : {"inner_games", "ext_games", "games", "results"})
        if (reply.contains(list) && !reply[list].empty()) reply[list][0]["rating_value"] = "4.5";
      break;
    // The null goes behind the valid entries, so a client meets it after reading good ones.
    case Fault::NullEntry:
      for (const char* list : {"inner_games", "ext_games", "games", "results"})
        if (reply.contains(list)) reply[list].push_back(nullptr);
      break;
    case Fault::Code2001: reply = {{"code", "2001"}, {"msg", "game not registered"}}; break;
    case Fault::Empty: res.set_content("", "application/json"); return;
    case Fault::OnlyCode: reply = {{"code", "0000"}}; break;
    // 1,048,576 + 1,024 = 1,049,600 characters, which takes the body just over 1 MiB while it is
    // still valid JSON.
    case Fault::TooLarge: reply["msg"] = std::string((1 << 20) + 1024, 'x'); break;
  }
  // Replacing bad UTF-8 keeps dump from throwing on text that came in from outside.
  res.set_content(reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
}

// File requests carry no signature to check, so they are recorded as signed. The id is noted in
// served_ before the lookup, so FilesServed also lists requests that end in an error.
void PromotionTestServer::HandleFile(const httplib::Request& req, httplib::Response& res) {
  const std::string id = req.matches.size() > 1 ? std::string(req.matches[1]) : std::string();
  Record({req.method, "/files/" + id, QueryOf(req.target), {}, true});
  std::string file;
  FileFault fault = FileFault::None;
  {
    std::lock_guard lock(mutex_);
    served_.push_back(id);
    if (auto it = fileFaults_.find(id); it != fileFaults_.end()) fault = it->second;
    for (const auto& game : games_)
      for (const auto& resource : game.resources)
        if (resource.listed.value("resource_id", "") == id) file = resource.file;
  }
  // An unknown id ends here as well, so a wrong address and the fault look the same to the client.
  if (file.empty() || fault == FileFault::Http404) {
    res.status = 404;
    return;
  }
  switch (fault) {
    case FileFault::Expired:
      res.status = 403;
      res.set_content(
          "<Error><Code>AccessDenied</Code><Message>Request has expired</Message><Expires>2020-01-01"
          "</Expires></Error>",
          "application/xml");
      return;
    case FileFault::WrongBytes: res.set_content("damaged bytes", "application/octet-stream"); return;
    // 80 MiB, or 83,886,080 bytes, made in memory for this one reply. The cast makes the shift run
    // in size_t.
    case FileFault::Huge: res.set_content(std::string(size_t{80} << 20, 'x'), "application/octet-stream"); return;
    default: break;
  }
  // Read from disk on each request, relative to the directory of the catalogue, and outside the
  // lock.
  res.set_content(ReadFile(dir_ / file), "application/octet-stream");
}

}  // namespace worksite::testing
