#include "engine/render/RenderLists.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

namespace engine::render {

int CameraKind() {
  static const int kind = LiveLists::Kind([](const TypeInfo& t) { return t.IsA(Camera::StaticType()); });
  return kind;
}

int LightKind() {
  static const int kind = LiveLists::Kind([](const TypeInfo& t) { return t.IsA(Light::StaticType()); });
  return kind;
}

int RendererKind() {
  static const int kind = LiveLists::Kind([](const TypeInfo& t) { return t.IsA(Renderer::StaticType()); });
  return kind;
}

int GuiKind() {
  static const int kind = LiveLists::Kind([](const TypeInfo& t) { return t.IsA(Behaviour::StaticType()); });
  return kind;
}

}  // namespace engine::render
