/*
 * Declares components whose only work is to register their fields by name, so that the settings
 * can be reached through the type information. Three of them have fields; the others come from a
 * macro and have none.
 */
#pragma once
// Authoring components that carry settings only: nothing here acts on them.
#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/render/Texture.h"

class SaveMesh : public engine::Behaviour {
  ENGINE_TYPE(SaveMesh, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) {
    // The strings are the registered field names, separate from the C++ members, so renaming a
    // member does not rename its field.
    t.Field("combineSameNameMesh", &SaveMesh::combineSameNameMesh)
        .Field("includeChild", &SaveMesh::includeChild)
        .Field("includeInactive", &SaveMesh::includeInactive)
        .Field("includeDisableRenderer", &SaveMesh::includeDisableRenderer)
        .Field("useTrianginfoMethod", &SaveMesh::useTrianginfoMethod)
        .Field("copyTexturesToObjFolder", &SaveMesh::copyTexturesToObjFolder);
  }
  // All options start switched off.
  bool combineSameNameMesh = false, includeChild = false, includeInactive = false, includeDisableRenderer = false,
       useTrianginfoMethod = false, copyTexturesToObjFolder = false;
};

class DataFillHelper : public engine::Behaviour {
  ENGINE_TYPE(DataFillHelper, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) {
    t.Field("sourceText", &DataFillHelper::sourceText).Field("resultText", &DataFillHelper::resultText);
  }
  std::string sourceText, resultText;
};

class ColorTexturePicker : public engine::Behaviour {
  ENGINE_TYPE(ColorTexturePicker, engine::Behaviour)
 public:
  // One choice out of seven, not a set of bits: a colour channel or one of hue, saturation and
  // value.
  enum class ChanelMask { R, G, B, A, Hue, Saturation, Value };
  static void Reflect(engine::TypeInfo& t);
  std::shared_ptr<engine::Texture> sourceTexture;
  ChanelMask targetMask = ChanelMask::R;
};
// Repeats the enumerators by hand, so a new value must be added in both places. Reflect is only
// declared in the class and defined below this line, where the names are already registered.
ENGINE_ENUM(ColorTexturePicker::ChanelMask, R, G, B, A, Hue, Saturation, Value)
inline void ColorTexturePicker::Reflect(engine::TypeInfo& t) {
  t.Field("sourceTexture", &ColorTexturePicker::sourceTexture).Field("targetMask", &ColorTexturePicker::targetMask);
}

// Makes a component type that has a name but registers no fields or methods. The macro is
// undefined after its last use so that it does not leak into files including this header.
#define WORKSITE_EMPTY_TOOL(Name)                  \
  class Name : public engine::Behaviour {          \
    ENGINE_TYPE(Name, engine::Behaviour)           \
   public:                                         \
    static void Reflect(engine::TypeInfo&) {}      \
  };
WORKSITE_EMPTY_TOOL(GizmoNameLabel)
WORKSITE_EMPTY_TOOL(ParseProjectSetting)
WORKSITE_EMPTY_TOOL(MultiplePrefabsManager)
WORKSITE_EMPTY_TOOL(qb_ObjectContainer)
#undef WORKSITE_EMPTY_TOOL
