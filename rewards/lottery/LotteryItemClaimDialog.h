#pragma once
// The pop-up of a won prize: its icon and description with one claim button. Claiming hides it and runs the
// follow-up the caller gave (a flight and credit, or the reward tip and grant). Callers without a dialog use the
// static form, which then runs the follow-up at once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITexture.h"

class LotteryItemClaimDialog : public engine::Behaviour {
  ENGINE_TYPE(LotteryItemClaimDialog, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Text> infoText;
  bool setNativeSize = true;
  std::vector<engine::Ref<engine::Image>> icons;
  engine::AuthoredEvent<> showClaimAdditionAction;
  engine::AuthoredEvent<> onClaimAdditionAction;
  std::function<void()> claimCallback;
  bool hasInited = false;

  void Start() override { Init(); }

  // Shows the prize; no icon keeps the icons of the previous one. Showing before the first frame stays shown.
  void ShowClaimDialog(const std::shared_ptr<engine::UITexture>& iconSprite, const std::string& info,
                       std::function<void()> callback);
  static void ShowClaimDialog(LotteryItemClaimDialog* claimDialog, const std::shared_ptr<engine::UITexture>& iconSprite,
                              const std::string& info, std::function<void()> callback);
  // The claim button.
  void OnClaim();
  // Hides the dialog the first time only.
  void Init();
};
