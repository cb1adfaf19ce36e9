#include "missions/bus/HandUP.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/Random.h"

void HandUP::Reflect(engine::TypeInfo& t) {
  t.Field("HandUpFlag", &HandUP::HandUpFlag);
  t.Field("getOnBusNode", &HandUP::getOnBusNode);
  t.Field("aa", &HandUP::aa);
}

void HandUP::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->gameObject()->CompareTag("Player") || !HandUpFlag || !getOnBusNode) return;
  person = getOnBusNode->getInList;
  const int waiting = static_cast<int>(person.size());
  if (waiting == 0) return;  // nobody to wave; stays ready
  // Never all of them: the top of the draw is left out, as the odds need; one waiting passenger still waves.
  const int n = waiting == 1 ? 1 : engine::Random::Range(1, waiting);
  aa = n;
  for (int i = 0; i < n; ++i)
    if (DancePeople* p = person[static_cast<size_t>(i)].Get()) p->HandUp();
  HandUpFlag = false;
}

void HandUP::OnTriggerExit(engine::Collider* other) {
  if (other && other->gameObject()->CompareTag("Player")) HandUpFlag = true;
}
