/*
 * Gives each class the frame's rendering looks up its own live-list kind, matched by type test.
 */
#include "engine/render/RenderLists.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"

namespace engine::render {

namespace {

// One list kind per class, numbered on first use.
template <class T>
int KindOf() {
  // The static is separate for each T, so the kind is requested once per class and then reused.
  static const int kind = LiveLists::Kind([](const TypeInfo& t) { return t.IsA(T::StaticType()); });
  return kind;
}

}  // namespace

int CameraKind() { return KindOf<Camera>(); }
int LightKind() { return KindOf<Light>(); }
int RendererKind() { return KindOf<Renderer>(); }
int GuiKind() { return KindOf<Behaviour>(); }
int ProjectorKind() { return KindOf<Projector>(); }

}  // namespace engine::render
