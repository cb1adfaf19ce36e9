#include "vehicles/camera/SmoothFollow.h"

void SmoothFollow::Reflect(engine::TypeInfo& t) {
  t.Field("target", &SmoothFollow::target);
  t.Field("nowFollowData", &SmoothFollow::nowFollowData);
  t.Field("cameraList", &SmoothFollow::cameraList);
}

std::optional<SmoothFollowData> SmoothFollow::ReturnCamera(const std::string& getCameraName) const {
  for (const auto& data : cameraList)
    if (data.name == getCameraName) return data;
  return std::nullopt;
}

void SmoothFollow::ChangeCameraByName(const std::string& getCameraName, bool) {
  if (auto data = ReturnCamera(getCameraName)) nowFollowData = *data;
}

void SmoothFollow::LateUpdate() {
  engine::Transform* t = target.Get();
  if (!t) return;
  transform()->SetPosition(t->position() + t->rotation() * nowFollowData.offset);
  transform()->LookAt(t->position());
}
