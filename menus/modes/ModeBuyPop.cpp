/*
 * Builds the pop-up from a template, fills in its texts and remembers whom to answer. AddInfo
 * keeps the static sington on the open pop-up, and OnBuy sends buyFunction to the target before it
 * closes.
 */
#include "menus/modes/ModeBuyPop.h"

#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

void ModeBuyPop::Reflect(engine::TypeInfo& t) {
  t.Field("info", &ModeBuyPop::info)
      .Field("body", &ModeBuyPop::body)
      .Field("buyFunction", &ModeBuyPop::buyFunction)
      .Field("cashText", &ModeBuyPop::cashText);
  t.Method("OnBuy", &ModeBuyPop::OnBuy).Method("Close", &ModeBuyPop::Close);
}

ModeBuyPop* ModeBuyPop::AddInfo(engine::GameObject* target, const std::string& infoText, const std::string& cash,
                                const std::string& cashBuyFunction) {
  // The earlier pop-up is removed before the template is loaded, so a failed load returns null
  // with none left open.
  if (ModeBuyPop* open = sington.Get()) engine::Destroy(open->gameObject());
  sington = nullptr;
  auto resource = engine::Resources::Load<engine::Template>("ModeBuyPop");
  if (!resource) return nullptr;
  engine::GameObject* made = engine::Instantiate(resource);
  ModeBuyPop* pop = made ? made->GetComponent<ModeBuyPop>() : nullptr;
  if (!pop) {
    // An instance without the component could never be closed through this class, so it is
    // destroyed here.
    if (made) engine::Destroy(made);
    return nullptr;
  }
  sington = pop;
  if (engine::GameObject* window = engine::GameObject::Find("FWindow")) made->transform()->SetParent(window->transform(), false);
  made->transform()->SetLocalScale(engine::Vector3::One());
  if (auto* rect = made->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
  pop->messTarget = target;
  if (pop->info) pop->info->text = infoText;
  if (pop->cashText) pop->cashText->text = cash;
  pop->buyFunction = cashBuyFunction;
  return pop;
}

void ModeBuyPop::OnBuy() {
  // A target that no longer exists gets no message, but the pop-up still closes.
  if (engine::GameObject* target = messTarget.Get()) target->SendMessage(buyFunction);
  Close();
}

void ModeBuyPop::Close() {
  // The check keeps a replaced pop-up from clearing the reference to its successor.
  if (sington.Get() == this) sington = nullptr;
  engine::Destroy(gameObject());
}
