/*
 * Turns server records into log text, display text and cache file names, and repairs game names
 * after a reply is read. The reply types override CheckAndFixNullError to pass their own lists to
 * the shared repair, which runs before the success callback sees the record.
 */
#include "promotion/library/PromotResponseBody.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "promotion/library/PromotDebug.h"

namespace Vorbel {

std::string PromotResponseBodyResourceInfo::ToString() const {
  return "(" + resource_id + "," + engine::EnumName(resource_type) + "," + url + ")";
}

std::string PromotResponseBodyResourceInfo::Info() const {
  return "(" + name + "," + size + "," + engine::EnumName(resource_type) + ")";
}

// With kind Icon, id "42" and name "hero.big.png" the result is "0_42.png"; with name "hero" it is
// "0_42hero". Kind and id keep resources with equal names apart.
std::string PromotResponseBodyResourceInfo::GetCacheFileName() const {
  const size_t dot = name.rfind('.');
  const std::string tail = dot == std::string::npos ? name : name.substr(dot);
  return std::to_string(static_cast<int>(resource_type)) + "_" + resource_id + tail;
}

std::string PromotResponseBodyGameInfo::ToString() const { return game_id + ", " + name + ", " + url; }

// One decimal is shown, so 4.5 gives "(4.5)".
std::string PromotResponseBodyGameInfo::GetRatingValueShowString() const {
  return engine::Strings::Format("({0:f1})", rating_value);
}

std::string PromotResponseBodyGameInfo::GetRatingCountShowString() const {
  return rating_count.empty() ? std::string() : "(" + rating_count + ")";
}

// Shows the lower end of a range: "1000 - 5000" gives "(1000)". Text without a dash is shown
// whole, and empty text stays empty so no bare brackets appear.
std::string PromotResponseBodyGameInfo::GetInstallCountShowString() const {
  if (install.empty()) return {};
  std::string shown = install;
  const size_t dash = shown.find('-');
  if (dash != std::string::npos) shown = std::string(engine::Strings::Trim(shown.substr(0, dash)));
  return "(" + shown + ")";
}

std::string PromotResponseBodyGameInfoAndResource::ToString() const {
  return PromotResponseBodyGameInfo::ToString() + " " + std::to_string(resources.size());
}

PromotResourcePtr PromotResponseBodyGameInfoAndResource::GetResource(PromotResourceType resource_type,
                                                                     bool logTargetTypeError) const {
  if (resources.empty()) {
    PromotDebug::PrintMessage(name + " Empty Resource List, Require " + engine::EnumName(resource_type));
    return nullptr;
  }
  // Server order decides between several resources of one kind; null entries are skipped.
  for (const auto& resource : resources)
    if (resource && resource->resource_type == resource_type) return resource;
  if (logTargetTypeError)
    PromotDebug::PrintMessage(name + " Not Find Target Resource type " + engine::EnumName(resource_type));
  return nullptr;
}

void CheckAndFixNullError(PromotGameList& games) {
  for (auto& game : games) {
    // The try is inside the loop so a null entry is logged and the games after it are still
    // repaired. The null entry stays in the list, so readers must test for it.
    try {
      if (!game) throw std::runtime_error("empty game entry");
      std::string& name = game->name;
      // Searching on from at + 1 decodes each name once: "&amp;amp;" becomes "&amp;", not "&".
      for (size_t at = name.find("&amp;"); at != std::string::npos; at = name.find("&amp;", at + 1))
        name.replace(at, 5, "&");
    } catch (const std::exception& e) {
      PromotDebug::LogError(" CheckAndFixNullError " + (game ? game->name : std::string()) + " Exception " + e.what());
    }
  }
}

// The Vorbel:: prefix is needed because the member of the same name hides the free function.
void PromotResponseBodyOnPromotGames::CheckAndFixNullError() {
  Vorbel::CheckAndFixNullError(inner_games);
  Vorbel::CheckAndFixNullError(ext_games);
}

void PromotResponseBodyUnPromotGames::CheckAndFixNullError() { Vorbel::CheckAndFixNullError(games); }

void PromotResponseBodyAdditionPromotGames::CheckAndFixNullError() { Vorbel::CheckAndFixNullError(results); }

}  // namespace Vorbel
