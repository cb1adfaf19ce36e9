/*
 * Follows the label's colour in Update and keeps it, with its text form, in currentMax. The add
 * methods use that stored value, so they record the colour as of the last Update. ClearText
 * empties only the label; colorList keeps its entries.
 */
#include "tools/editor/ColorShow.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

void ColorShow::Reflect(engine::TypeInfo& t) {
  t.Field("targetText", &ColorShow::targetText)
      .Field("currentMax", &ColorShow::currentMax)
      .Field("colorList", &ColorShow::colorList);
  t.Method("Reset", &ColorShow::Reset)
      .Method("AuthoringSetUp", &ColorShow::Reset)
      .Method("AddColorValueStringToText", &ColorShow::AddColorValueStringToText)
      .Method("AddColorToList", &ColorShow::AddColorToList)
      .Method("ClearText", &ColorShow::ClearText);
}

void ColorShow::Reset() { targetText = GetComponent<engine::Text>(); }

void ColorShow::Update() {
  // Without a label the last targetColor stays in use.
  if (targetText) targetColor = engine::Color32(targetText->color);
  currentMax.SetColor(targetColor);
}

void ColorShow::AddColorValueStringToText() {
  if (!targetText) {
    engine::Log::Error("ColorShow: no text label to write to", gameObject()->name());
    return;
  }
  std::string text = targetText->text;
  // The line break goes only between entries, so the first one starts at the top of an empty
  // label.
  if (!text.empty()) text += "\n";
  targetText->text = text + currentMax.value;
  AddColorToList();
}

void ColorShow::AddColorToList() { colorList.emplace_back(currentMax.color); }

void ColorShow::ClearText() {
  if (!targetText) {
    engine::Log::Error("ColorShow: no text label to clear", gameObject()->name());
    return;
  }
  targetText->text.clear();
}
