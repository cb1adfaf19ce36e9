#include "vehicles/camera/CarBackCameraDeal.h"

ENGINE_REGISTER(CarBackCameraDeal)

void CarBackCameraDeal::Reflect(engine::TypeInfo& t) {
  t.Field("useAngel", &CarBackCameraDeal::useAngel);
  t.Field("followcamera", &CarBackCameraDeal::followcamera);
}
