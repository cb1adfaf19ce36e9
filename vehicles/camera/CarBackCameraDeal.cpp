/*
 * Exposes the two fields to reflection; Start overwrites followcamera with the component on the
 * same object.
 */
#include "vehicles/camera/CarBackCameraDeal.h"

void CarBackCameraDeal::Reflect(engine::TypeInfo& t) {
  t.Field("useAngel", &CarBackCameraDeal::useAngel);
  t.Field("followcamera", &CarBackCameraDeal::followcamera);
}
