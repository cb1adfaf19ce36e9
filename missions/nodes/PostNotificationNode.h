#pragma once
// Posts its authored message on the bus when it completes; it completes once, right after it starts.
#include <string>

#include "missions/nodes/MissionNode.h"

class PostNotificationNode : public MissionNode {
  ENGINE_TYPE(PostNotificationNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t) {
    t.Field("message", &PostNotificationNode::message);
    t.Field("doOnce", &PostNotificationNode::doOnce);
  }
  std::string message;
  bool doOnce = true;
  void MissionStart() override;
  void MissionComplete() override;
};
