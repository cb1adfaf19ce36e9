// UI canvases drawn headless over the cameras: fills, text, rich-text colours, masks and group alpha in pixels.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/canvas/CanvasPainter.h"
#include "engine/render/gl/RenderBackends.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Pixels are compared with this colour to tell whether the UI has covered them. Its red, about
// 102, is above the limit of 80 used for dark text, so bare background is never counted as a
// letter.
const Color kSky(0.4f, 0.6f, 0.9f, 1);

class CanvasDrawTest : public testing::RuntimeFixture {
 protected:
  // The small fixed resolution makes the coordinates in the tests plain pixel positions. A backend
  // other than the headless one is a fatal failure here, and gtest then skips the test body.
  void SetUp() override {
    Screen::SetResolution(320, 180, false);
    ASSERT_EQ(render::StartBackend(runtime(), true), render::BackendKind::Headless);
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = kSky;
    canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  }
  // A rectangle anchored at its parent's bottom-left corner: x, y, w, h in pixels.
  RectTransform* Place(const std::string& name, Rect r, Transform* parent = nullptr) {
    auto* g = GameObject::Create(name);
    auto* rt = g->AddComponent<RectTransform>();
    rt->SetParent(parent ? parent : canvas->transform(), false);
    // With both anchors on the same point, the size delta is the full size rather than a
    // difference from the parent's size. The pivot at (0, 0) makes the anchored position that of
    // the bottom-left corner.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({r.width, r.height});
    rt->SetAnchoredPosition({r.x, r.y});
    return rt;
  }
  Image* Fill(const std::string& name, Rect r, Color c, Transform* parent = nullptr) {
    auto* img = Place(name, r, parent)->gameObject()->AddComponent<Image>();
    img->color = c;
    return img;
  }
  // Layout is brought up to date first, then one step draws the frame, and only then is the screen
  // read. A test can therefore change components and call this again to see the effect. EXPECT is
  // used because ASSERT works only in functions that return void.
  PixelImage Frame() {
    Canvas::ForceUpdateCanvases();
    Step();
    PixelImage img;
    EXPECT_TRUE(RenderSystem::Get().ReadScreen(img));
    return img;
  }
  // Rows run from the bottom up, as the UI coordinates do. There is no range check, so x and y
  // must lie inside the image.
  static Color32 At(const PixelImage& img, int x, int y) { return img.pixels[static_cast<size_t>(y) * img.width + x]; }

  Canvas* canvas = nullptr;
};

TEST_F(CanvasDrawTest, FilledImagesCutWhereTheirAmountSays) {
  auto* bar = Fill("bar", Rect(10, 10, 100, 20), Color::Red());
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  // 30 % of 100 pixels from x = 10 ends at x = 40, so the samples at 36 and 44 lie on either side
  // of the cut.
  bar->SetFillAmount(0.3f);
  auto* dial = Fill("dial", Rect(200, 40, 80, 80), Color::Green());
  dial->type = Image::Type::Filled;
  dial->fillMethod = Image::FillMethod::Radial360;
  dial->fillOrigin = 0;  // bottom, clockwise: the first quarter is the bottom-left quadrant
  // The dial's centre is (240, 80), so the three samples below fall in three different quadrants,
  // and only the bottom-left one is filled.
  dial->SetFillAmount(0.25f);
  PixelImage img = Frame();
  EXPECT_EQ(At(img, 15, 20), Color32(255, 0, 0, 255));
  EXPECT_EQ(At(img, 36, 20), Color32(255, 0, 0, 255));
  EXPECT_EQ(At(img, 44, 20), Color32(kSky));             // past 30 %
  EXPECT_EQ(At(img, 220, 60), Color32(0, 255, 0, 255));  // bottom left
  EXPECT_EQ(At(img, 260, 60), Color32(kSky));            // bottom right
  EXPECT_EQ(At(img, 220, 100), Color32(kSky));           // top left

  // From the right, the same 30 % covers x from 80 to 110. The field is set directly, and the next
  // Frame picks it up.
  bar->fillOrigin = 1;  // from the right
  PixelImage img2 = Frame();
  EXPECT_EQ(At(img2, 15, 20), Color32(kSky));
  EXPECT_EQ(At(img2, 100, 20), Color32(255, 0, 0, 255));
}

