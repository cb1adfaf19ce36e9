/*
 * Builds, signs and posts each request, then hands the reply to the caller's callbacks. The
 * Request and Send methods write their record as JSON at the call and pass the text to Connect,
 * which signs the URL, waits for the transfer, reads the reply and chooses the callback by the
 * reply code. The settings, the in-flight flag and the offline notice are static, so all requests
 * share them. ResetStatics returns them to their starting values.
 */
#include "promotion/library/ServerConnector.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <optional>

#include "engine/core/Digest.h"
#include "engine/core/Utf8.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "promotion/library/JsonCustom.h"
#include "promotion/library/PromotDebug.h"

namespace Vorbel {
namespace {

// An empty optional means the settings were not read yet, which differs from settings that were
// read and have an empty address.
std::optional<ServerSettings>& StoredSettings() {
  static std::optional<ServerSettings> settings;
  return settings;
}

// Without a running engine the id is empty.
std::string DeviceId() {
  engine::Runtime* runtime = engine::Runtime::TryCurrent();
  return runtime ? runtime->GetDevice().DeviceUniqueIdentifier() : std::string();
}

// Clears the in-flight guard when a guarded request's routine ends, also when it is stopped before its reply:
// otherwise one stopped request would leave every later guarded request refused for the rest of the run.
struct GuardHold {
  bool held = false;
  ~GuardHold() {
    if (held) ServerConnector::inActioning(false);
  }
};

// The repair runs first, so the callback gets decoded names. An exception from the repair or the
// callback, or an absent callback, is logged here and does not turn into a fail call. The record
// belongs to the request's routine: a callback must copy what it keeps, though the game pointers
// in it can be shared.
template <class Reply>
void InvokeSuccess(const std::string& endpoint, Reply& record, const ServerConnector::Success<Reply>& success) {
  try {
    record.CheckAndFixNullError();
    if (!success) throw std::runtime_error("no success callback");
    success(record);
  } catch (const std::exception& e) {
    PromotDebug::LogError("End Connect:" + endpoint + " success callback Error:" + e.what());
  }
}

// A caller may leave out the fail callback; the failure text is then dropped.
void InvokeFail(const ServerConnector::Fail& fail, const std::string& text) {
  if (fail) fail(text);
}

}  // namespace

bool ServerConnector::ParseSettings(const std::string& json, ServerSettings& out, std::string& error) {
  try {
    const nlohmann::json j = nlohmann::json::parse(json);
    if (!j.is_object()) throw std::runtime_error("not an object");
    // Values are collected in a fresh record and moved to the output only after every member was
    // read, so a wrong type halfway changes nothing. Members that are absent take the defaults,
    // not the values the output had: an object with only port "9000" gives "https", an empty
    // address and 30 seconds. A port written as the number 9000 throws and yields false.
    ServerSettings s;
    auto text = [&](const char* name, std::string& field) {
      if (auto it = j.find(name); it != j.end()) field = it->get<std::string>();
    };
    text("addressHeader", s.addressHeader);
    text("addressIP", s.addressIP);
    text("port", s.port);
    text("appKey", s.appKey);
    text("appSecretId", s.appSecretId);
    if (auto it = j.find("timeout"); it != j.end()) s.timeout = it->get<float>();
    out = std::move(s);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

const ServerSettings& ServerConnector::Settings() {
  auto& stored = StoredSettings();
  if (!stored) {
    // The defaults are put in place before the resource is tried, so an unreadable or absent
    // resource leaves usable values. The outcome is kept either way: the resource is not tried
    // again until ResetStatics.
    stored.emplace();
    if (engine::Runtime::TryCurrent()) {
      if (auto asset = engine::Resources::Load<engine::TextAsset>("Promotion/ServerConnector", true)) {
        std::string error;
        if (!ParseSettings(asset->text, *stored, error))
          PromotDebug::LogError("ServerConnector settings unreadable: " + error);
      }
    }
  }
  // ResetStatics destroys the object behind this reference, so callers should not keep it.
  return *stored;
}

// Replaces the whole record. Called before the first use, it also keeps the resource from being
// read.
void ServerConnector::Configure(ServerSettings settings) { StoredSettings() = std::move(settings); }

// The next Settings call reads the resource again, and the offline notice may appear once more.
void ServerConnector::ResetStatics() {
  StoredSettings().reset();
  _inActioning = false;
  offlineReported = false;
}

std::string ServerConnector::address() {
  const ServerSettings& s = Settings();
  return s.addressHeader + "://" + s.addressIP + ":" + s.port;
}

std::string ServerConnector::GetTimeStamp(double millisecondsSince1970) {
  constexpr double high = std::numeric_limits<int>::max();
  constexpr double low = std::numeric_limits<int>::min();
  // The clamp must come before the cast, because converting a double outside the int range is
  // undefined. In range the fraction is cut off: 1500.9 gives "1500".
  const int value = static_cast<int>(std::clamp(millisecondsSince1970, low, high));
  return std::to_string(value);
}

// The device clock is used while the engine runs, the system clock otherwise.
std::string ServerConnector::GetTimeStamp() {
  engine::Runtime* runtime = engine::Runtime::TryCurrent();
  const double now = runtime ? static_cast<double>(runtime->GetDevice().UtcMilliseconds())
                             : static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                       std::chrono::system_clock::now().time_since_epoch())
                                                       .count());
  return GetTimeStamp(now);
}

std::string ServerConnector::GetSign(const std::string& first, const std::string& second) {
  const ServerSettings& s = Settings();
  return GetSHA1(first + second + s.appSecretId + s.appKey);
}

// Because the characters are sorted, only which characters occur and how often counts, not their
// order: "c a1" and "1ac" both hash "1ac". The sort works on UTF-16 units; sorting the UTF-8 bytes
// would break up multi-byte characters and give another digest.
std::string ServerConnector::GetSHA1(const std::string& input) {
  std::u16string units = engine::Utf8::ToUtf16(input);
  std::erase(units, u' ');
  std::sort(units.begin(), units.end());
  std::string error;
  std::string digest = engine::Digest::Sha1Hex(engine::Utf8::FromUtf16(units), &error);
  // An empty digest marks a failure; it is logged and the empty text goes back to the caller.
  if (digest.empty()) PromotDebug::LogError("SHA1 Error:" + error);
  return digest;
}

// One timestamp is taken and used for both the signature and the query; reading the clock twice
// could make them differ. The body must be the exact text that is posted.
void ServerConnector::SignConnectUrl(std::string& url, const std::string& body) {
  const std::string timestamp = GetTimeStamp();
  const std::string sign = GetSign(body, timestamp);
  url += "?timestamp=" + timestamp + "&sign=" + sign + "&appkey=" + Settings().appKey;
}

// The parameters are taken by value because the routine outlives the call that made it: they live
// in its frame across the wait for the reply.
template <class Reply>
engine::Routine ServerConnector::Connect(std::string api, std::string body, Success<Reply> success, Fail fail,
                                         bool checkActioning) {
  if (!HasServer()) {
    if (!offlineReported) {
      offlineReported = true;
      PromotDebug::PrintMessage("Promotion offline: no server address");
    }
    co_return;
  }
  // Declared before the flag is set, so that stopping the routine during the wait below still runs
  // its destructor.
  GuardHold guard;
  if (checkActioning) {
    if (inActioning()) InvokeFail(fail, PromotDebug::WaitForLastOneRequest);
    inActioning(true);
    guard.held = true;
  }
  const std::string endpoint = address() + api;
  PromotDebug::Log("Start Connect:" + endpoint);
  std::string url = endpoint;
  SignConnectUrl(url, body);
  const double started = engine::Time::realtimeSinceStartupAsDouble();
  PromotDebug::Log("Start Connect Body:" + body);

  auto request = engine::WebRequest::Post(url, body);
  request->timeout = Settings().timeout;
  request->maxResponseBytes = maxReplyBytes;
  co_await request->Send();

  // An exception while the reply is read or the fail callback runs ends as a log line, and the
  // code after the catch still releases the flag.
  try {
    const std::string text = request->text();
    if (request->error().empty()) {
      PromotDebug::Log("url:" + endpoint + " -> Result Text:" + text);
      Reply record;
      bool ok = false;
      JsonCustom::ToObject(text, record, ok);
      // Cleared before the callback runs, so a callback that asks inActioning() finds it false.
      if (checkActioning) inActioning(false);
      PromotDebug::Log(endpoint +
                       " Use Time:" + std::to_string(engine::Time::realtimeSinceStartupAsDouble() - started));
      // Both tests must pass: text that reads well but carries a code such as "0001" goes to the
      // fail callback with the whole reply text.
      if (ok && record.code == "0000") {
        InvokeSuccess(endpoint, record, success);
      } else {
        InvokeFail(fail, " www.Text " + text);
      }
    } else {
      if (checkActioning) inActioning(false);
      InvokeFail(fail, "www.Error:" + request->error() + " www.Text " + text);
    }
  } catch (const std::exception& e) {
    PromotDebug::LogError("Connect " + endpoint + ", Exception:" + e.what());
  }
  if (checkActioning) inActioning(false);
  // The routine's frame may be destroyed some time after it ends, when another request may hold
  // the flag; the destructor must not clear it then.
  guard.held = false;
}

// The body is written now, not when the routine runs; for IOS the platform member is "1". This
// request takes the in-flight flag.
engine::Routine ServerConnector::RequestGamePromotFlag(std::string bundle, PromotPlatformType platform,
                                                       Success<PromotResponseBodyPromotFlag> successCallback,
                                                       Fail faillCallback) {
  return Connect<PromotResponseBodyPromotFlag>(
      getGamePromotFlagAPI, JsonCustom::ToJson(PromotRequestBodyGameKey(std::move(bundle), platform)),
      std::move(successCallback), std::move(faillCallback), true);
}

// Runs without the in-flight flag, so it can overlap other requests. The kinds Icon and ShortVideo
// are sent as "0" and "4".
engine::Routine ServerConnector::RequestPromotGameList(std::string bundle, PromotPlatformType platform,
                                                       Success<PromotResponseBodyOnPromotGames> successCallback,
                                                       Fail faillCallback,
                                                       std::vector<PromotResourceType> resource_type) {
  return Connect<PromotResponseBodyOnPromotGames>(
      getPromotGameListAPI,
      JsonCustom::ToJson(PromotRequestBodyResourceType(std::move(bundle), platform, resource_type)),
      std::move(successCallback), std::move(faillCallback), false);
}

// Takes the in-flight flag. The page goes last in the body, after the kinds, and is sent as given:
// index 2 becomes "2".
engine::Routine ServerConnector::RequestUnPromotGameList(std::string bundle, PromotPlatformType platform, int pageIndex,
                                                         Success<PromotResponseBodyUnPromotGames> successCallback,
                                                         Fail faillCallback,
                                                         std::vector<PromotResourceType> resource_type) {
  return Connect<PromotResponseBodyUnPromotGames>(
      getUnPromotGameListAPI,
      JsonCustom::ToJson(PromotRequestBodyResourceTypeAndPage(std::move(bundle), platform, pageIndex, resource_type)),
      std::move(successCallback), std::move(faillCallback), true);
}

// Asks for the resources of several games at once, each entry with its own list of kinds. It does
// not touch the in-flight flag.
engine::Routine ServerConnector::RequestGamePromotResources(
    Success<PromotResponseBodyAdditionPromotGames> successCallback, Fail faillCallback,
    std::vector<PromotRequestBodyGameResource> _game_ids) {
  return Connect<PromotResponseBodyAdditionPromotGames>(
      getGameResourceListAPI, JsonCustom::ToJson(PromotRequestBodyGameResourceList(std::move(_game_ids))),
      std::move(successCallback), std::move(faillCallback), false);
}

// The device id is read at the call. In the body it follows bundle and platform, although the
// constructor takes it first, because base members are written first.
engine::Routine ServerConnector::SendGameStartEvent(std::string bundle, PromotPlatformType platform,
                                                    Success<PromotResponseBodyMessage> successCallback,
                                                    Fail faillCallback, bool checkActioning) {
  return Connect<PromotResponseBodyMessage>(
      sendGameStartEventApi, JsonCustom::ToJson(PromotEventBodyClientDevice(DeviceId(), std::move(bundle), platform)),
      std::move(successCallback), std::move(faillCallback), checkActioning);
}

// One request can carry several reports for this device. The caller decides through checkActioning
// whether it takes the in-flight flag.
engine::Routine ServerConnector::SendClickEvenst(Success<PromotResponseBodyMessage> successCallback, Fail faillCallback,
                                                 bool checkActioning, std::vector<PromotEventBodyPromotIDs> promotIds) {
  return Connect<PromotResponseBodyMessage>(
      sendResourceClickEventApi,
      JsonCustom::ToJson(PromotEventBodyDeviceAndPromotIds(DeviceId(), std::move(promotIds))),
      std::move(successCallback), std::move(faillCallback), checkActioning);
}

// Sends the same body shape as the click report; only the endpoint tells the server which of the
// two it is.
engine::Routine ServerConnector::SendDisplayedEvenst(Success<PromotResponseBodyMessage> successCallback,
                                                     Fail faillCallback, bool checkActioning,
                                                     std::vector<PromotEventBodyPromotIDs> promotIds) {
  return Connect<PromotResponseBodyMessage>(
      sendResourceDisplayedEventApi,
      JsonCustom::ToJson(PromotEventBodyDeviceAndPromotIds(DeviceId(), std::move(promotIds))),
      std::move(successCallback), std::move(faillCallback), checkActioning);
}

}  // namespace Vorbel
