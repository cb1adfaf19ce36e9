#pragma once
// A marker on an on-screen counter that rewards fly to. While enabled it is listed under its type; the anchor
// enabled last wins when several of one type are live, and an anchor on a closed panel is never a target.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class FinalPosition : public engine::Behaviour {
  ENGINE_TYPE(FinalPosition, engine::Behaviour)
 public:
  enum class PositionType {
    Money = 0,
    Gold = 1,
    Hp = 2,
    LevelTime = 3,
    ChallengeTime = 4,
    Score = 5,
    Bullet = 6,
    Gun = 7,
    None = 8,
    Oil = 9,
    FWindow = 10,
    CheckPoints = 11,
    TokenKeys = 12,
    Color1 = 13,
    Color2 = 14,
    Color3 = 15,
    Color4 = 16,
    Color5 = 17,
    ColorTime1 = 18,
    ColorTime2 = 19,
    ColorTime3 = 20,
    ColorTime4 = 21,
    ColorTime5 = 22
  };
  ENGINE_NESTED_ENUM(PositionType, Money, Gold, Hp, LevelTime, ChallengeTime, Score, Bullet, Gun, None, Oil, FWindow,
                     CheckPoints, TokenKeys, Color1, Color2, Color3, Color4, Color5, ColorTime1, ColorTime2, ColorTime3,
                     ColorTime4, ColorTime5)

  static void Reflect(engine::TypeInfo& t);

  PositionType positionType = PositionType::Money;

  // The live anchors in order of enabling (entries of destroyed objects are skipped by the lookup).
  static inline std::vector<engine::Ref<FinalPosition>> positionList;

  void OnEnable() override { AddToList(); }
  void OnDisable() override { RemoveFromList(); }
  void AddToList();
  void RemoveFromList();

  // The anchor of that type enabled last that is still alive; none without one.
  static FinalPosition* GetFinalPosition(PositionType positionType);
  // The root the message dialog and short notices are placed under: the FWindow anchor, else the scene object
  // named "FWindow"; none without either.
  static engine::Transform* GetFWindow();
};
