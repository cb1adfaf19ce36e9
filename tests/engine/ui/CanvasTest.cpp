/*
 * Checks how canvases turn their own units into screen pixels, in what order graphics are drawn
 * and how images get their sizes. Expected rectangles are written as x, y, width and height and
 * worked out by hand for a 1280 x 720 screen, except where a test changes the resolution. A simple
 * orthographic camera and a texture that only knows its size keep those numbers easy to follow.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIDrawList.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

// An orthographic camera looking along +z without rotation: `pixelsPerUnit` screen pixels per world unit, the
// screen centre on the camera's axis.
class TestCamera : public Behaviour, public CameraProjection {
  ENGINE_TYPE(TestCamera, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}
  float pixelsPerUnit = 10.0f;
  // With the camera at (0, 0, -10), the point (1, 2, 3) lands at (640 + 10, 360 + 20) = (650,
  // 380), and z is 13, the distance in front of the camera.
  Vector3 WorldToScreenPoint(const Vector3& w) const override {
    Vector3 p = transform()->position();
    return {(w.x - p.x) * pixelsPerUnit + static_cast<float>(Screen::width()) * 0.5f,
            (w.y - p.y) * pixelsPerUnit + static_cast<float>(Screen::height()) * 0.5f, w.z - p.z};
  }
  // Inverse of WorldToScreenPoint: s.z is the distance from the camera, so (650, 380, 13) leads
  // back to (1, 2, 3). pixelsPerUnit must not be 0.
  Vector3 ScreenToWorldPoint(const Vector3& s) const override {
    Vector3 p = transform()->position();
    return {(s.x - static_cast<float>(Screen::width()) * 0.5f) / pixelsPerUnit + p.x,
            (s.y - static_cast<float>(Screen::height()) * 0.5f) / pixelsPerUnit + p.y, p.z + s.z};
  }
};
ENGINE_TEST_TYPE(TestCamera)

class UiTexture : public UITexture {
 public:
  UiTexture(float w, float h) : w_(w), h_(h) {}
  float width() const override { return w_; }
  float height() const override { return h_; }

 private:
  float w_, h_;
};

class CanvasTest : public UiFixture {};

TEST_F(CanvasTest, TheScalerMatchesTheReferenceResolution) {
  struct Case {
    const char* name;
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    float matchWeight;
    Vector2 reference;
    Vector2 screen;
    float factor;
  };
  using M = CanvasScaler::ScreenMatchMode;
  // With reference 640 x 720 the width ratio is 2 and the height ratio is 1. A weight of 0.5
  // blends their logarithms, giving 2^0.5 = 1.414, where a plain average would give 1.5. Expand
  // picks 1 and Shrink picks 2. A reference width of 0 has no usable ratio.
  const Case cases[] = {
      {"constant", CanvasScaler::ScaleMode::ConstantPixelSize, M::MatchWidthOrHeight, 0, {800, 600}, {1280, 720}, 1},
      {"by width", CanvasScaler::ScaleMode::ScaleWithScreenSize, M::MatchWidthOrHeight, 0, {640, 360}, {1280, 720}, 2},
      {"by height",
       CanvasScaler::ScaleMode::ScaleWithScreenSize,
       M::MatchWidthOrHeight,
       1,
       {1280, 360},
       {1280, 720},
       2},
      {"half way in log space",
       CanvasScaler::ScaleMode::ScaleWithScreenSize,
       M::MatchWidthOrHeight,
       0.5f,
       {640, 720},
       {1280, 720},
       1.41421356f},
      {"expand takes the smaller",
       CanvasScaler::ScaleMode::ScaleWithScreenSize,
       M::Expand,
       0,
       {640, 720},
       {1280, 720},
       1},
      {"shrink takes the larger",
       CanvasScaler::ScaleMode::ScaleWithScreenSize,
       M::Shrink,
       0,
       {640, 720},
       {1280, 720},
       2},
      {"zero reference falls back to 1",
       CanvasScaler::ScaleMode::ScaleWithScreenSize,
       M::MatchWidthOrHeight,
       0,
       {0, 600},
       {1280, 720},
       1},
  };
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  for (const auto& c : cases) {
    scaler->uiScaleMode = c.mode;
    scaler->screenMatchMode = c.match;
    scaler->matchWidthOrHeight = c.matchWeight;
    scaler->referenceResolution = c.reference;
    EXPECT_NEAR(scaler->ComputeScaleFactor(c.screen.x, c.screen.y, 96), c.factor, 1e-4f) << c.name;
  }

  // Applied each frame: the canvas keeps covering the screen in its own (scaled) units.
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->screenMatchMode = M::MatchWidthOrHeight;
  scaler->matchWidthOrHeight = 0;
  scaler->referenceResolution = {640, 360};
  // The scaler sets the canvas factor during a frame, so one must run before the factor is read;
  // 1280 / 640 gives 2.
  Step();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
  ExpectRect(canvas->rectTransform()->rect(), {-320, -180, 640, 360});
  Image* img = MakeImage("Half", Root(), {100, 50}, {50, 0});
  // Offset and size both double: the centre lies 100 px right of 640 and the image is 200 x 100
  // px.
  ExpectRect(img->ScreenRect(), {640 + 100 - 100, 360 - 50, 200, 100});

  // The image is not touched, yet its rectangle follows the new factor of 1920 / 640 = 3.
  Screen::SetResolution(1920, 1080, false);
  Step();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 3.0f);
  ExpectRect(img->ScreenRect(), {960 + 150 - 150, 540 - 75, 300, 150});
}

TEST_F(CanvasTest, CameraAndWorldCanvasesProjectThroughTheirCamera) {
  GameObject* camObject = GameObject::Create("Camera");
  camObject->transform()->SetPosition({0, 0, -10});
  auto* cam = camObject->AddComponent<TestCamera>();

  canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  canvas->planeDistance = 50;
  // Places the canvas in front of the camera at once, without running a frame: -10 + 50 gives z =
  // 40.
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(canvas->rectTransform()->position(), Vector3(0, 0, 40));
  Image* button = MakeImage("Button", Root(), {100, 100}, {200, 0});
  // One canvas unit still covers one pixel, although the camera shows 10 px per world unit, so the
  // canvas must be scaled to 0.1 in the world.
  ExpectRect(button->ScreenRect(), {640 + 200 - 50, 310, 100, 100});
  int clicks = 0;
  button->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  Click({840, 360});
  EXPECT_EQ(clicks, 1);

  // A canvas placed in the world, 0.1 world units per canvas unit, 20 units right of the camera's axis.
  GameObject* worldObject = GameObject::Create("WorldCanvas");
  auto* world = worldObject->AddComponent<Canvas>();
  worldObject->AddComponent<GraphicRaycaster>();
  world->renderMode = Canvas::RenderMode::WorldSpace;
  world->worldCamera = cam;
  world->sortingOrder = 1;
  auto* wrt = world->rectTransform();
  wrt->SetSizeDelta({200, 100});
  // x = -20 lies 200 px left of the screen centre, at 440. The 200 units of width shrink to 20
  // world units and show as 200 px.
  wrt->SetPosition({-20, 0, 5});
  wrt->SetLocalScale({0.1f, 0.1f, 0.1f});
  Image* sign = MakeImage("Sign", wrt, {200, 100});
  ExpectRect(sign->ScreenRect(), {640 - 200 - 100, 360 - 50, 200, 100});
  EXPECT_EQ(Events().Raycast({440, 360}).gameObject.Get(), sign->gameObject());
  Vector2 local;
  // (450, 370) is 10 px right of and above the sign's centre, which is one world unit or 10 canvas
  // units each way.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(sign->rectTransform(), {450, 370}, cam, local));
  EXPECT_EQ(local, Vector2(10, 10));
  EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(cam, {1, 2, 3}), Vector2(650, 380));
}

TEST_F(CanvasTest, TheDrawListOrdersCanvasesAndNestedOverrides) {
  Image* a = MakeImage("A", Root(), {10, 10});
  RectTransform* nested = MakeRect("Popup", Root(), {10, 10});
  auto* popup = nested->gameObject()->AddComponent<Canvas>();
  Image* inPopup = MakeImage("InPopup", nested, {10, 10});
  Image* b = MakeImage("B", Root(), {10, 10});
  // Builds the list anew on each call, so every check sees the changes made just before it.
  auto names = [] {
    std::vector<std::string> out;
    for (const auto& item : UIDrawList::Build()) out.push_back(item.graphic->name());
    return out;
  };
  // Without an override the nested canvas draws at its place in the hierarchy, between its
  // siblings A and B.
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "InPopup", "B"}));
  // With the override the popup leaves the hierarchy order and is sorted by its own number, so it
  // is drawn after all of the root canvas.
  popup->overrideSorting = true;
  popup->sortingOrder = 3;
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "InPopup"}));
  // A disabled component and an inactive object both drop out of the list.
  b->SetEnabled(false);
  a->gameObject()->SetActive(false);
  EXPECT_EQ(names(), (std::vector<std::string>{"InPopup"}));
  // canvas() gives the nearest canvas above the graphic, rootCanvas() the outermost one.
  EXPECT_EQ(inPopup->canvas(), popup);
  EXPECT_EQ(popup->rootCanvas(), canvas);
}

TEST_F(CanvasTest, ImagesFillAndTakeTheirNativeSize) {
  Image* img = MakeImage("Bar", Root(), {200, 20});
  img->type = Image::Type::Filled;
  img->fillMethod = Image::FillMethod::Horizontal;
  img->SetFillAmount(0.25f);
  // A quarter of 200 is 50, measured from the left edge at -100. The UV rectangle is cut by the
  // same quarter, so the picture is cropped and not squeezed.
  ExpectRect(img->FilledLocalRect(), {-100, -10, 50, 20});
  ExpectRect(img->FilledUV(), {0, 0, 0.25f, 1});
  // Origin 1 fills from the right edge: 100 - 50 = 50.
  img->fillOrigin = 1;
  ExpectRect(img->FilledLocalRect(), {50, -10, 50, 20});
  img->fillMethod = Image::FillMethod::Vertical;
  // Amounts above 1 are clamped when set.
  img->SetFillAmount(2.0f);
  EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f);
  img->fillMethod = Image::FillMethod::Radial360;
  EXPECT_TRUE(img->IsRadialFill());
  ExpectRect(img->FilledLocalRect(), {-100, -10, 200, 20}, "radial fills are cut by the renderer");

  // Stretched anchors tie the size to the parent, which is the situation SetNativeSize has to undo
  // below.
  img->rectTransform()->SetAnchorMin({0, 0});
  img->rectTransform()->SetAnchorMax({1, 1});
  img->SetNativeSize();  // no sprite: unchanged
  EXPECT_EQ(img->rectTransform()->anchorMax(), Vector2(1, 1));
  img->sprite = std::make_shared<UiTexture>(64, 32);
  img->SetNativeSize();
  // anchorMax falls back onto anchorMin, so the size no longer depends on the parent: 64 x 32
  // around the centre starts at (-32, -16).
  EXPECT_EQ(img->rectTransform()->anchorMax(), Vector2(0, 0));
  ExpectRect(img->rectTransform()->rect(), {-32, -16, 64, 32});

  auto* raw = MakeRect("Raw", Root(), {1, 1})->gameObject()->AddComponent<RawImage>();
  raw->texture = std::make_shared<UiTexture>(512, 256);
  // Only the shown part of the texture counts for the native size: 512 * 0.5 = 256 wide and 256 *
  // 1 high.
  raw->uvRect = {0, 0, 0.5f, 1};
  raw->SetNativeSize();
  EXPECT_EQ(raw->rectTransform()->sizeDelta(), Vector2(256, 256));
}

}  // namespace
}  // namespace engine::testing
