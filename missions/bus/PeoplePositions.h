#pragma once
// A stop's standing spots: free ones are handed out at random and move to the used lists. Their marker objects are
// hidden when the stop starts.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class PeoplePositions : public engine::Behaviour {
  ENGINE_TYPE(PeoplePositions, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  using SpotList = std::vector<engine::Ref<engine::Transform>>;

  SpotList emptyGetInPosition;
  SpotList emptyGetOffPosition;
  SpotList usedGetInPositionList;
  SpotList usedGetOffPositionList;

  // None when no spot is free.
  engine::Transform* RandomGetInPosition() { return Draw(emptyGetInPosition, usedGetInPositionList); }
  engine::Transform* RandomGetOffPosition() { return Draw(emptyGetOffPosition, usedGetOffPositionList); }

  void Start() override;

 private:
  static engine::Transform* Draw(SpotList& from, SpotList& used);
};
