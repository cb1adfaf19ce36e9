#include "promotion/library/PromotPlatForm.h"

#include "engine/runtime/Runtime.h"

bool PromotPlatForm::OpenMarketPage(const std::string& url) {
  engine::Runtime* runtime = engine::Runtime::TryCurrent();
  if (url.empty() || !runtime) return false;
  return !runtime->GetDevice().OpenStoreLink(url).empty();
}
