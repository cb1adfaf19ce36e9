#pragma once
// Passenger templates drawn at random without repeats: a template comes again only after all of its list were used.
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/scene/Template.h"

class PeoplePrefabLoader : public engine::Behaviour {
  ENGINE_TYPE(PeoplePrefabLoader, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  using TemplateList = std::vector<std::shared_ptr<engine::Template>>;

  TemplateList dancePeoplePrefabList_Student;
  TemplateList dancePeoplePrefabList_Teacher;
  TemplateList dancePeoplePrefabList_Mother;
  TemplateList dancePeoplePrefabList_Father;
  TemplateList usedDancePeoplePrefabList;
  TemplateList usedTeacherPrefabList;

  // None, with an error line, when both lists of the kind are empty.
  std::shared_ptr<engine::Template> RandomDancePeoplePrefab();
  std::shared_ptr<engine::Template> RandomTeacherPrefab();

  // The shared draw: refill `from` from `used` once it is empty, then move a random entry over.
  static std::shared_ptr<engine::Template> Draw(TemplateList& from, TemplateList& used, const char* what);
};
