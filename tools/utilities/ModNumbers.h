#pragma once
// Reduces a fraction by every common factor up to `maxModNumber`, every frame (12/18 gives 2/3).
#include "engine/object/Component.h"

class ModNumbers : public engine::Behaviour {
  ENGINE_TYPE(ModNumbers, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  int numerator = 0, denominator = 0;
  int resultNumerator = 0, resultDenominator = 0;
  int maxModNumber = 100;

  void Update() override { CaculeteFraction(); }
  void CaculeteFraction();
  // The largest n from countLenght down that divides both, which are divided by it; 1 when none does.
  static int GetMaxMod(int& a, int& b, int countLenght);
};