// Tests the polygon itself, in a square from 0 to 1, without drawing. Each case has a point the
// wedge must cover and a mirrored one it must not, so a wrong origin or direction fails both
// checks.
TEST_F(CanvasDrawTest, RadialFillPolygonsStartAtTheirOrigin) {
  struct Case {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    Vector2 inside, outside;
  };
  const Case cases[] = {
      {Image::FillMethod::Radial360, 0, true, {0.2f, 0.3f}, {0.8f, 0.3f}},
      {Image::FillMethod::Radial360, 0, false, {0.8f, 0.3f}, {0.2f, 0.3f}},
      {Image::FillMethod::Radial360, 2, true, {0.8f, 0.7f}, {0.2f, 0.7f}},
      {Image::FillMethod::Radial180, 0, true, {0.2f, 0.3f}, {0.8f, 0.3f}},
      {Image::FillMethod::Radial90, 0, true, {0.2f, 0.9f}, {0.9f, 0.2f}},
  };
  for (const auto& c : cases) {
    // For Radial360, 0.4 is a sweep of 144 degrees. Clockwise from the bottom, (0.2, 0.3) lies
    // about 56 degrees round the centre and is covered, while (0.8, 0.3) lies about 304 degrees
    // round and is not.
    auto poly = CanvasPainter::RadialFill(static_cast<int>(c.method), c.origin, c.clockwise, 0.4f);
    ASSERT_GE(poly.size(), 3u);
    auto inside = [&](Vector2 p) {
      // Point in a fan around poly[0] (the wedges are convex).
      for (size_t i = 1; i + 1 < poly.size(); ++i) {
        Vector2 a = poly[0], b = poly[i], d = poly[i + 1];
        auto cross = [](Vector2 u, Vector2 v) { return u.x * v.y - u.y * v.x; };
        // Each value tells on which side of one triangle edge p lies. Three equal signs mean p is
        // inside; both signs are accepted because the polygon may run either way round, and a
        // point on an edge counts as inside.
        float s1 = cross(b - a, p - a), s2 = cross(d - b, p - b), s3 = cross(a - d, p - d);
        if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
      }
      return false;
    };
    EXPECT_TRUE(inside(c.inside)) << static_cast<int>(c.method) << " origin " << c.origin;
    EXPECT_FALSE(inside(c.outside)) << static_cast<int>(c.method) << " origin " << c.origin;
  }
  // An amount of zero gives no polygon at all rather than one without area.
  EXPECT_TRUE(CanvasPainter::RadialFill(4, 0, true, 0).empty());
}

TEST_F(CanvasDrawTest, TextDrawsInsideItsRectangleWithRichTextColours) {
  // The white panel fills the same rectangle as the label, so neither the black nor the green
  // count can pick up anything but letters.
  Fill("panel", Rect(20, 60, 280, 60), Color::White());
  auto* text = Place("label", Rect(20, 60, 280, 60))->gameObject()->AddComponent<Text>();
  // If the tag were not understood, WORLD would be drawn in black and the green count would stay
  // at zero.
  text->text = "Hello <color=#00ff00>WORLD</color>";
  text->fontSize = 30;
  text->color = Color::Black();
  text->alignment = TextAnchor::MiddleCenter;
  PixelImage img = Frame();
  int dark = 0, green = 0, outside = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const Color32 p = At(img, x, y);
      const bool in = x >= 20 && x < 300 && y >= 60 && y < 120;
      if (in && p.r < 80 && p.g < 80 && p.b < 80) ++dark;
      if (in && p.g > 150 && p.r < 100 && p.b < 100) ++green;
      // A single pixel outside the rectangle that is not sky fails the test, whether it comes from
      // the letters or from the panel.
      if (!in && p != Color32(kSky)) ++outside;
    }
  EXPECT_GT(dark, 50);
  EXPECT_GT(green, 50);
  EXPECT_EQ(outside, 0);
}

