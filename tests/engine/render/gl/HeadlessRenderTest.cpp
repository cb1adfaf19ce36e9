// Drawing through the off-screen OpenGL back end (EGL, no display): what reaches the pixels.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/device/Device.h"
#include "engine/object/Find.h"
#include "engine/object/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/Cubemap.h"
#include "engine/render/GUI.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/RenderBackends.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Screen.h"
#include "engine/testing/RuntimeFixture.h"

namespace engine {
namespace {

// Builds small scenes in a 320 by 180 off-screen frame, steps the runtime and checks the pixels
// that come back. The usual path is to make a camera and shapes, step, read the screen into a
// picture, and look up the pixel where the camera projects a world point. Two probe components
// work inside the frame: one draws a half-clear overlay, the other reads the screen back from a
// coroutine. The last tests start the back end themselves under a changed environment and check
// which kind results, whose clipboard is used, and that the runtime still steps without a back
// end.
class HeadlessRenderTest : public testing::RuntimeFixture {
 protected:
  // The size is set before the back end starts, and the fixed pixel positions in the tests, such
  // as (160, 175), count on it. A fatal failure here makes gtest skip the test body, so no test
  // reads pixels without a context.
  void SetUp() override {
    Screen::SetResolution(320, 180, false);
    if (render::StartBackend(runtime(), true) != render::BackendKind::Headless)
      GTEST_FAIL() << "no off-screen OpenGL context (EGL surfaceless with Mesa is needed)";
  }
  // The camera looks slightly down at (0, 0.5, 0), the centre of a unit cube resting on y = 0, so
  // that point lands mid-screen. The plain background colour gives tests an exact value to compare
  // with.
  Camera* MakeCamera() {
    auto* g = GameObject::Create("Main Camera");
    g->SetTag("MainCamera");
    g->transform()->SetPosition({0, 2, -8});
    g->transform()->LookAt(Vector3(0, 0.5f, 0));
    auto* cam = g->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color(0.4f, 0.6f, 0.9f, 1);
    return cam;
  }
  // Each shape gets a material of its own, so colouring one leaves the others alone. Tests that
  // compare exact colours pass "Unlit/Color"; the default "Standard" is shaded by light, so its
  // pixels are checked by range.
  MeshRenderer* MakeShape(PrimitiveType type, Vector3 at, Color color, const char* shader = "Standard") {
    auto* g = GameObject::Create(EnumName(type));
    g->transform()->SetPosition(at);
    g->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::BuiltIn(type));
    auto* r = g->AddComponent<MeshRenderer>();
    auto m = std::make_shared<Material>(shader);
    m->SetColor("_Color", color);
    r->SetSharedMaterial(m);
    return r;
  }
  Light* MakeSun() {
    auto* g = GameObject::Create("Sun");
    g->transform()->SetEulerAngles({50, 30, 0});
    return g->AddComponent<Light>();
  }
  // The check is EXPECT_TRUE because gtest's ASSERT macros return without a value and cannot be
  // used in a function that returns one.
  PixelImage Screenshot() {
    PixelImage img;
    EXPECT_TRUE(RenderSystem::Get().ReadScreen(img));
    return img;
  }
  // Rows run from the bottom up, matching the camera's screen points, so y = 175 is near the top.
  // Fractions are cut off, z is ignored, and the point must lie inside the picture: at width 320,
  // (160, 175) is index 175 * 320 + 160 = 56160.
  static Color32 At(const PixelImage& img, Vector3 screen) {
    return img.pixels[static_cast<size_t>(screen.y) * img.width + static_cast<size_t>(screen.x)];
  }
};

TEST_F(HeadlessRenderTest, ClearColourBoxAndLightReachThePixels) {
  Camera* cam = MakeCamera();
  MakeSun();
  MakeShape(PrimitiveType::Cube, {0, 0.5f, 0}, Color(0.9f, 0.1f, 0.1f));
  Step();
  PixelImage img = Screenshot();
  ASSERT_EQ(img.width, 320);
  ASSERT_EQ(img.height, 180);
  // Sky at the top, the red box where the camera projects it.
  EXPECT_EQ(At(img, {160, 175, 0}), Color32(Color(0.4f, 0.6f, 0.9f)));
  // Kept for comparison with the same point once the light is off; the limits are loose because
  // shading decides the exact red.
  const Color32 box = At(img, cam->WorldToScreenPoint({0, 0.5f, 0}));
  EXPECT_GT(box.r, 100);
  EXPECT_LT(box.g, 60);
  EXPECT_LT(box.b, 60);

  // Without light only the ambient is left: darker, still red.
  FindObjectOfType<Light>()->SetEnabled(false);
  Step();
  const Color32 dim = At(Screenshot(), cam->WorldToScreenPoint({0, 0.5f, 0}));
  EXPECT_LT(dim.r, box.r);
  EXPECT_GT(dim.r, dim.g);
}

// The line of sight through (0, 0.5, 0) drops 1.5 over 8 units, so it meets the blue cube's front
// face at z = 2.5 at a height of about 0.03, just above its lower edge. Moving the camera or
// either shape can make the second check miss the cube.
TEST_F(HeadlessRenderTest, NearerShapesHideFartherOnesAndCullingMaskHides) {
  Camera* cam = MakeCamera();
  MakeShape(PrimitiveType::Cube, {0, 0.5f, 3}, Color(0, 0, 1), "Unlit/Color");
  auto* front = MakeShape(PrimitiveType::Cylinder, {0, 0.5f, 0}, Color(0, 1, 0), "Unlit/Color");
  Step();
  const Vector3 p = cam->WorldToScreenPoint({0, 0.5f, 0});
  EXPECT_EQ(At(Screenshot(), p), Color32(0, 255, 0, 255));
  front->gameObject()->SetLayer(5);
  // 1 << 5 is the bit of layer 5; inverting it leaves every other layer visible, so the cylinder
  // goes and the cube behind it shows at the same pixel.
  cam->cullingMask = ~(1 << 5);
  Step();
  EXPECT_EQ(At(Screenshot(), p), Color32(0, 0, 255, 255));
}

TEST_F(HeadlessRenderTest, SkyboxCubemapFillsTheBackground) {
  MakeCamera()->clearFlags = CameraClearFlags::Skybox;
  auto sky = std::make_shared<Material>("Skybox/Cubemap");
  auto cube = std::make_shared<Cubemap>(4);
  // A face of size 4 takes 4 * 4 = 16 pixels, and all six are filled alike, so the result does not
  // depend on the camera's direction.
  for (int f = 0; f < 6; ++f)
    cube->SetPixels32(static_cast<CubemapFace>(f), std::vector<Color32>(16, Color32(200, 100, 50, 255)));
  sky->SetTexture("_Tex", cube);
  // The tint of 0.5 and the exposure of 2 multiply to 1, so the cubemap's 200, 100, 50 should
  // reach the screen unchanged, give or take 3 for rounding.
  sky->SetColor("_Tint", Color(0.5f, 0.5f, 0.5f));
  sky->SetFloat("_Exposure", 2);
  RenderSettings::SetSkybox(sky);
  Step();
  const Color32 c = At(Screenshot(), {10, 170, 0});
  EXPECT_NEAR(c.r, 200, 3);
  EXPECT_NEAR(c.g, 100, 3);
  EXPECT_NEAR(c.b, 50, 3);
}

TEST_F(HeadlessRenderTest, RenderTextureAndCubemapRenderThroughTheSamePath) {
  Camera* cam = MakeCamera();
  MakeShape(PrimitiveType::Cube, {0, 0.5f, 0}, Color(1, 1, 0), "Unlit/Color");
  auto rt = std::make_shared<RenderTexture>(64, 32, 24);
  cam->targetTexture = rt;
  // Renders straight into the target without stepping the runtime.
  ASSERT_TRUE(cam->Render());
  // Read it back the way the screenshot feature does: make it active, read into a texture.
  RenderTexture::SetActive(rt);
  Texture2D shot(64, 32, TextureFormat::RGB24);
  ASSERT_TRUE(shot.ReadPixels(Rect(0, 0, 64, 32), 0, 0));
  RenderTexture::SetActive(nullptr);
  // Must be taken while the target texture is still set, since the point has to be in the 64 by 32
  // target's pixels and not the screen's. The next check confirms that before the coordinates are
  // used to read the texture.
  const Vector3 p = cam->WorldToScreenPoint({0, 0.5f, 0});
  EXPECT_EQ(p.x < 64 && p.y < 32, true);
  EXPECT_EQ(shot.GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y)), Color32(255, 255, 0, 255));
  EXPECT_EQ(shot.GetPixel32(1, 30), Color32(Color(0.4f, 0.6f, 0.9f)));

  cam->targetTexture = nullptr;
  // Level with the cube's centre and 2.5 units in front of its near face, so the middle of the +z
  // face, pixel (8, 8) of 16 by 16, looks straight at it.
  cam->transform()->SetPosition({0, 0.5f, -3});
  cam->transform()->SetRotation(Quaternion::Identity());
  auto cubemap = std::make_shared<Cubemap>(16);
  ASSERT_TRUE(cam->RenderToCubemap(cubemap));
  // Looking forward (+z) sees the box; looking back sees the background.
  EXPECT_EQ(cubemap->GetPixel(CubemapFace::PositiveZ, 8, 8), Color(1, 1, 0));
  EXPECT_EQ(Color32(cubemap->GetPixel(CubemapFace::NegativeZ, 8, 8)), Color32(Color(0.4f, 0.6f, 0.9f)));
}

