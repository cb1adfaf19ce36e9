/*
 * Describes one marker's kind, picture, size and colour, and ties its place on the map to the
 * component's enabled state.
 */
#pragma once
// A moving mini-map marker (the player's vehicle, targets, rings): on the scene's map while enabled.
#include <memory>

#include "engine/core/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITexture.h"

class MiniMapPoint : public engine::Behaviour {
  ENGINE_TYPE(MiniMapPoint, engine::Behaviour)
 public:
  enum class MiniPointType { Player = 0, Other = 1 };
  ENGINE_NESTED_ENUM(MiniPointType, Player, Other)
  static void Reflect(engine::TypeInfo& t);

  MiniPointType type = MiniPointType::Other;
  std::shared_ptr<engine::UITexture> pointSptite;
  engine::Ref<engine::Image> inMiniMapUI;  // made at registration
  engine::Color uiColor = engine::Color::White();
  bool alwaysShow = true;
  float width = 32;
  float height = 32;

  // Start and OnEnable both add the point, so AddMapPoint can run twice for the first enabling.
  void Start() override { AddMapPoint(); }
  void OnEnable() override { AddMapPoint(); }
  // Disabling takes the marker away; enabling again adds it back.
  void OnDisable() override { RemoveMapPoint(); }
  void AddMapPoint();
  void RemoveMapPoint();
};
