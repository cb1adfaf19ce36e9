/*
 * Filters a selector's results by the sprite an image shows. A result that is no image matches no
 * sprite, so it survives the except list but falls out as soon as an expect list is given.
 */
#include "tools/editor/SelectorImageCondition.h"

void SelectorImageCondition::Reflect(engine::TypeInfo& t) {
  t.Field("exceptSprites", &SelectorImageCondition::exceptSprites)
      .Field("expectSprites", &SelectorImageCondition::expectSprites);
}

void SelectorImageCondition::CullResult() {
  if (!BeginCull()) return;
  ExceptThenExpect<std::shared_ptr<engine::UITexture>>(
      exceptSprites, expectSprites, [](engine::Component* c, const std::shared_ptr<engine::UITexture>& sprite) {
        auto* image = dynamic_cast<engine::Image*>(c);
        // Sprites are compared by pointer, so a null list entry matches images without a sprite.
        return image && image->sprite == sprite;
      });
}
