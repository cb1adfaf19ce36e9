#pragma once
// What the promotion library asks of the advert facade above it: whether more games can be shown, and opening them.
// The services library registers the facade at start; until then (or in a program without services) nothing opens.
#include <string>

enum class MoreGameDialogType;

class PromotionLinks {
 public:
  virtual ~PromotionLinks() = default;
  virtual void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod) = 0;
  virtual bool CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType) = 0;

  static PromotionLinks* Registered() { return registered_; }
  static void Register(PromotionLinks* links) { registered_ = links; }

 private:
  static inline PromotionLinks* registered_ = nullptr;
};
