#pragma once
// The publisher's store page and social links, authored on the advert facade's template.
#include <string>

#include "engine/object/Component.h"

class PublisherInfos : public engine::Behaviour {
  ENGINE_TYPE(PublisherInfos, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string publisherSupportEmail;
  std::string publisherMarkDetailUrl;
  std::string AndroidPublisherID;
  std::string AndroidPublisherName;
  std::string iOSPubliserID;
  std::string facebookWebsiteLink;
  std::string twitterWebsiteLink;

  // The page opened: the authored one, else the store's publisher search by name, else the developer page by id.
  std::string PublisherPageUrl() const;
  void GoToPublisherPage();
  void OpenFacebookWebsite();
  void OpenTwitterWebsite();
};
