// A picture downloaded from a web server at run time, shown on a raw image of an authored scene, as the
// promotion views show their icons: the screenshot of the frame holds the downloaded pixels.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/WebRequest.h"
#include "engine/object/TypeInfo.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/RenderBackends.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/testing/net/LoopbackServer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "WorksiteSourceDir.h"

namespace engine {
namespace {

// Downloads `path` from the test's server and puts the decoded picture on `target`.
class RemotePicture : public Behaviour {
  ENGINE_TYPE(RemotePicture, Behaviour)
 public:
  static void Reflect(TypeInfo& t) {
    t.Field("path", &RemotePicture::path);
    t.Field("target", &RemotePicture::target);
  }
  // The base URL is not among the reflected fields, so the scene cannot supply it. It has to be
  // set before the scene is loaded, because Start begins the fetch with whatever it holds then.
  static inline std::string server;
  std::string path;
  Ref<RawImage> target;
  std::string error;
  bool shown = false;

  void Start() override { StartCoroutine(Fetch()); }
  Routine Fetch() {
    auto request = WebRequest::Get(server + path);
    co_await request->Send();
    auto texture = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32);
    // The request's error is tested first, so LoadImage only gets the data of a request that
    // reported none.
    if (!request->error().empty() || !texture->LoadImage(request->data())) {
      // An empty request error at this point means the download worked and the decoder refused the
      // bytes.
      error = request->error().empty() ? "not a picture" : request->error();
      co_return;
    }
    // A target that no longer resolves is passed over and shown still becomes true, so the flag
    // stands for a finished download and decode; only the screenshot proves the display.
    if (RawImage* image = target.Get()) image->texture = texture;
    shown = true;
  }
};
ENGINE_TEST_TYPE(RemotePicture)

class RemotePictureTest : public testing::RuntimeFixture {};

TEST_F(RemotePictureTest, DownloadedPngAppearsInTheScreenshot) {
  Texture2D icon(16, 16, TextureFormat::RGBA32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) icon.SetPixel(x, y, Color(1.0f, 0.55f, 0.0f, 1.0f));
  const std::vector<std::uint8_t> png = icon.EncodeToPNG();
  testing::LoopbackServer server;
  // The handler holds png by reference. Declaring png before the server makes it outlive the
  // server, since locals are destroyed in reverse order.
  server.Handle("/promo/icon.png",
                [&](const auto&, auto& res) { res.set_content(std::string(png.begin(), png.end()), "image/png"); });
  ASSERT_TRUE(server.Start());
  RemotePicture::server = server.Url("");

  UseAssets(std::filesystem::path(WORKSITE_SOURCE_DIR) / "tests/engine/net/render/assets");
  Screen::SetResolution(320, 240, false);
  ASSERT_EQ(render::StartBackend(runtime(), true), render::BackendKind::Headless);
  ASSERT_TRUE(SceneManager::Get().LoadSceneFileNow("RemotePicture", 0, LoadSceneMode::Single));
  auto* picture = GameObject::Find("Picture")->GetComponent<RemotePicture>();
  ASSERT_TRUE(picture);
  // Each turn runs one frame and sleeps a millisecond, which gives the download at least five
  // seconds in all. Success or an error ends the wait early.
  for (int i = 0; i < 5000 && !picture->shown && picture->error.empty(); ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(picture->shown) << picture->error;

  const auto file = DataDir() / "remote.png";
  // The shot is asked for the coming frame, and two steps carry the runtime past it before the
  // file is read.
  ASSERT_TRUE(render::RequestScreenshot(runtime(), Time::frameCount() + 1, file));
  Step(2);
  auto shot = Texture2D::LoadFile(file);
  ASSERT_EQ(shot->PixelWidth(), 320);
  const Color32 centre = shot->GetPixel32(160, 120);
  // Green 0.55 becomes 0.55 * 255 = 140.25, stored as 140.
  EXPECT_EQ(centre, Color32(255, 140, 0, 255)) << "the downloaded picture fills the raw image";
  const Color32 corner = shot->GetPixel32(5, 5);
  EXPECT_EQ(corner, Color32(0, 0, 0, 255)) << "the camera's background around it";
}

}  // namespace
}  // namespace engine
