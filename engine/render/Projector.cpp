#include "engine/render/Projector.h"

#include "engine/object/TypeInfo.h"

namespace engine {

void Projector::Reflect(TypeInfo& t) {
  t.Field("nearClipPlane", &Projector::nearClipPlane);
  t.Field("farClipPlane", &Projector::farClipPlane);
  t.Field("fieldOfView", &Projector::fieldOfView);
  t.Field("aspectRatio", &Projector::aspectRatio);
  t.Field("orthographic", &Projector::orthographic);
  t.Field("orthographicSize", &Projector::orthographicSize);
  t.Field("ignoreLayers", &Projector::ignoreLayers);
  t.Field("material", &Projector::material);
}

}  // namespace engine
