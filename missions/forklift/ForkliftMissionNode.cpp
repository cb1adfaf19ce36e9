#include "missions/forklift/ForkliftMissionNode.h"

void ForkliftMissionNode::Reflect(engine::TypeInfo& t) {
  t.Field("needBoxNumber", &ForkliftMissionNode::needBoxNumber);
  t.Field("boxArea", &ForkliftMissionNode::boxArea);
}
