/*
 * Filters a selector's results by the tag and layer of their object. Except tests run before
 * expect tests for each of the two, and a result has to pass every test that is set. Components
 * are used without a null check because BeginCull has cleared the nulls.
 */
#include "tools/editor/SelectorTagAndLayerCondition.h"

#include "engine/object/GameObject.h"

void SelectorTagAndLayerCondition::Reflect(engine::TypeInfo& t) {
  t.Field("exceptTags", &SelectorTagAndLayerCondition::exceptTags)
      .Field("expectTags", &SelectorTagAndLayerCondition::expectTags)
      .Field("exceptLayers", &SelectorTagAndLayerCondition::exceptLayers)
      .Field("expectLayers", &SelectorTagAndLayerCondition::expectLayers);
}

void SelectorTagAndLayerCondition::CullResult() {
  if (!BeginCull()) return;
  auto tag = [](engine::Component* c) { return c->gameObject()->tag(); };
  // Tags match by substring, so excepting "Enemy" also removes "EnemyBoss"; an empty word would
  // match every tag and is skipped.
  for (const std::string& word : exceptTags)
    if (!word.empty()) Keep([&](engine::Component* c) { return tag(c).find(word) == std::string::npos; });
  if (!expectTags.empty())
    Keep([&](engine::Component* c) {
      return std::any_of(expectTags.begin(), expectTags.end(),
                         [&](const std::string& w) { return tag(c).find(w) != std::string::npos; });
    });
  if (exceptLayers != 0)
    Keep([&](engine::Component* c) { return !QuarnetMethod::IsInLayerMask(c->gameObject(), exceptLayers); });
  if (expectLayers != 0)
    Keep([&](engine::Component* c) { return QuarnetMethod::IsInLayerMask(c->gameObject(), expectLayers); });
}
