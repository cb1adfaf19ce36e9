#pragma once
// The flying gift's dialog: an offer (watch an advert for a gift) or a tip with OK. It freezes the game while open
// and gives back the time scale it found when it closes.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class FlyRewardControl;

class DialogPanel_FlyReward : public engine::Behaviour {
  ENGINE_TYPE(DialogPanel_FlyReward, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Text> info;
  engine::Ref<engine::GameObject> ok, yes, no, closeButton;
  std::vector<engine::Ref<engine::GameObject>> noAdStateItems;
  std::vector<engine::Ref<engine::GameObject>> normalStateItems;
  std::function<void()> OKFunction, WatchAdSucceedFunction, NoAdFunction, NoFunction;
  engine::Ref<FlyRewardControl> m_FlyRewardControl;

  void ShowInfo(const std::string& message, std::function<void()> okFunction, bool isTip,
                std::function<void()> watchAdSucceedFunction, std::function<void()> noAdFunction,
                std::function<void()> noFunction);
  void Open();
  void OnOK();
  void OnWatchAdSucceed();
  void OnNoAD();
  void OnNo();
  void Close();
  void SetNoAdTip();
  void SetHaveAdTip();

 private:
  static void RunOnce(std::function<void()>& action);
  bool open_ = false;
  float foundScale_ = 1;
};