TEST_F(HeadlessRenderTest, ScreenshotIsWrittenAtTheEndOfItsFrame) {
  MakeCamera();
  MakeShape(PrimitiveType::Cube, {0, 0.5f, 0}, Color(1, 0, 0));
  const auto file = DataDir() / "shots" / "frame3.png";
  // Asked for before the first step: two steps must leave no file, and the third must write it.
  ASSERT_TRUE(render::RequestScreenshot(runtime(), 3, file));
  Step(2);
  EXPECT_FALSE(std::filesystem::exists(file));
  Step();
  ASSERT_TRUE(std::filesystem::exists(file));
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  PixelImage img;
  std::string error;
  ASSERT_TRUE(ImageCodec::Decode(bytes, img, error)) << error;
  EXPECT_EQ(img.width, 320);
  EXPECT_EQ(img.height, 180);
  EXPECT_EQ(At(img, {5, 175, 0}), Color32(Color(0.4f, 0.6f, 0.9f)));
  EXPECT_TRUE(Log().Contains("frame3.png written"));
}

class FadeProbe : public Behaviour {
  ENGINE_TYPE(FadeProbe, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}
  // White at half alpha times a black texture gives half-strength black. The rectangle covers x
  // from 0 to 160 over the full height, so on the 320-wide screen the left half is dimmed and the
  // right half is untouched.
  void OnGUI() override {
    GUI::SetColor(Color(1, 1, 1, 0.5f));
    GUI::DrawTexture(Rect(0, 0, 160, 180), Texture2D::BlackTexture());
  }
};
ENGINE_TEST_TYPE(FadeProbe)

