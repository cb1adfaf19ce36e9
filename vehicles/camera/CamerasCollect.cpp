/*
 * Swaps between the main camera object and the plane's far camera, so that passing true shows the
 * far one.
 */
#include "vehicles/camera/CamerasCollect.h"

void CamerasCollect::Reflect(engine::TypeInfo& t) {
  t.Field("planeCamera", &CamerasCollect::planeCamera);
  t.Field("mainCamera", &CamerasCollect::mainCamera);
  t.Field("rotaCamera", &CamerasCollect::rotaCamera);
  t.Field("mainCamera_F", &CamerasCollect::mainCamera_F);
  t.Method("ChangeToFarDistanceCamera", &CamerasCollect::ChangeToFarDistanceCamera);
}

void CamerasCollect::ChangeToFarDistanceCamera(bool far) {
  // The two references are checked separately, so a missing one does not stop the other from
  // switching.
  if (engine::GameObject* g = mainCamera_F.Get()) g->SetActive(!far);
  if (engine::Camera* c = planeCamera.Get()) c->gameObject()->SetActive(far);
}
