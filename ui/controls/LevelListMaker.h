#pragma once
// Numbered copies of one list-entry template laid out on pages: a grid of tileX by tileY per page, pages side by
// side along x (or stacked along y), each page with a copy of an optional background behind its entries.
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class LevelListMaker : public engine::Behaviour {
  ENGINE_TYPE(LevelListMaker, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::GameObject> copyLevel;
  engine::Ref<engine::GameObject> pagebg;
  int tileX = 5;
  int tileY = 2;
  float tileXDistance = 10;
  float tileYDistance = 10;
  float pageDistance = 1280;
  int makeNumber = 30;
  engine::Vector2 positionOffset{};
  bool useYDir = false;
  bool autoMaker = false;
  bool freashPosition = false;
  std::vector<engine::Ref<engine::GameObject>> list;
  bool FreashPosition_ByHand = false;
  std::vector<engine::Vector3> LevelPosition;

  void Awake() override;
  void Update() override;

  // Builds at least one copy; a page size below 1 makes no backgrounds. Consumes the templates.
  std::vector<engine::Ref<engine::GameObject>>& MakeList(int number);
  template <class T>
  std::vector<T*> MakeList(int number) {
    std::vector<T*> out;
    for (const auto& g : MakeList(number)) out.push_back(g ? g->template GetComponent<T>() : nullptr);
    return out;
  }
  int GetPageCountPer() const { return tileX * tileY; }
  // 0 for a page size below 1.
  int GetLevelPage(int nowlevel) const;
  void SavePositions();

 private:
  void PlaceOnGrid();
  void PlaceByHand();
};
