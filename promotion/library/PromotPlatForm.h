#pragma once
// Store links: a game's, this game's or the publisher's store address turned into the link to open on the platform
// in use (the store app's own scheme on a device, the store's web page in the development editor), opened through
// the device, and the installed-app check of promoted games.
//
// Addresses come from the promotion server, so only store links ("market://", "itms://") and web links (http,
// https) are opened; anything else is refused with a warning.
#include <string>
#include <vector>

#include "promotion/library/PromotResponseBody.h"
#include "promotion/library/PromotTypes.h"

namespace Vorbel {

class PromotPlatForm {
 public:
  // The link forms of one store.
  class PromotUrlKeys {
   public:
    PromotPlatformType platformType = PromotPlatformType::Unknown;
    std::string appUrlIdHeader;
    std::string publisherUrlIdHeader;
    std::string publisherBrowerUrlNameHeader;
    std::string publisherAppStoreUrlNameHeader;
    std::string appStoreUrlStart;
    std::string browerUrlStart;

    static const PromotUrlKeys* GetPromotUrlKeys(PromotPlatformType platformType);
    bool GetTargetId(const std::string& appOrPublisherUrl, bool& isApp, bool& isPublisherName, bool& isPublisherId,
                     std::string& resultId) const;
    std::string GetTargetId(const std::string& appOrPublisherUrl) const;
    std::string CheckTargetUrl(const std::string& appOrPublisherUrl, bool requireBrowerUrl) const;
    std::string CheckTargetUrl(const std::string& appOrPublisherUrl) const;
    // Whether the header occurs (any letter case); the id is everything after its last occurrence.
    static bool ContainHeaderAndTrim(const std::string& url, std::string& resultId, int& index, bool& flag,
                                     const std::string& idHeader);
    std::string ToString() const;
  };

  static const std::vector<PromotUrlKeys>& urlKeys();
  // The platform in use: the manager's, decided on first use (IOS on iOS, Android elsewhere).
  static PromotPlatformType GetTargetPromotPlatform();
  static bool OpenMarketPage(const std::string& url);
  static std::string OpenMarketPage(const std::string& url, PromotPlatformType platformType);
  static std::string CheckTargetUrl(const std::string& appOrPublisherUrl, PromotPlatformType platformType);
  static std::string CheckTargetUrl(const std::string& appOrPublisherUrl, PromotPlatformType platformType,
                                    bool requireBrowerUrl);
  static std::string GetTargetId(const std::string& appOrPublisherUrl, PromotPlatformType platformType);
  static bool IsInstalled(const PromotResponseBodyGameInfo& gameInfo);
  // The development editor: never, in this game's program.
  static bool InEditor() { return false; }
  static bool IsOpenableLink(const std::string& link);
  static void ResetStatics();
};

}  // namespace Vorbel

// The game's code outside the promotion library names the store links without the namespace.
using Vorbel::PromotPlatForm;
