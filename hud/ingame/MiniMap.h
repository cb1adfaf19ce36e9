#pragma once
// The play scene's mini map. Every frame each registered marker is placed at its object's world x and z (scaled,
// offset), turned with its heading, kept inside the map's circle or rectangle when it must stay visible; the
// player's marker keeps the map content centred on it and turned so it points up. Blocks are placed once.
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "hud/ingame/MiniMapKuai.h"
#include "hud/ingame/MiniMapPoint.h"

class MiniMap : public engine::Behaviour {
  ENGINE_TYPE(MiniMap, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::vector<engine::Ref<MiniMapPoint>> points;
  std::vector<engine::Ref<engine::Transform>> limits;  // 0 top, 1 bottom, 2 left, 3 right
  engine::Ref<engine::RectTransform> map;
  engine::Ref<engine::RectTransform> center;
  engine::Ref<engine::ScrollRect> drager;
  float scale = 1;
  engine::Vector2 centeroffset{};
  bool followPlayer = false;
  bool isAngleFollowPlayer = false;
  static inline engine::Ref<MiniMap> single;
  bool useRange = false;
  float range = 1;
  engine::Ref<engine::Button> closeButton;
  engine::Vector2 oldPos{}, oldSize{};
  bool isOpen = false;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::GameObject> closePanel;
  engine::Ref<engine::GameObject> openButton;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void AddPoint(MiniMapPoint* miniPoint);
  void RemovePoint(MiniMapPoint* miniPoint);
  void AddMapKuai(MiniMapKuai* miniMapKuai);
  void CloseBigMap();
  void OnClose() { CloseBigMap(); }
  // The enlarged map is not made: its handlers do nothing.
  void OpenBigMap() {}
  void OpenOver() {}
  void DelaySetRange();

 private:
  engine::Image* MakeImage(const std::string& name, const std::shared_ptr<engine::UITexture>& sprite,
                           engine::Vector2 size, engine::Color colour);
  void Place(MiniMapPoint& point);
};
