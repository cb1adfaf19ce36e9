#pragma once
// A tab or menu-bar button: normal, chosen (a selection object shown, the red point hidden) and marked by a red
// point that can light itself by rule.
#include <span>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class ThreeStateButton : public engine::Behaviour {
  ENGINE_TYPE(ThreeStateButton, engine::Behaviour)
 public:
  enum class RedPointType { None = 0, ForceOn = 1, DailyBouns = 2, DailyLottery = 3, CombineMenu = 4 };
  ENGINE_NESTED_ENUM(RedPointType, None, ForceOn, DailyBouns, DailyLottery, CombineMenu)
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Image> redPoint;
  engine::Ref<engine::GameObject> selectedObj;
  bool choosed = false;
  bool isRedPointOn = false;
  RedPointType specialRedPointType = RedPointType::None;
  std::vector<engine::Ref<ThreeStateButton>> childStateButtons;

  void Start() override;
  void Update() override;

  void SetChoosed(bool setChoosed);
  void SetLight(bool isLight);
  static void SetChoosed(const std::vector<engine::Ref<ThreeStateButton>>& list, bool flag);
  static void SetChoosed(bool flag, std::span<const engine::Ref<ThreeStateButton>> array);
  static void SetLight(const std::vector<engine::Ref<ThreeStateButton>>& list, bool flag);
  static void SetLight(bool flag, std::span<const engine::Ref<ThreeStateButton>> array);
  // Authoring reset: the button of this object, the children "RedPoint" and "SelectedImage".
  void Reset();
};
