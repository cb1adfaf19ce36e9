#pragma once
#include "ui/controls/PageSelectDragerTypes.h"

// The value is one coordinate of the content's anchored position.
class SelectType1 : public PageSelectDragerTypes {
  ENGINE_TYPE(SelectType1, PageSelectDragerTypes)
 public:
  static void Reflect(engine::TypeInfo&) {}

 protected:
  float Getter() override;
  void Setter(float value) override;
};
