#pragma once
// What the server answers, read by member name (JsonCustom::ToObject); a member missing from the reply stays as
// the record was made. Game and resource records are shared: every list, view and report holds the record that
// came from the server.
#include <memory>
#include <string>
#include <vector>

#include "promotion/library/PromotTypes.h"

namespace Vorbel {

struct PromotResponseBodyResourceInfo {
  std::string resource_id;
  PromotResourceType resource_type = PromotResourceType::Icon;
  std::string name;
  std::string size;
  std::string md5;
  std::string url;

  // "(resource_id,Kind,url)"
  std::string ToString() const;
  // "(name,size,Kind)"
  std::string Info() const;
  // The kind's decimal, "_", the id, then the name's extension from its last "." (the whole name without one).
  std::string GetCacheFileName() const;
};
using PromotResourcePtr = std::shared_ptr<PromotResponseBodyResourceInfo>;

struct PromotResponseBodyGameInfo {
  std::string name;
  std::string game_id;
  std::string price;  // empty: free
  std::string url;
  bool interstitial = false;
  std::string install;
  double rating_value = 0;
  std::string rating_count;

  virtual ~PromotResponseBodyGameInfo() = default;
  // "game_id, name, url"
  virtual std::string ToString() const;
  std::string GetRatingValueShowString() const;
  std::string GetRatingCountShowString() const;
  std::string GetInstallCountShowString() const;
  bool IsFreeDownload() const { return price.empty(); }
};

struct PromotResponseBodyGameInfoAndResource : PromotResponseBodyGameInfo {
  std::vector<PromotResourcePtr> resources;

  std::string ToString() const override;
  // The game's first resource of the kind, or none (an empty resource list is always logged).
  PromotResourcePtr GetResource(PromotResourceType resource_type, bool logTargetTypeError) const;
};
using PromotGamePtr = std::shared_ptr<PromotResponseBodyGameInfoAndResource>;
using PromotGameList = std::vector<PromotGamePtr>;

struct PromotResponseBodyMessage {
  std::string code;
  std::string msg;

  virtual ~PromotResponseBodyMessage() = default;
  // "{code,msg}"
  std::string ResponeState() const { return "{" + code + "," + msg + "}"; }
  virtual std::string ToString() const { return ResponeState(); }
  virtual void CheckAndFixNullError() {}
};

struct PromotResponseBodyPromotFlag : PromotResponseBodyMessage {
  bool enable_promote_other = false;
  std::string account_url;
  std::string game_url;
};

struct PromotResponseBodyOnPromotGames : PromotResponseBodyMessage {
  PromotGameList inner_games;
  PromotGameList ext_games;
  void CheckAndFixNullError() override;
};

struct PromotResponseBodyUnPromotGames : PromotResponseBodyMessage {
  PromotGameList games;
  void CheckAndFixNullError() override;
};

struct PromotResponseBodyAdditionPromotGames : PromotResponseBodyMessage {
  PromotGameList results;
  void CheckAndFixNullError() override;
};

// "&amp;" in names back to "&", game by game.
void CheckAndFixNullError(PromotGameList& games);

}  // namespace Vorbel
