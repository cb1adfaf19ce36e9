#pragma once
// One level parameter as stored in a layout: the field's name, a type tag and the value as text.
#include <string>

#include "engine/object/TypeInfo.h"

struct EasyPrefabsStringData {
  ENGINE_RECORD(EasyPrefabsStringData)
  static void Reflect(engine::TypeInfo& t) {
    t.Field("Name", &EasyPrefabsStringData::Name);
    t.Field("type", &EasyPrefabsStringData::type);
    t.Field("value", &EasyPrefabsStringData::value);
  }

  // "(Name,type, value)", for logs.
  std::string ToString() const { return "(" + Name + "," + type + ", " + value + ")"; }
  bool operator==(const EasyPrefabsStringData&) const = default;

  std::string Name;
  std::string type;
  std::string value;
};