TEST_F(HeadlessRenderTest, OverlayIsDrawnLastWithItsTint) {
  MakeCamera();
  GameObject::Create("fader")->AddComponent<FadeProbe>();
  Step();
  PixelImage img = Screenshot();
  // Blue of 0.9 is about 230, so under the fade about 115 is expected at x = 10, while x = 300
  // must match the background exactly.
  const Color32 sky = Color32(Color(0.4f, 0.6f, 0.9f));
  const Color32 left = At(img, {10, 100, 0});
  EXPECT_NEAR(left.b, sky.b / 2, 2);  // half-faded to black
  EXPECT_EQ(At(img, {300, 100, 0}), sky);
}

TEST_F(HeadlessRenderTest, SpritesBlendOverWhatIsBehindThem) {
  Camera* cam = MakeCamera();
  cam->transform()->SetPosition({0, 0, -5});
  cam->transform()->SetRotation(Quaternion::Identity());
  // Scaled to 4 by 4 and placed behind the sprite, so both sample points have blue behind them.
  MakeShape(PrimitiveType::Cube, {0, 0, 3}, Color(0, 0, 1), "Unlit/Color")->transform()->SetLocalScale({4, 4, 1});
  auto tex = std::make_shared<Texture2D>(2, 1, TextureFormat::RGBA32);
  tex->SetPixel(0, 0, Color(1, 0, 0, 1));     // opaque red on the left
  tex->SetPixel(1, 0, Color(1, 1, 1, 0.5f));  // half-clear white on the right
  // Without point filtering the two texels would blend into each other and the exact red check
  // could fail.
  tex->filterMode = FilterMode::Point;
  tex->Apply();
  auto* g = GameObject::Create("sprite");
  auto* sr = g->AddComponent<SpriteRenderer>();
  // At one pixel per unit with a centred pivot, the 2 by 1 picture spans x from -1 to 1, which
  // puts the texel centres at -0.5 and 0.5, the points sampled below.
  sr->sprite = Sprite::Create(tex, Rect(0, 0, 2, 1), {0.5f, 0.5f}, 1.0f);
  Step();
  PixelImage img = Screenshot();
  const Vector3 left = cam->WorldToScreenPoint({-0.5f, 0, 0}), right = cam->WorldToScreenPoint({0.5f, 0, 0});
  EXPECT_EQ(At(img, left), Color32(255, 0, 0, 255));
  const Color32 r = At(img, right);
  // Half white over blue: red is 0.5 * 255, about 128, and blue is 0.5 * 255 + 0.5 * 255 = 255.
  EXPECT_NEAR(r.r, 128, 2);
  EXPECT_NEAR(r.b, 255, 2);
  // Flipping swaps the halves, so the opaque red texel now covers the right-hand point.
  sr->flipX = true;
  Step();
  EXPECT_EQ(At(Screenshot(), right), Color32(255, 0, 0, 255));
}

