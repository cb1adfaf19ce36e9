/*
 * Loads a small menu from JSON text and checks that its layout and its button's click work from
 * the authored data alone. The calls depend on each other: parse, validate, build the objects,
 * apply their fields, then refresh activation. One frame runs before positions are read.
 */
#include <gtest/gtest.h>

#include "engine/object/ObjectLifecycle.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

class AuthoredUiTest : public UiFixture {};

// A canvas as a scene file describes it: the rectangle fields, a scaler and a button whose click is authored.
TEST_F(AuthoredUiTest, ALoadedCanvasIsLaidOutAndItsButtonCallsItsAuthoredTarget) {
  const char* text = R"([
    {"name": "Menu", "components": [
      {"type": "RectTransform"},
      {"type": "Canvas", "fields": {"sortingOrder": 2}},
      {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [640, 360]}},
      {"type": "GraphicRaycaster"}],
     "children": [
      {"name": "Play", "position": [0, 0, 3], "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                             "anchoredPosition": [-10, -10], "sizeDelta": [100, 40]}},
        {"type": "Image", "fields": {"color": [1, 0, 0, 1]}},
        {"type": "Button", "fields": {"onClick": [{"target": {"ref": 7}, "method": "PingWith", "argument": 3}]}}]},
      {"name": "Receiver", "components": [{"type": "CallbackProbe", "id": 7, "fields": {"recordFrames": false}}]}]}
  ])";
  nlohmann::json objects;
  std::string error;
  ASSERT_TRUE(ParseJsonText(text, "menu.json", objects, error)) << error;
  SceneBuilder builder("menu.json");
  ASSERT_TRUE(builder.Validate(objects, "", error)) << error;
  auto roots = builder.Build(objects, *runtime().ActiveScene(), nullptr, "");
  // Fields are set once the whole tree exists, because Play's onClick refers to id 7, which
  // belongs to Receiver, an object listed after it.
  builder.ApplyFields();
  ASSERT_EQ(roots.size(), 1u);
  ObjectLifecycle::RefreshActive(roots[0]);
  // Drops calls recorded so far, so the list checked below covers only the frame and the click.
  CallbackProbe::Reset();
  Step();

  auto* play = roots[0]->transform()->Find("Play")->gameObject();
  auto* rect = play->GetComponent<RectTransform>();
  ASSERT_NE(rect, nullptr);
  // Scale 2 from the reference resolution: the button's top-right corner sits 20 px in from the screen's.
  ExpectRect(play->GetComponent<Image>()->ScreenRect(), {1280 - 20 - 200, 720 - 20 - 80, 200, 80});
  // The authored z is kept, while x and y follow from the anchors.
  EXPECT_FLOAT_EQ(rect->localPosition().z, 3.0f);
  // The button spans x 1060 to 1260 and y 620 to 700, so (1240, 680) hits it.
  Click({1280 - 40, 720 - 40});
  EXPECT_EQ(CallbackProbe::CallsWith("Ping"), (std::vector<std::string>{"Receiver:Ping3"}));
  EXPECT_EQ(Log().Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine::testing
