#pragma once
// The error line of the id registries (camera targets, autopilot paths) when no enabled entry has the id.
#include <string>

#include "engine/core/Log.h"
#include "engine/object/FieldCodec.h"
#include "engine/runtime/Time.h"

inline void LogRegistryMiss(int id) {
  engine::Log::Error("Can't find Taraget Item with error id " + std::to_string(id) + " --> Time " +
                     engine::FieldTraits<float>::ToText(engine::Time::time()));
}