// A button hidden by scaling it to 0 (the message dialog's unused answers) leaves no trace of its label.
TEST_F(CanvasDrawTest, ATextScaledToNothingDrawsNothing) {
  // Besides exactly zero, a scale of 0.01 is tried: the rectangle is then 1.2 pixels wide, which
  // is not empty but still must leave no mark.
  for (const float scale : {0.0f, 0.01f}) {
    SCOPED_TRACE(scale);
    auto* text = Place("label", Rect(100, 60, 120, 60))->gameObject()->AddComponent<Text>();
    text->text = "Yes";
    text->fontSize = 30;
    text->color = Color::Black();
    text->alignment = TextAnchor::MiddleCenter;
    text->rectTransform()->SetLocalScale({scale, scale, 1});
    PixelImage img = Frame();
    int marked = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) marked += At(img, x, y) != Color32(kSky) ? 1 : 0;
    EXPECT_EQ(marked, 0);
    // The label is removed at once, so the next scale starts from an empty canvas.
    DestroyImmediate(text->gameObject());
  }
}

TEST_F(CanvasDrawTest, MasksClipAndCanvasGroupsFade) {
  auto* window = Fill("window", Rect(50, 50, 60, 60), Color::White());
  // The window's own white is not drawn, but its shape still clips the children.
  window->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  // Anchored at the window's corner, spilling far outside it.
  Fill("content", Rect(-40, -40, 200, 200), Color::Blue(), window->transform());
  auto* faded = Fill("faded", Rect(200, 50, 60, 60), Color::Red());
  faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  // On screen the content starts at (10, 10) and extends well past the window, which covers 50 to
  // 110. The samples at (30, 80) and (130, 130) are inside the content but outside the window, so
  // sky there proves the clipping.
  PixelImage img = Frame();
  EXPECT_EQ(At(img, 80, 80), Color32(0, 0, 255, 255));
  EXPECT_EQ(At(img, 30, 80), Color32(kSky));
  EXPECT_EQ(At(img, 130, 130), Color32(kSky));
  const Color32 half = At(img, 230, 80);
  const Color32 sky = kSky;
  // Half red over sky gives (255 + 102) / 2, about 178, in red and about half of the sky's 230 in
  // blue. The margin of 2 allows for rounding.
  EXPECT_NEAR(half.r, (255 + sky.r) / 2, 2);
  EXPECT_NEAR(half.b, sky.b / 2, 2);
}

TEST_F(CanvasDrawTest, RawImageShowsWhatAPreviewCameraDrawsIntoItsTexture) {
  auto* box = GameObject::Create("show model");
  // The model stands 100 units to the side, away from the main camera, which is left at its
  // default position. An unlit material keeps its colour exact without any light.
  box->transform()->SetPosition({100, 0, 0});
  box->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::BuiltIn(PrimitiveType::Cube));
  auto paint = std::make_shared<Material>("Unlit/Color");
  paint->SetColor("_Color", Color::Magenta());
  box->AddComponent<MeshRenderer>()->SetSharedMaterial(paint);
  auto* preview = GameObject::Create("Preview Camera");
  preview->transform()->SetPosition({100, 0, -2});
  auto* cam = preview->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color::Black();
  auto rt = std::make_shared<RenderTexture>(64, 64, 24);
  // The camera and the raw image hold the same texture object. Frame runs a single step, so the
  // preview has to be drawn before the canvas that shows it.
  cam->targetTexture = rt;
  auto* raw = Place("preview", Rect(100, 40, 100, 100))->gameObject()->AddComponent<RawImage>();
  raw->texture = rt;
  PixelImage img = Frame();
  EXPECT_EQ(At(img, 150, 90), Color32(255, 0, 255, 255));  // the model, in the middle
  EXPECT_EQ(At(img, 102, 42), Color32(0, 0, 0, 255));      // the preview's own background
  EXPECT_EQ(At(img, 90, 90), Color32(kSky));               // the main camera's sky around it
}

