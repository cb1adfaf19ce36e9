#pragma once
// Buttons that send the player out of the game or show the contact details: a configured store link, the
// publisher's two social pages, and the contact panel whose text can be copied.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

// Opens `url`; a store web page opens in the store's own scheme ("market://details?id=...").
class OpenApp : public engine::Behaviour {
  ENGINE_TYPE(OpenApp, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::string url;
  void Start() override;
  void OpenApplication();
  // The link as opened: the store's web prefix for app pages replaced by "market://" unless it starts with "market".
  static std::string StoreLink(const std::string& url, const std::string& storeWebUrl);
};

class FaceBookButton : public engine::Behaviour, public engine::PointerUpHandler {
  ENGINE_TYPE(FaceBookButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  static void OpenFacebook();
  virtual void HandleRelease() { OpenFacebook(); }
  void OnPointerUp(engine::PointerEventData&) override { HandleRelease(); }
};

class TwitterButton : public engine::Behaviour, public engine::PointerUpHandler {
  ENGINE_TYPE(TwitterButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  static void OpenTwitter();
  virtual void HandleRelease() { OpenTwitter(); }
  void OnPointerUp(engine::PointerEventData&) override { HandleRelease(); }
};

class FillInfo : public engine::Behaviour {
  ENGINE_TYPE(FillInfo, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::Text> contactText;
  // A copy of the contact panel "InfoContact".
  void OpenInfo();
  void CopyToBoard();
  void ClosePanel();
};