// A projector over a white floor: its picture darkens the floor inside its square, blended by the picture's alpha
// and the material's colour, and nothing outside it; a box of its own tree is left alone.
TEST_F(HeadlessRenderTest, ProjectorsDrawTheirPictureOntoTheSurfacesBelow) {
  Camera* cam = MakeCamera();
  cam->transform()->SetPosition({0, 8, -6});
  cam->transform()->LookAt(Vector3::Zero());
  auto* floor = MakeShape(PrimitiveType::Cube, {0, -0.5f, 0}, Color(1, 1, 1), "Unlit/Color");
  // One unit thick and centred at y = -0.5, so the top face lies at y = 0, where the floor points
  // are sampled.
  floor->transform()->SetLocalScale({10, 1, 10});
  auto* g = GameObject::Create("Shadow");
  g->transform()->SetPosition({0, 3, 0});
  // A pitch of 90 degrees turns the projector's forward axis straight down at the floor.
  g->transform()->SetEulerAngles({90, 0, 0});
  auto* projector = g->AddComponent<Projector>();
  projector->orthographic = true;
  // Half the square's side: the picture covers x and z from -1 to 1, so x = -0.5 and 0.5 fall in
  // its two halves and x = -2 lies outside.
  projector->orthographicSize = 1;
  // Left half opaque, right half half-clear.
  auto tex = std::make_shared<Texture2D>(2, 1, TextureFormat::RGBA32);
  tex->SetPixel(0, 0, Color(1, 1, 1, 1));
  tex->SetPixel(1, 0, Color(1, 1, 1, 0.5f));
  tex->filterMode = FilterMode::Point;
  tex->Apply();
  projector->material = std::make_shared<Material>("Standard");
  projector->material->SetColor("_Color", Color(0, 0, 0, 1));
  projector->material->SetTexture("_ShadowTex", tex);
  // Stands on the floor inside the projected square, its top at y = 0.3. It would be darkened
  // there if the projector did not skip its own children.
  auto* own = MakeShape(PrimitiveType::Cube, {0, 0.15f, -0.7f}, Color(0, 1, 0), "Unlit/Color");
  own->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
  // Passing true keeps the world position and size, so the box stays put under the turned parent.
  own->transform()->SetParent(g->transform(), true);
  Step();
  PixelImage img = Screenshot();
  EXPECT_EQ(At(img, cam->WorldToScreenPoint({-0.5f, 0, 0})), Color32(0, 0, 0, 255));
  const Color32 half = At(img, cam->WorldToScreenPoint({0.5f, 0, 0}));
  // Black at half alpha over white leaves 255 * 0.5, about 128.
  EXPECT_NEAR(half.r, 128, 2);
  EXPECT_EQ(At(img, cam->WorldToScreenPoint({-2, 0, 0})), Color32(255, 255, 255, 255));
  EXPECT_EQ(At(img, cam->WorldToScreenPoint({0, 0.3f, -0.7f})), Color32(0, 255, 0, 255));
}

