/*
 * Connects UI buttons to places outside the game and to the contact panel. OpenApp hooks its own
 * button in Start, and a click passes the configured url through StoreLink before the device opens
 * it. The two social buttons call SDKManager when the pointer is released.
 */
#include "services/shell/LinkButtons.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "services/ads/SDKManager.h"

void OpenApp::Reflect(engine::TypeInfo& t) {
  t.Field("url", &OpenApp::url);
  t.Method("OpenApplication", &OpenApp::OpenApplication);
}

void OpenApp::Start() {
  // The listener holds a Ref and tests it at each click, so a click that arrives after the
  // component is gone does nothing.
  engine::Ref<OpenApp> self(this);
  if (auto* button = gameObject()->GetComponent<engine::Button>())
    button->onClick.AddListener([self] {
      if (OpenApp* o = self.Get()) o->OpenApplication();
    });
}

std::string OpenApp::StoreLink(const std::string& link, const std::string& storeWebUrl) {
  if (link.starts_with("market") || storeWebUrl.empty() || !link.starts_with(storeWebUrl)) return link;
  return "market://" + link.substr(storeWebUrl.size());
}

void OpenApp::OpenApplication() {
  engine::Device& device = engine::Runtime::Current().GetDevice();
  device.OpenStoreLink(StoreLink(url, device.StoreWebUrl()));
}

void FaceBookButton::OpenFacebook() { SDKManager::OpenFacebook(); }
void TwitterButton::OpenTwitter() { SDKManager::OpenTwitter(); }

void FillInfo::Reflect(engine::TypeInfo& t) {
  t.Field("contactText", &FillInfo::contactText);
  t.Method("OpenInfo", &FillInfo::OpenInfo).Method("CopyToBoard", &FillInfo::CopyToBoard).Method("ClosePanel", &FillInfo::ClosePanel);
}

void FillInfo::OpenInfo() {
  auto tmpl = engine::Resources::Load<engine::Template>("InfoContact", true);
  if (!tmpl || !engine::Instantiate(tmpl)) engine::Log::Error("The contact panel \"InfoContact\" cannot be made");
}

void FillInfo::CopyToBoard() {
  // With no text assigned, the clipboard receives an empty string.
  engine::Runtime::Current().GetDevice().SetClipboardText(contactText ? contactText->text : std::string());
}

void FillInfo::ClosePanel() { engine::Destroy(gameObject()); }
