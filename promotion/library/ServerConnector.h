#pragma once
// The promotion server's client: signed POST requests of compact JSON bodies, replies read into records, each
// outcome reported once through the caller's two callbacks. Every request is a routine the caller runs on one of
// its components; stopping the component's routines stops the request, and no callback follows.
//
// Settings come from the resource "Promotion/ServerConnector" (a JSON object: addressHeader, addressIP, port,
// appKey, appSecretId, timeout in seconds). As shipped the address is empty: then nothing is sent, the guard is not
// touched and no callback runs; the first such request of the run says so once ("Promotion offline: no server
// address").
//
// Signing: the body as sent, the timestamp and the secret suffix (app secret id, then app key) joined; spaces
// (U+0020 only) removed; the UTF-16 code units sorted; UTF-8; SHA-1 as 40 lower-case hex digits. The timestamp is
// the milliseconds since 1970 saturated to a 32-bit integer, so "2147483647" on any current date. The query carries
// the app key, so no log line shows the URL with its query.
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Routine.h"
#include "promotion/library/PromotRequestBody.h"
#include "promotion/library/PromotResponseBody.h"

namespace Vorbel {

struct ServerSettings {
  std::string addressHeader = "https";
  std::string addressIP;
  std::string port = "8090";
  std::string appKey;
  std::string appSecretId;
  float timeout = 30.0f;  // the whole request, seconds
};

class ServerConnector {
 public:
  template <class T>
  using Success = std::function<void(T&)>;
  using Fail = std::function<void(const std::string&)>;

  static constexpr const char* getGamePromotFlagAPI = "/game/promote/enable";
  static constexpr const char* getPromotGameListAPI = "/game/promote/active/list";
  static constexpr const char* getUnPromotGameListAPI = "/game/promote/inactive/list";
  static constexpr const char* getGameResourceListAPI = "/game/resource/list";
  static constexpr const char* sendGameStartEventApi = "/statistic/game/start";
  static constexpr const char* sendResourceDisplayedEventApi = "/statistic/resource/show";
  static constexpr const char* sendResourceClickEventApi = "/statistic/resource/click";
  // Replies larger than this end as a transport error.
  static constexpr long long maxReplyBytes = 1 << 20;

  // The settings in use: read from the resource on first use unless set with Configure.
  static const ServerSettings& Settings();
  static void Configure(ServerSettings settings);
  // Reads settings from JSON text; false (settings untouched) when it is not an object of the right types.
  static bool ParseSettings(const std::string& json, ServerSettings& out, std::string& error);
  static bool HasServer() { return !Settings().addressIP.empty(); }

  static bool inActioning() { return _inActioning; }
  static void inActioning(bool value) { _inActioning = value; }

  static engine::Routine RequestGamePromotFlag(std::string bundle, PromotPlatformType platform,
                                               Success<PromotResponseBodyPromotFlag> successCallback,
                                               Fail faillCallback);
  static engine::Routine RequestPromotGameList(std::string bundle, PromotPlatformType platform,
                                               Success<PromotResponseBodyOnPromotGames> successCallback,
                                               Fail faillCallback, std::vector<PromotResourceType> resource_type);
  static engine::Routine RequestUnPromotGameList(std::string bundle, PromotPlatformType platform, int pageIndex,
                                                 Success<PromotResponseBodyUnPromotGames> successCallback,
                                                 Fail faillCallback, std::vector<PromotResourceType> resource_type);
  static engine::Routine RequestGamePromotResources(Success<PromotResponseBodyAdditionPromotGames> successCallback,
                                                    Fail faillCallback,
                                                    std::vector<PromotRequestBodyGameResource> _game_ids);
  static engine::Routine SendGameStartEvent(std::string bundle, PromotPlatformType platform,
                                            Success<PromotResponseBodyMessage> successCallback, Fail faillCallback,
                                            bool checkActioning);
  static engine::Routine SendClickEvenst(Success<PromotResponseBodyMessage> successCallback, Fail faillCallback,
                                         bool checkActioning, std::vector<PromotEventBodyPromotIDs> promotIds);
  static engine::Routine SendDisplayedEvenst(Success<PromotResponseBodyMessage> successCallback, Fail faillCallback,
                                             bool checkActioning, std::vector<PromotEventBodyPromotIDs> promotIds);

  // header "://" host ":" port
  static std::string address();
  static std::string GetTimeStamp();
  static std::string GetTimeStamp(double millisecondsSince1970);
  // SHA-1 of the two texts and the signing suffix, joined in that order.
  static std::string GetSign(const std::string& first, const std::string& second);
  static std::string GetSHA1(const std::string& input);
  // Appends "?timestamp=..&sign=..&appkey=.." to the URL for the body text.
  static void SignConnectUrl(std::string& url, const std::string& body);

  static void ResetStatics();

 private:
  template <class Reply>
  static engine::Routine Connect(std::string api, std::string body, Success<Reply> success, Fail fail,
                                 bool checkActioning);

  static inline bool _inActioning = false;
  static inline bool offlineReported = false;
};

}  // namespace Vorbel