TEST_F(CanvasDrawTest, ATextDrawsInItsFontAndLettersTheFontLacksInTheDefaultOne) {
  auto symbols = Resources::Load<Font>("Fonts/FontAwesome");
  ASSERT_TRUE(symbols);
  ASSERT_FALSE(symbols->path.empty()) << "fonts-font-awesome is not installed";
  struct Case {
    const char* text;
    bool withFont;
  };
  // U+F005 is the symbol font's filled star; the default font has no such glyph.
  const Case cases[] = {{"\uf005", true}, {"\uf005", false}, {"A", true}, {"A", false}};
  // Counts the dark pixels of each case, in the order of the cases above. Each label is drawn
  // alone and then destroyed, so the counts do not mix.
  int dark[4] = {};
  for (int i = 0; i < 4; ++i) {
    auto* label = Place("label" + std::to_string(i), Rect(10, 40, 120, 100))->gameObject()->AddComponent<Text>();
    label->text = cases[i].text;
    label->fontSize = 80;
    label->color = Color::Black();
    label->alignment = TextAnchor::MiddleCenter;
    if (cases[i].withFont) label->font = symbols;
    PixelImage img = Frame();
    for (int y = 40; y < 140; ++y)
      for (int x = 10; x < 130; ++x) dark[i] += At(img, x, y).r < 80 ? 1 : 0;
    DestroyImmediate(label->gameObject());
  }
  EXPECT_GT(dark[0], 1500) << "a filled star";
  EXPECT_GT(dark[0], 2 * dark[1]) << "not the default font's stand-in";
  EXPECT_GT(dark[2], 200);
  // Equal counts show that the symbol font has no letter A of its own to draw, so setting it
  // changes nothing for that letter.
  EXPECT_EQ(dark[2], dark[3]) << "the letter comes from the default font";
}

TEST_F(CanvasDrawTest, AFontResourceWithoutAFileIsRefusedAndOneOutsideTheFontFoldersFindsNoFile) {
  testing::TempDir dir;
  // A description without a "file" entry gives no font and an error text. One whose file is not
  // found still gives a font, with an empty path.
  std::ofstream(dir.path() / "bad.font.json") << R"({"name": "x"})";
  std::ofstream(dir.path() / "gone.font.json") << R"({"file": "truetype/none/such.ttf"})";
  // This path climbs out with "..", and the result must be the same as for a file that does not
  // exist.
  std::ofstream(dir.path() / "escape.font.json") << R"({"file": "../../etc/passwd"})";
  std::string error;
  EXPECT_FALSE(LoadFontAsset(dir.path() / "bad.font.json", error));
  EXPECT_FALSE(error.empty());
  for (const char* name : {"gone.font.json", "escape.font.json"}) {
    // The loader's result is cast to Font; the cast gives null for any other asset type, which the
    // next line catches.
    auto font = std::dynamic_pointer_cast<Font>(LoadFontAsset(dir.path() / name, error));
    ASSERT_TRUE(font) << name;
    EXPECT_TRUE(font->path.empty()) << name;
  }
}

TEST_F(CanvasDrawTest, ARawImageLoadedByPathShowsTheCameraDrawingIntoTheSameTexture) {
  // The HUD names the render texture by path and the camera takes it by path: both must be the one texture.
  auto* cam = GameObject::Create("Fork Camera")->AddComponent<Camera>();
  // Far below the scene the camera sees only its background, so the whole texture takes one
  // colour.
  cam->transform()->SetPosition({0, -500, 0});
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color(1, 0.5f, 0, 1);
  cam->targetTexture = Resources::Load<RenderTexture>("Forklift/ForkliftVideo");
  ASSERT_TRUE(cam->targetTexture);
  auto* raw = Place("fork view", Rect(20, 20, 128, 80))->gameObject()->AddComponent<RawImage>();
  // The same path is loaded here as a different type. If that made a second texture, the image
  // would not show what the camera draws.
  raw->texture = Resources::Load<UITexture>("Forklift/ForkliftVideo");
  PixelImage img = Frame();
  // The green of 0.5 is 127.5 on the byte scale and is expected to round up to 128.
  EXPECT_EQ(At(img, 80, 60), Color32(255, 128, 0, 255));
  EXPECT_EQ(At(img, 10, 10), Color32(kSky));
}

}  // namespace
}  // namespace engine
