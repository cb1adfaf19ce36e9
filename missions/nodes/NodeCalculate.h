/*
 * Keeps both counts and a shared instance that is looked up on demand. SumNode raises the total
 * and NodeChange the current count; neither is capped against the other.
 */
#pragma once
// The passengers counter "currnum/sum" of the bus levels.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class NodeCalculate : public engine::Behaviour {
  ENGINE_TYPE(NodeCalculate, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  static NodeCalculate* GetInstance();

  int sum = 0;
  int currnum = 0;
  engine::Ref<engine::Text> showtext;

  void Start() override { Refresh(); }
  void SumNode();
  void NodeChange();

 private:
  void Refresh();
  static inline engine::Ref<NodeCalculate> instance;
};
