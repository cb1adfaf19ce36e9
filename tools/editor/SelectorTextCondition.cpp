/*
 * Filters a selector's results by the font and the style of text labels, fonts first.
 */
#include "tools/editor/SelectorTextCondition.h"

void SelectorTextCondition::Reflect(engine::TypeInfo& t) {
  t.Field("exceptFonts", &SelectorTextCondition::exceptFonts)
      .Field("expectFonts", &SelectorTextCondition::expectFonts)
      .Field("exceptFontsStyle", &SelectorTextCondition::exceptFontsStyle)
      .Field("expectFontsStyle", &SelectorTextCondition::expectFontsStyle);
}

void SelectorTextCondition::CullResult() {
  if (!BeginCull()) return;
  auto text = [](engine::Component* c) { return dynamic_cast<engine::Text*>(c); };
  // A result that is no label matches no font, so any expected font removes it before the style
  // steps are reached.
  ExceptThenExpect<std::shared_ptr<engine::Font>>(
      exceptFonts, expectFonts,
      [&](engine::Component* c, const std::shared_ptr<engine::Font>& f) { return text(c) && text(c)->font == f; });
  // Each excepted style gets a pass of its own; results that are no label stay.
  for (engine::Text::FontStyle style : exceptFontsStyle)
    Keep([&](engine::Component* c) { return !text(c) || text(c)->fontStyle != style; });
  if (!expectFontsStyle.empty())
    Keep([&](engine::Component* c) {
      return !text(c) || std::find(expectFontsStyle.begin(), expectFontsStyle.end(), text(c)->fontStyle) !=
                             expectFontsStyle.end();
    });
}
