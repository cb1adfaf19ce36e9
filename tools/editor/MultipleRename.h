#pragma once
// Authoring tool: renames its object: a tail mark, a replacement of `oldName` ("*": the whole name), the mesh's name,
// or a trailing " (n)" of a duplicate cut off.
#include <string>

#include "engine/object/Component.h"

class MultipleRename : public engine::Behaviour {
  ENGINE_TYPE(MultipleRename, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::string oldName = "*";
  std::string targetName;
  bool addTailMark = false;
  void RenameGameObject();
  void RenameWithMeshName();
  void RenameWithTrimDuplicationTrail();

 private:
  static bool CheckDuplicationIntegerNumber(const std::string& text);
};
