/*
 * Writes the colour as text only when GetColor is called; until then colordata keeps its earlier
 * value.
 */
#include "tools/editor/GetColorData.h"

void GetColorData::Reflect(engine::TypeInfo& t) {
  t.Field("nowColor", &GetColorData::nowColor).Field("colordata", &GetColorData::colordata);
  t.Method("GetColor", &GetColorData::GetColor);
}

void GetColorData::GetColor() {
  // 0.5 becomes 127.5 and is written as "127,".
  auto channel = [](float v) { return std::to_string(static_cast<int>(v * 255)) + ","; };
  colordata = channel(nowColor.r) + channel(nowColor.g) + channel(nowColor.b) + "255";
}
