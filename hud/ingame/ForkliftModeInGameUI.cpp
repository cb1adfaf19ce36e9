#include "hud/ingame/ForkliftModeInGameUI.h"

#include "core/hub/ModeInfo.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

void ForkliftModeInGameUI::Reflect(engine::TypeInfo& t) {
  t.Field("colors", &ForkliftModeInGameUI::colors);
  t.Field("colors_Times", &ForkliftModeInGameUI::colors_Times);
  t.Field("timeFormat", &ForkliftModeInGameUI::timeFormat);
  t.Field("rewardMoneyEachBox", &ForkliftModeInGameUI::rewardMoneyEachBox);
}

int ForkliftModeInGameUI::RewardMoneyOf(int id) const {
  if (id < 0 || id >= static_cast<int>(rewardMoneyEachBox.size())) {
    engine::Log::Error("No coins per box for box area " + std::to_string(id), name());
    return 0;
  }
  return rewardMoneyEachBox[static_cast<size_t>(id)];
}

void ForkliftModeInGameUI::Start() {
  // The per-colour figures belong to the challenge; the play scene's other modes show none of them.
  const bool challenge = ModeInfo::GetSington()->nowModeType() == ModeDataDataKeys::Mode_ForkliftChallenge;
  for (auto* list : {&colors, &colors_Times})
    for (auto& t : *list)
      if (engine::Text* text = t.Get()) text->gameObject()->SetActive(challenge);
}
