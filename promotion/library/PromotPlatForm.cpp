/*
 * Rewrites store addresses for a chosen platform and opens them through the device. A lazily built
 * table holds the link pieces of each store; an address is split into its kind and id by
 * GetTargetId, then CheckTargetUrl joins a start, a header and that id into a new link. Addresses
 * that fit no known form pass through unchanged, which is why OpenMarketPage tests the scheme of
 * the final link. IsInstalled uses the same splitting to get a package name.
 */
#include "promotion/library/PromotPlatForm.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "promotion/library/PromotDebug.h"
#include "promotion/library/VorbelManagers.h"

namespace Vorbel {
namespace {

std::string Lower(std::string text) {
  // tolower is undefined for negative values, which a plain char can hold, hence the cast. The
  // length never changes, so positions found in the result also fit the original text.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The prefix itself must be given in lower case, since only the text is lowered. A text shorter
// than the prefix never matches.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return Lower(text.substr(0, prefix.size())) == prefix;
}

std::vector<PromotPlatForm::PromotUrlKeys>& Table() {
  static std::vector<PromotPlatForm::PromotUrlKeys> table;
  return table;
}

void CheckPlatformUrlKeys() {
  auto& table = Table();
  // Filled on first use; an empty table means not built yet, so clearing it in ResetStatics causes
  // a rebuild that asks the device again.
  if (!table.empty()) return;
  PromotPlatForm::PromotUrlKeys android;
  android.platformType = PromotPlatformType::Android;
  android.appUrlIdHeader = "details?id=";
  android.publisherUrlIdHeader = "dev?id=";
  android.publisherBrowerUrlNameHeader = "developer?id=";
  android.publisherAppStoreUrlNameHeader = "search?q=pub:";
  android.appStoreUrlStart = "market://";
  // The store's web pages as the application's settings name them ("storeWebUrl").
  engine::Runtime* runtime = engine::Runtime::TryCurrent();
  android.browerUrlStart = runtime ? runtime->GetDevice().StoreWebPage("market://") : std::string();
  // Used when there is no runtime or the device gives no page. Like each start, it ends in a slash
  // because the header is appended directly.
  if (android.browerUrlStart.empty()) android.browerUrlStart = "https://play.google.com/store/apps/";
  table.push_back(android);
  // The two publisher name headers stay empty for this store, and ContainHeaderAndTrim skips empty
  // headers, so its addresses are never taken for a publisher name.
  PromotPlatForm::PromotUrlKeys ios;
  ios.platformType = PromotPlatformType::IOS;
  ios.appUrlIdHeader = "app/id";
  ios.publisherUrlIdHeader = "developer/id";
  ios.appStoreUrlStart = "itms://itunes.apple.com/";
  ios.browerUrlStart = "https://itunes.apple.com/";
  table.push_back(ios);
}

}  // namespace

const std::vector<PromotPlatForm::PromotUrlKeys>& PromotPlatForm::urlKeys() {
  CheckPlatformUrlKeys();
  return Table();
}

void PromotPlatForm::ResetStatics() { Table().clear(); }

// The pointer leads into the shared table and is valid only until ResetStatics clears it. A
// platform without an entry gives null, so callers must check.
const PromotPlatForm::PromotUrlKeys* PromotPlatForm::PromotUrlKeys::GetPromotUrlKeys(PromotPlatformType platformType) {
  for (const auto& keys : urlKeys())
    if (keys.platformType == platformType) return &keys;
  PromotDebug::PrintMessage("Didn't find " + engine::EnumName(platformType) + " url keys configure");
  return nullptr;
}

bool PromotPlatForm::PromotUrlKeys::ContainHeaderAndTrim(const std::string& url, std::string& resultId, int& index,
                                                         bool& flag, const std::string& idHeader) {
  // rfind would find an empty header at the end of any address and report a match with an empty
  // id.
  if (idHeader.empty()) return false;
  const size_t at = Lower(url).rfind(Lower(idHeader));
  if (at == std::string::npos) return false;
  index = static_cast<int>(at);
  flag = true;
  // Cut from the original address, not the lowered copy, so the id keeps its letter case. In
  // "x/details?id=com.a.b" the header is at 2 and is 11 long, so the id starts at 13: "com.a.b".
  // Without a match the outputs are not touched.
  resultId = url.substr(at + idHeader.size());
  return true;
}

// Tries the app header, both publisher name headers, then the publisher id header, and stops at
// the first match, so exactly one flag is set on success.
bool PromotPlatForm::PromotUrlKeys::GetTargetId(const std::string& appOrPublisherUrl, bool& isApp,
                                                bool& isPublisherName, bool& isPublisherId,
                                                std::string& resultId) const {
  isApp = isPublisherName = isPublisherId = false;
  resultId.clear();
  if (appOrPublisherUrl.empty()) {
    PromotDebug::LogError("Empty appOrPublisherUrl");
    return false;
  }
  int index = -1;
  bool found = ContainHeaderAndTrim(appOrPublisherUrl, resultId, index, isApp, appUrlIdHeader);
  if (!found)
    found = ContainHeaderAndTrim(appOrPublisherUrl, resultId, index, isPublisherName, publisherBrowerUrlNameHeader);
  if (!found)
    found = ContainHeaderAndTrim(appOrPublisherUrl, resultId, index, isPublisherName, publisherAppStoreUrlNameHeader);
  if (!found) found = ContainHeaderAndTrim(appOrPublisherUrl, resultId, index, isPublisherId, publisherUrlIdHeader);
  if (found) return true;
  PromotDebug::PrintMessage("Unknow Type Url:  " + appOrPublisherUrl + " --> with : " + ToString());
  // A bare id has no header and lands here, so the result still holds "com.a.b" although the call
  // returns false. The overload below ignores that return value and relies on this.
  resultId = appOrPublisherUrl;
  return false;
}

std::string PromotPlatForm::PromotUrlKeys::GetTargetId(const std::string& appOrPublisherUrl) const {
  bool isApp = false, isPublisherName = false, isPublisherId = false;
  std::string id;
  GetTargetId(appOrPublisherUrl, isApp, isPublisherName, isPublisherId, id);
  return id;
}

std::string PromotPlatForm::PromotUrlKeys::CheckTargetUrl(const std::string& appOrPublisherUrl,
                                                          bool requireBrowerUrl) const {
  bool isApp = false, isPublisherName = false, isPublisherId = false;
  std::string id;
  if (!GetTargetId(appOrPublisherUrl, isApp, isPublisherName, isPublisherId, id)) return appOrPublisherUrl;
  // An Android publisher id gets the web start even when the store app is wanted, so "dev?id=7"
  // always follows browerUrlStart.
  const bool web = requireBrowerUrl || (isPublisherId && platformType == PromotPlatformType::Android);
  std::string header;
  if (isApp) {
    header = appUrlIdHeader;
  } else if (isPublisherId) {
    header = publisherUrlIdHeader;
  } else {
    // The name header has to agree with the start chosen below: a publisher named X becomes
    // "search?q=pub:X" after the store start, but "developer?id=X" after the web start.
    header = requireBrowerUrl ? publisherBrowerUrlNameHeader : publisherAppStoreUrlNameHeader;
  }
  return (web ? browerUrlStart : appStoreUrlStart) + header + id;
}

std::string PromotPlatForm::PromotUrlKeys::CheckTargetUrl(const std::string& appOrPublisherUrl) const {
  return CheckTargetUrl(appOrPublisherUrl, InEditor());
}

std::string PromotPlatForm::PromotUrlKeys::ToString() const {
  return "[" + engine::EnumName(platformType) + ", " + appUrlIdHeader + ", " + publisherUrlIdHeader + ", " +
         publisherAppStoreUrlNameHeader + ", " + appStoreUrlStart + "]";
}

PromotPlatformType PromotPlatForm::GetTargetPromotPlatform() {
  if (VorbelManagers* manager = VorbelManagers::UnSafeInstance()) return manager->platform();
  return VorbelManagers::DetectPromotPlayformType();
}

std::string PromotPlatForm::CheckTargetUrl(const std::string& appOrPublisherUrl, PromotPlatformType platformType,
                                           bool requireBrowerUrl) {
  const PromotUrlKeys* keys = PromotUrlKeys::GetPromotUrlKeys(platformType);
  // A platform without keys returns the address as it came.
  return keys ? keys->CheckTargetUrl(appOrPublisherUrl, requireBrowerUrl) : appOrPublisherUrl;
}

std::string PromotPlatForm::CheckTargetUrl(const std::string& appOrPublisherUrl, PromotPlatformType platformType) {
  return CheckTargetUrl(appOrPublisherUrl, platformType, InEditor());
}

std::string PromotPlatForm::GetTargetId(const std::string& appOrPublisherUrl, PromotPlatformType platformType) {
  const PromotUrlKeys* keys = PromotUrlKeys::GetPromotUrlKeys(platformType);
  return keys ? keys->GetTargetId(appOrPublisherUrl) : std::string();
}

bool PromotPlatForm::IsOpenableLink(const std::string& link) {
  return StartsWithNoCase(link, "market://") || StartsWithNoCase(link, "itms://") ||
         StartsWithNoCase(link, "https://") || StartsWithNoCase(link, "http://");
}

// Returns the link that was opened, or an empty string when the address is empty, the scheme is
// refused, there is no runtime, or the device reports no opened link.
std::string PromotPlatForm::OpenMarketPage(const std::string& url, PromotPlatformType platformType) {
  if (url.empty()) return {};
  const std::string link = CheckTargetUrl(url, platformType, InEditor());
  if (link.empty()) return {};
  // Tested after the rewriting, because an unrecognised address comes back from CheckTargetUrl
  // unchanged with whatever scheme it had.
  if (!IsOpenableLink(link)) {
    engine::Log::Warning("Promot link refused, not a store or web link: " + link);
    return {};
  }
  PromotDebug::Log(link);
  engine::Runtime* runtime = engine::Runtime::TryCurrent();
  if (!runtime || runtime->GetDevice().OpenStoreLink(link).empty()) return {};
  return link;
}

bool PromotPlatForm::OpenMarketPage(const std::string& url) {
  return !OpenMarketPage(url, GetTargetPromotPlatform()).empty();
}

// Answers false on any platform but Android, as the check needs a package name, which is taken
// from the game's store address.
bool PromotPlatForm::IsInstalled(const PromotResponseBodyGameInfo& gameInfo) {
  if (GetTargetPromotPlatform() != PromotPlatformType::Android) return false;
  const std::string package = GetTargetId(gameInfo.url, PromotPlatformType::Android);
  if (package.empty()) {
    PromotDebug::LogError("Empty Bundle");
    return false;
  }
  engine::Runtime* runtime = engine::Runtime::TryCurrent();
  if (!runtime || !runtime->GetDevice().IsAppInstalled(package)) return false;
  PromotDebug::PrintMessage(package + " has Installed");
  return true;
}

}  // namespace Vorbel
