/*
 * Passes a vehicle's entry to handlers above this object; DontRequireReceiver allows for there
 * being none.
 */
#include "missions/triggers/TriggerSendMasage.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"

void TriggerSendMasage::OnTriggerEnter(engine::Collider* other) {
  if (!IsParkCube(other)) return;
  SendMessageUpwards(sendMessageUpwards, engine::Value(other->gameObject()),
                     engine::SendMessageOptions::DontRequireReceiver);
}
