#include "missions/forklift/ForkliftMissionNode.h"

ENGINE_REGISTER(ForkliftMissionNode)

void ForkliftMissionNode::Reflect(engine::TypeInfo& t) {
  t.Field("needBoxNumber", &ForkliftMissionNode::needBoxNumber);
  t.Field("boxArea", &ForkliftMissionNode::boxArea);
}
