#pragma once
// Switches objects, scales and positions between an available look (none of the listed widgets is open) and an
// unavailable one, in the frame in which the stack changed.
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/widget/WidgetName.h"

class WidgetConflictDetect : public engine::Behaviour {
  ENGINE_TYPE(WidgetConflictDetect, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool stateFlag = false;
  bool preStateFlag = true;
  std::vector<engine::Ref<engine::GameObject>> setActiveItems;
  std::vector<engine::Ref<engine::GameObject>> setInverseActiveItems;
  std::vector<engine::Ref<engine::RectTransform>> scaleItems;
  engine::Vector3 availableStateScale{1, 1, 1};
  engine::Vector3 unAvailableStateScale{1, 1, 1};
  std::vector<engine::Ref<engine::RectTransform>> positionItems;
  engine::Vector3 availableStatePosition{};
  engine::Vector3 unAvailableStatePosition{};
  bool requireTopWidget = true;
  std::vector<WidgetName> conflictWidgets;

  void Start() override;
  void Update() override { CheckState(); }

  bool CheckAvailable(WidgetName id);
  bool CheckAvailable();
  void SetState(bool flag);
  void SetState();
  void SetScale(const engine::Vector3& scale);
  void SetPosition(const engine::Vector3& anchoredPosition3D);
  void CheckState();
};
