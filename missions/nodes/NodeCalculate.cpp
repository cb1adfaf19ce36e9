/*
 * Raises one of the two counts by one and redraws the label at once, so text and fields stay in
 * step.
 */
#include "missions/nodes/NodeCalculate.h"

#include <string>

#include "engine/object/Find.h"
#include "engine/ui/Text.h"

void NodeCalculate::Reflect(engine::TypeInfo& t) {
  t.Field("sum", &NodeCalculate::sum);
  t.Field("currnum", &NodeCalculate::currnum);
  t.Field("showtext", &NodeCalculate::showtext);
}

NodeCalculate* NodeCalculate::GetInstance() {
  // The scene is searched only while the cached reference is empty; the result is null if nothing
  // is found.
  if (!instance) instance = engine::Ref<NodeCalculate>(engine::FindObjectOfType<NodeCalculate>());
  return instance.Get();
}

void NodeCalculate::SumNode() {
  ++sum;
  Refresh();
}

void NodeCalculate::NodeChange() {
  ++currnum;
  Refresh();
}

void NodeCalculate::Refresh() {
  if (showtext) showtext->text = std::to_string(currnum) + "/" + std::to_string(sum);
}