// What the game's screenshot feature does: wait for the end of the frame, read the screen into an RGB24 texture.
class CaptureProbe : public Behaviour {
  ENGINE_TYPE(CaptureProbe, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}
  void Start() override { StartCoroutine(Capture()); }
  // Start runs this up to the wait, and the rest resumes once the frame is finished, so a single
  // step is enough for the test to find the result.
  Routine Capture() {
    co_await EndOfFrame{};
    // Made after the wait and sized to the screen, so the read below fills it from corner to
    // corner.
    shot = std::make_shared<Texture2D>(Screen::width(), Screen::height(), TextureFormat::RGB24);
    ok = shot->ReadPixels(Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())), 0, 0);
    shot->Apply();
  }
  std::shared_ptr<Texture2D> shot;
  // Stays false if the coroutine never gets past its wait, so the test's assertion on it also
  // guards the use of the null picture.
  bool ok = false;
};
ENGINE_TEST_TYPE(CaptureProbe)

TEST_F(HeadlessRenderTest, EndOfFrameReadBackSeesTheFinishedFrame) {
  Camera* cam = MakeCamera();
  MakeShape(PrimitiveType::Sphere, {0, 0.5f, 0}, Color(0, 1, 0), "Unlit/Color");
  GameObject::Create("fader")->AddComponent<FadeProbe>();  // the overlay is part of what is read
  auto* probe = GameObject::Create("capture")->AddComponent<CaptureProbe>();
  Step();
  ASSERT_TRUE(probe->ok);
  const Vector3 p = cam->WorldToScreenPoint({0, 0.5f, 0});
  EXPECT_EQ(probe->shot->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y)), Color32(0, 255, 0, 255));
  // The fade is drawn over the background, so seeing blue halved here shows that the read came
  // after the overlay and not just after the camera.
  EXPECT_EQ(probe->shot->GetPixel32(10, 100).b, Color32(Color(0.4f, 0.6f, 0.9f)).b / 2);
}

TEST_F(HeadlessRenderTest, SetResolutionResizesTheOffScreenScreen) {
  MakeCamera();
  Step();
  Screen::SetResolution(200, 100, false);
  Step();
  PixelImage img = Screenshot();
  EXPECT_EQ(img.width, 200);
  EXPECT_EQ(img.height, 100);
  // The last pixel of a 200 by 100 picture, index 99 * 200 + 199 = 19999, so the background must
  // fill the whole new size.
  EXPECT_EQ(At(img, {199, 99, 0}), Color32(Color(0.4f, 0.6f, 0.9f)));
}

