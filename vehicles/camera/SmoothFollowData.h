#pragma once
// One follow-camera preset, copied by value when selected.
#include <string>

#include "engine/core/Vector3.h"
#include "engine/object/TypeInfo.h"

struct SmoothFollowData {
  ENGINE_RECORD(SmoothFollowData)
  static void Reflect(engine::TypeInfo& t) {
    t.Field("name", &SmoothFollowData::name);
    t.Field("offset", &SmoothFollowData::offset);
    t.Field("useShake", &SmoothFollowData::useShake);
  }
  bool operator==(const SmoothFollowData&) const = default;

  std::string name = "Camera";
  engine::Vector3 offset{0, 3, -8};
  bool useShake = false;
};
