#pragma once
// The one-line mission message bar: a queued message slides in, stays `keepTime` seconds, slides out, and the next
// one follows. All on game time, so a message stands still while the game is paused.
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

struct MissionInfoData {
  ENGINE_RECORD(MissionInfoData)
  static void Reflect(engine::TypeInfo& t);
  bool isSuccess = false;
  std::string info;
  bool operator==(const MissionInfoData&) const = default;
};

class MissionInfoUI : public engine::Behaviour {
  ENGINE_TYPE(MissionInfoUI, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  float keepTime = 2;
  std::vector<MissionInfoData> infoList;
  bool isCanUse = true;
  engine::Vector2 showPosition{};
  engine::Vector2 hidePosition{};
  engine::Ref<engine::Image> SuccessImage;
  engine::Ref<engine::Image> FailImage;
  engine::Ref<engine::Text> infoText;

  void Awake() override;
  void ShowInfo(const std::string& info, bool isSuccess);
  void Show();
  void HideBar();
  void HideOver();
  void SetShowPosition();
  void SetHidePosition();

 private:
  engine::RectTransform* Rect();
  void MoveTo(engine::Vector2 target, bool thenHideOver);
};
