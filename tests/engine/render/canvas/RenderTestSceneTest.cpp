// The authored test scene, loaded from its file and drawn headless: sky, boxes, the canvas on top.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/RenderBackends.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class RenderTestSceneTest : public testing::RuntimeFixture {
 protected:
  void SetUp() override {
    ASSERT_EQ(render::StartBackend(runtime(), true), render::BackendKind::Headless);
    ASSERT_TRUE(SceneManager::Get().LoadSceneFileNow("RenderTest", SceneManager::BuildIndexOf("RenderTest"),
                                                     LoadSceneMode::Single));
    Canvas::ForceUpdateCanvases();
    Step(2);
    ASSERT_TRUE(RenderSystem::Get().ReadScreen(frame));
  }
  Color32 At(Vector2 p) const {
    return frame.pixels[static_cast<size_t>(p.y) * frame.width + static_cast<size_t>(p.x)];
  }
  PixelImage frame;
};

TEST_F(RenderTestSceneTest, SkyBoxesAndCanvasShowWhereTheyShould) {
  ASSERT_EQ(frame.width, Screen::width());
  // Sky above everything, away from the canvas's top row of widgets.
  EXPECT_EQ(At({static_cast<float>(Screen::width() - 10), static_cast<float>(Screen::height() - 100)}),
            Color32(Color(0.45f, 0.65f, 0.95f)));

  Camera* cam = Camera::main();
  ASSERT_TRUE(cam);
  const Vector3 red = cam->WorldToScreenPoint(GameObject::Find("Red Box")->transform()->position());
  const Color32 r = At({red.x, red.y});
  EXPECT_GT(r.r, 120);
  EXPECT_LT(r.g, 60);
  EXPECT_LT(r.b, 60);
  const Vector3 blue = cam->WorldToScreenPoint(GameObject::Find("Blue Box")->transform()->position());
  const Color32 b = At({blue.x, blue.y});
  EXPECT_GT(b.b, 120);
  EXPECT_GT(b.b, b.r + 60);

  // The badge is filled to half its width: orange on the left half, sky on the right.
  const Rect badge = GameObject::Find("Badge")->GetComponent<Image>()->ScreenRect();
  EXPECT_EQ(At({badge.x + badge.width * 0.25f, badge.center().y}), Color32(255, 140, 0, 255));
  EXPECT_EQ(At({badge.x + badge.width * 0.75f, badge.center().y}), Color32(Color(0.45f, 0.65f, 0.95f)));

  // The title's glyphs: white and yellow pixels inside its rectangle, over the sky.
  const Rect title = GameObject::Find("Title")->GetComponent<Text>()->ScreenRect();
  int white = 0, yellow = 0;
  for (int y = static_cast<int>(title.y); y < static_cast<int>(title.yMax()); ++y)
    for (int x = static_cast<int>(title.x); x < static_cast<int>(title.xMax()); ++x) {
      const Color32 p = At({static_cast<float>(x), static_cast<float>(y)});
      if (p.r > 240 && p.g > 240 && p.b > 240) ++white;
      if (p.r > 230 && p.g > 190 && p.b < 80) ++yellow;
    }
  EXPECT_GT(white, 100);
  EXPECT_GT(yellow, 100);
}

// Headless frames are drawn only when read back; the picture read is the one drawing every frame gives.
TEST_F(RenderTestSceneTest, HeadlessFramesAreDrawnOnlyWhenTheirPictureIsRead) {
  RenderSystem& render = RenderSystem::Get();
  ASSERT_TRUE(render.DrawOnDemand());
  const int64_t drawn = render.FramesDrawn();
  Step(5);
  EXPECT_EQ(render.FramesDrawn(), drawn);

  const std::filesystem::path shot = DataDir() / "shot.png";
  ASSERT_TRUE(render.RequestScreenshot(static_cast<int>(runtime().Clock().frameCount) + 2, shot));
  Step(3);
  EXPECT_EQ(render.FramesDrawn(), drawn + 1);
  EXPECT_TRUE(std::filesystem::exists(shot));

  PixelImage lazy;
  ASSERT_TRUE(render.ReadScreen(lazy));
  ASSERT_TRUE(render.ReadScreen(lazy));  // a second read of one frame draws nothing more
  EXPECT_EQ(render.FramesDrawn(), drawn + 2);
  render.SetDrawOnDemand(false);
  Step(1);
  PixelImage always;
  ASSERT_TRUE(render.ReadScreen(always));
  EXPECT_EQ(render.FramesDrawn(), drawn + 3);
  ASSERT_EQ(lazy.pixels.size(), always.pixels.size());
  EXPECT_TRUE(lazy.pixels == always.pixels);
}

}  // namespace
}  // namespace engine
