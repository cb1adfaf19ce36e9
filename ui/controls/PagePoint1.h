#pragma once
// A row of page dots that highlights the current page of a page selector. The dots are made 0.1 s after start from
// the page count of that moment.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "ui/controls/PageSelect.h"

class PagePoint1 : public engine::Behaviour {
  ENGINE_TYPE(PagePoint1, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::shared_ptr<engine::UITexture> choosePoint;
  engine::Color choosePointColor = engine::Color::White();
  std::shared_ptr<engine::UITexture> noChoosePoint;
  engine::Color noChoosePointColor = engine::Color::White();
  std::vector<engine::Ref<engine::Image>> points;
  float xDistance = 10;
  float yDistance = 0;
  engine::Vector2 positionOffset{};
  engine::Ref<PageSelect> selector;
  bool freashPositionInRuntime = false;

  void Start() override;
  void Update() override;
  void Creat();
  void FreashPosition();
  // A current page without a dot (the count grew after the dots were made) highlights no dot.
  void FreashPoint();

 private:
  bool hasInitPreValue = false;
  int preValue = -1;
};
