#pragma once
// Store pages: every action that opens one goes through here.
#include <string>

class PromotPlatForm {
 public:
  // Opens a store address ("market://" links become the store's web page on a desktop); true when a link opened.
  // An empty address opens nothing.
  static bool OpenMarketPage(const std::string& url);
};
