#pragma once
// What the client sends: plain records written by JsonCustom::ToJson as compact JSON, members in declaration
// order with a base record's members first, every number as its decimal text.
#include <string>
#include <vector>

#include "promotion/library/PromotTypes.h"

namespace Vorbel {

class PromotDetailFillItem;

// Decimal texts of the kinds, in the order given.
std::vector<std::string> EnumIntToString(const std::vector<PromotResourceType>& kinds);

struct PromotRequestBodyGameKey {
  std::string bundle;
  std::string platform;
  PromotRequestBodyGameKey() = default;
  PromotRequestBodyGameKey(std::string bundle_, PromotPlatformType platform_)
      : bundle(std::move(bundle_)), platform(std::to_string(static_cast<int>(platform_))) {}
};

struct PromotRequestBodyResourceType : PromotRequestBodyGameKey {
  std::vector<std::string> resource_type;
  PromotRequestBodyResourceType() = default;
  PromotRequestBodyResourceType(std::string bundle_, PromotPlatformType platform_,
                                const std::vector<PromotResourceType>& kinds)
      : PromotRequestBodyGameKey(std::move(bundle_), platform_), resource_type(EnumIntToString(kinds)) {}
  static void SetResourceTypesJson(std::vector<std::string>& list, const std::vector<PromotResourceType>& kinds) {
    list = EnumIntToString(kinds);
  }
};

struct PromotRequestBodyResourceTypeAndPage : PromotRequestBodyResourceType {
  std::string page;
  PromotRequestBodyResourceTypeAndPage(std::string bundle_, PromotPlatformType platform_, int page_,
                                       const std::vector<PromotResourceType>& kinds)
      : PromotRequestBodyResourceType(std::move(bundle_), platform_, kinds), page(std::to_string(page_)) {}
};

struct PromotRequestBodyGameResource {
  std::string game_id;
  std::vector<std::string> resource_type;
  PromotRequestBodyGameResource(std::string id, const std::vector<PromotResourceType>& kinds)
      : game_id(std::move(id)), resource_type(EnumIntToString(kinds)) {}
  PromotRequestBodyGameResource(std::string id, std::vector<std::string> kinds)
      : game_id(std::move(id)), resource_type(std::move(kinds)) {}
};

struct PromotRequestBodyGameResourceList {
  std::vector<PromotRequestBodyGameResource> game_ids;
  explicit PromotRequestBodyGameResourceList(std::vector<PromotRequestBodyGameResource> ids)
      : game_ids(std::move(ids)) {}
};

// No request sends it.
struct PromotRequestBodyExample {
  std::string id1;
  std::string id2;
  PromotRequestBodyExample(std::string bundle, PromotPlatformType platform)
      : id1(std::move(bundle)), id2(std::to_string(static_cast<int>(platform))) {}
};

struct PromotEventBodyClientDevice : PromotRequestBodyGameKey {
  std::string device_id;
  PromotEventBodyClientDevice(std::string device, std::string bundle_, PromotPlatformType platform_)
      : PromotRequestBodyGameKey(std::move(bundle_), platform_), device_id(std::move(device)) {}
};

// One impression or click: the game shown and the resources its detail item showed. The ids are copied when the
// report is made, so a report waiting in a batch keeps the ids of the game it was made for.
struct PromotEventBodyPromotIDs {
  std::string game_id;
  std::vector<std::string> resource_ids;
  PromotEventBodyPromotIDs() = default;
  PromotEventBodyPromotIDs(std::string id, std::vector<std::string> ids)
      : game_id(std::move(id)), resource_ids(std::move(ids)) {}
  explicit PromotEventBodyPromotIDs(const PromotDetailFillItem& item);
};

struct PromotEventBodyDeviceAndPromotIds {
  std::string device_id;
  std::vector<PromotEventBodyPromotIDs> info;
  PromotEventBodyDeviceAndPromotIds(std::string device, std::vector<PromotEventBodyPromotIDs> ids)
      : device_id(std::move(device)), info(std::move(ids)) {}
};

}  // namespace Vorbel