// Starts no back end in SetUp, so each test can arrange the environment first.
class BackendStartTest : public testing::RuntimeFixture {};

TEST_F(BackendStartTest, WithoutADisplayAWindowedRunDrawsOffScreen) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // Copied because the pointers from getenv may stop being valid once the environment changes. The
  // pointers themselves are later only tested for null, to tell a variable that was set from one
  // that was not.
  const std::string savedDisplay = display ? display : "", savedWayland = wayland ? wayland : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  EXPECT_EQ(render::StartBackend(runtime(), false), render::BackendKind::Headless);
  EXPECT_TRUE(Log().Contains("No window (no display); drawing off-screen instead"));
  if (display) setenv("DISPLAY", savedDisplay.c_str(), 1);
  if (wayland) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
  render::StopBackend(runtime());
  EXPECT_EQ(RenderSystem::Get().Backend(), nullptr);
  Step();  // and the frame still runs
}

// A window's copy and paste are the desktop's (SDL's), not a text kept inside the game; without the window the
// clipboard is the game's own again. SDL's off-screen video driver stands in for a desktop.
TEST_F(BackendStartTest, InAWindowTheClipboardIsTheDesktops) {
  const char* display = std::getenv("DISPLAY");
  const std::string savedDisplay = display ? display : "";
  // Gives the windowed start a display to find, so it tries for a window instead of falling back
  // to off-screen drawing.
  setenv("DISPLAY", ":offscreen", 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const render::BackendKind kind = render::StartBackend(runtime(), false);
  // The environment is put back before the possible skip below, so leaving early does not pass
  // these values on to later tests.
  if (display) {
    setenv("DISPLAY", savedDisplay.c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
  unsetenv("SDL_VIDEODRIVER");
  if (kind != render::BackendKind::Window) GTEST_SKIP() << "SDL's off-screen driver opens no window here";
  Device& device = runtime().GetDevice();
  device.SetClipboardText("contact@worksite.city");
  // SDL hands over an allocated copy, which the caller must release with SDL_free.
  char* system = SDL_GetClipboardText();
  EXPECT_STREQ(system, "contact@worksite.city");
  SDL_free(system);
  // Set behind the device's back, so reading it through the device shows that it asks SDL each
  // time instead of remembering its own last text.
  SDL_SetClipboardText("pasted from elsewhere");
  EXPECT_EQ(device.ClipboardText(), "pasted from elsewhere");
  render::StopBackend(runtime());
  device.SetClipboardText("kept in the game");
  EXPECT_EQ(device.ClipboardText(), "kept in the game");
}

// EGL finds no driver at all: the game keeps running without drawing, and a screenshot request says why it cannot
// be taken. Run in a fresh process, since EGL reads its drivers once per process.
TEST(NoGpuTest, WithoutAnyGpuContextTheGameRunsAndScreenshotsFailClearly) {
  // This style runs the test program again for the child process instead of only forking it, which
  // gives the fresh EGL state needed here.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Checks inside the child cannot report to the parent, so the results are gathered into the exit
  // code: 0 when all hold, 3 otherwise. The screenshot is asked for at frame 2 and three frames
  // are run, so its moment passes before the file is looked for.
  EXPECT_EXIT(
      {
        setenv("__EGL_VENDOR_LIBRARY_DIRS", "/nonexistent", 1);
        setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent.json", 1);
        testing::TempDir dir;
        LogCapture log(true);
        Runtime runtime(testing::TestOptions(dir.path()));
        const bool none = render::StartBackend(runtime, true) == render::BackendKind::None;
        const bool refused = !render::RequestScreenshot(runtime, 2, dir.path() / "shot.png");
        GameObject::Create("Main Camera")->AddComponent<Camera>();
        for (int i = 0; i < 3; ++i) runtime.Step();
        const bool said = log.Contains("No GPU context") && log.Contains("cannot be taken: no GPU context");
        std::exit(none && refused && said && !std::filesystem::exists(dir.path() / "shot.png") ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
