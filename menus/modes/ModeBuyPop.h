#pragma once
// The pop-up that offers to pay missing keys with coins: one open at a time under "FWindow", answering its target
// by method name.
#include <string>

#include "core/hub/SDKComponent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/Text.h"

class ModeBuyPop : public SDKComponent {
  ENGINE_TYPE(ModeBuyPop, SDKComponent)
 public:
  static void Reflect(engine::TypeInfo& t);
  static inline engine::Ref<ModeBuyPop> sington;
  engine::Ref<engine::Text> info;
  engine::Ref<engine::Transform> body;
  engine::Ref<engine::GameObject> messTarget;
  std::string buyFunction;
  engine::Ref<engine::Text> cashText;

  static ModeBuyPop* AddInfo(engine::GameObject* target, const std::string& infoText, const std::string& cash,
                             const std::string& cashBuyFunction);
  void OnBuy();
  void Close();
};
