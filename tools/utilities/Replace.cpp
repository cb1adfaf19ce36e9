/*
 * Makes the copy and parents it before destroying this object, since the copy's pose and parent
 * are read from it. With no template set, the object is still removed.
 */
#include "tools/utilities/Replace.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"

void Replace::Reflect(engine::TypeInfo& t) { t.Field("replaceObj", &Replace::replaceObj); }

void Replace::Awake() {
  engine::Log::Info("xdcfds");
  if (replaceObj) {
    engine::GameObject* copy = engine::Instantiate(replaceObj, transform()->position(), transform()->rotation());
    if (copy) copy->transform()->SetParent(transform()->parent(), true);
  }
  engine::Destroy(gameObject());
}
