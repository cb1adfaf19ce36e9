/*
 * Applies targetFlag to the referenced renderer; Awake, Start and the request with a flag all end
 * in the one method here.
 */
#include "tools/utilities/MeshRendererInit.h"

#include "engine/object/GameObject.h"
#include "engine/core/Log.h"
#include "engine/object/TypeInfo.h"

void MeshRendererInit::Reflect(engine::TypeInfo& t) {
  t.Field("initInAwake", &MeshRendererInit::initInAwake);
  t.Field("targetRenderer", &MeshRendererInit::targetRenderer);
  t.Field("targetFlag", &MeshRendererInit::targetFlag);
  // The registered name leads to the method that takes a flag and stores it, not to the one
  // without parameters.
  t.Method("SetMeshRendererState", &MeshRendererInit::SetMeshRendererStateTo);
  t.Method("AuthoringSetUp", &MeshRendererInit::AuthoringSetUp);
}

void MeshRendererInit::SetMeshRendererState() {
  auto* r = targetRenderer.Get();
  if (!r) {
    engine::Log::Error("Target MeshRenderer is null");
    return;
  }
  r->SetEnabled(targetFlag);
}
