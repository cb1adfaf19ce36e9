#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Cubemap.h"
#include "engine/render/RenderLists.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace engine {

RenderSystem::RenderSystem(Runtime& runtime) : runtime_(runtime) {}

RenderSystem::~RenderSystem() {
  for (auto& s : shots_)
    Log::Error("Screenshot of frame " + std::to_string(s.frame) + " to " + s.file.string() +
               " was not taken: the run ended first");
}

namespace {
void RunGuiPass(GuiState& gui);
}

RenderSystem& RenderSystem::Get() { return Runtime::Current().System<RenderSystem>(); }

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) { backend_ = std::move(backend); }

void RenderSystem::BeginFrame() {
  if (backend_) backend_->BeginFrame();
  // Clicks that arrived since the last pass are this frame's.
  gui.clicks = std::move(gui.pendingClicks);
  gui.pendingClicks.clear();
  gui.events = std::move(gui.pendingEvents);
  gui.pendingEvents.clear();
}

void RenderSystem::Render() {
  // A frame nobody will read is culled for visibility only: its draw lists are made if a read asks for it after all.
  const bool drawNow = backend_ && (!drawOnDemand_ || ShotDue(runtime_.Clock().frameCount));
  CullViews(drawNow);
  UpdateVisibility();
  RunOnGui();
  frameDrawn_ = false;
  if (drawNow) DrawFrame();
}

void RenderSystem::CullViews(bool drawLists) {
  views_.clear();
  std::vector<Camera*> cameras = Camera::allCameras();
  // Cameras drawing into textures first, so the screen's cameras can show what they made.
  std::stable_partition(cameras.begin(), cameras.end(), [](Camera* c) { return c->targetTexture != nullptr; });
  if (cameras.empty()) return;
  const FrameScene scene = FrameScene::Gather();
  for (Camera* c : cameras) views_.push_back(RenderView::ForCamera(*c, scene, drawLists));
}

void RenderSystem::DrawFrame() {
  frameDrawn_ = true;
  ++framesDrawn_;
  for (auto& v : views_) backend_->DrawView(v);
  backend_->DrawCanvases();
  std::vector<GuiCommand> commands = gui.commands;
  // Higher depth further back; the same depth keeps call order.
  std::stable_sort(commands.begin(), commands.end(),
                   [](const GuiCommand& a, const GuiCommand& b) { return a.depth > b.depth; });
  backend_->DrawOverlay(commands);
}

void RenderSystem::EnsureFrameDrawn() {
  if (!backend_ || frameDrawn_) return;
  // Culled without draw lists: made now, from the scene as it stands (visibility was settled in the render pass).
  if (std::any_of(views_.begin(), views_.end(), [](const RenderView& v) { return !v.hasDrawLists; })) CullViews(true);
  DrawFrame();
}

bool RenderSystem::ShotDue(int64_t frame) const {
  return std::any_of(shots_.begin(), shots_.end(), [&](const Shot& s) { return s.frame <= frame; });
}

void RenderSystem::UpdateVisibility() {
  std::vector<Renderer*> now;
  for (auto& v : views_) {
    for (auto& d : v.opaque) now.push_back(d.renderer);
    for (auto& d : v.transparent) now.push_back(d.renderer);
    now.insert(now.end(), v.seen.begin(), v.seen.end());
  }
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());
  // Held by handle: a visibility callback may destroy another renderer at once.
  std::vector<Ref<Renderer>> seen(now.begin(), now.end());
  // Those no longer seen first, so a callback sees the new state of the others.
  std::vector<Ref<Renderer>> previous = std::move(visible_);
  visible_.clear();
  for (auto& ref : previous)
    if (Renderer* r = ref.Get(); r && !std::binary_search(now.begin(), now.end(), r)) r->SetVisible(false);
  for (auto& ref : seen)
    if (Renderer* r = ref.Get()) {
      visible_.push_back(ref);
      r->SetVisible(true);
    }
}

namespace {
void RunGuiPass(GuiState& gui) {
  gui.commands.clear();
  gui.color = Color::White();
  gui.depth = 0;
  // One disabled or destroyed by an earlier one is skipped; one enabled during the pass draws from the next.
  if (LiveList* live = render::Live(render::GuiKind())) live->ForEach([](Behaviour* b) { b->OnGUI(); });
}
}  // namespace

void RenderSystem::RunOnGui() {
  // Input events first, one pass each; clicks belong to the drawing pass's controls.
  std::vector<GuiEvent> events = std::move(gui.events);
  gui.events.clear();
  std::vector<Vector2> clicks = std::move(gui.clicks);
  gui.clicks.clear();
  for (const GuiEvent& e : events) {
    gui.current = &e;
    RunGuiPass(gui);
  }
  gui.current = nullptr;
  gui.clicks = std::move(clicks);
  RunGuiPass(gui);
  gui.clicks.clear();
}

void RenderSystem::EndOfFrame() {
  const int64_t frame = runtime_.Clock().frameCount;
  std::vector<Shot> due;
  auto it = std::stable_partition(shots_.begin(), shots_.end(), [&](const Shot& s) { return s.frame > frame; });
  due.assign(it, shots_.end());
  shots_.erase(it, shots_.end());
  for (auto& s : due) WriteShot(s);
  if (backend_ && frameDrawn_) backend_->Present();
}

bool RenderSystem::ReadScreen(PixelImage& out) {
  if (!backend_) return false;
  EnsureFrameDrawn();
  const int w = runtime_.ScreenInfo().width, h = runtime_.ScreenInfo().height;
  // Into the image's own buffer, so a caller reading every frame reuses its memory.
  if (!backend_->ReadPixels(nullptr, 0, 0, w, h, out.pixels)) {
    out = PixelImage{};
    return false;
  }
  out.width = w;
  out.height = h;
  out.hasAlpha = false;
  for (auto& p : out.pixels) p.a = 255;
  return true;
}

void RenderSystem::WriteShot(const Shot& shot) {
  const std::string what = "Screenshot of frame " + std::to_string(shot.frame) + " to " + shot.file.string();
  PixelImage image;
  if (!ReadScreen(image)) {
    Log::Error(what + " failed: no GPU context to read the screen from");
    return;
  }
  std::string ext = shot.file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::string error;
  std::vector<uint8_t> bytes = (ext == ".jpg" || ext == ".jpeg") ? ImageCodec::EncodeJpg(image, 95, error)
                                                                 : ImageCodec::EncodePng(image, false, error);
  if (bytes.empty()) {
    Log::Error(what + " failed: " + error);
    return;
  }
  std::error_code ec;
  if (shot.file.has_parent_path()) std::filesystem::create_directories(shot.file.parent_path(), ec);
  // Written aside and renamed, so a failed write never leaves half a picture under the name.
  const std::filesystem::path temp = shot.file.string() + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      Log::Error(what + " failed: the file cannot be written");
      std::filesystem::remove(temp, ec);
      return;
    }
  }
  std::filesystem::rename(temp, shot.file, ec);
  if (ec) {
    Log::Error(what + " failed: " + ec.message());
    std::filesystem::remove(temp, ec);
    return;
  }
  Log::Info(what + " written (" + std::to_string(image.width) + "x" + std::to_string(image.height) + ")");
}

bool RenderSystem::RequestScreenshot(int frame, const std::filesystem::path& file) {
  if (!backend_) {
    Log::Error("Screenshot of frame " + std::to_string(frame) + " to " + file.string() +
               " cannot be taken: no GPU context (rendering is off)");
    return false;
  }
  if (frame < 1 || file.empty()) {
    Log::Error("Screenshot request needs a frame of 1 or more and a file name");
    return false;
  }
  shots_.push_back({frame, file});
  return true;
}

bool RenderSystem::RenderCameraNow(Camera& camera) {
  if (!backend_) {
    Log::Error("Camera.Render: no GPU context, nothing was drawn", camera.name());
    return false;
  }
  backend_->DrawView(RenderView::ForCamera(camera));
  return true;
}

bool RenderSystem::RenderCameraToCubemap(Camera& camera, Cubemap& cubemap) {
  if (!backend_) {
    Log::Error("Camera.RenderToCubemap: no GPU context, nothing was drawn", camera.name());
    return false;
  }
  const int size = cubemap.PixelWidth();
  auto target = std::make_shared<RenderTexture>(size, size, 24);
  // Each face as seen from inside the cube: side faces upright, the top face with -z up, the bottom with +z up.
  const Vector3 dirs[6] = {Vector3::Right(), Vector3::Left(),    Vector3::Up(),
                           Vector3::Down(),  Vector3::Forward(), Vector3::Back()};
  const Vector3 ups[6] = {Vector3::Up(),      Vector3::Up(), Vector3::Back(),
                          Vector3::Forward(), Vector3::Up(), Vector3::Up()};
  const Vector3 pos = camera.transform()->position();
  for (int f = 0; f < 6; ++f) {
    backend_->DrawView(
        RenderView::ForCamera(camera, pos, Quaternion::LookRotation(dirs[f], ups[f]), 90.0f, size, size, target));
    std::vector<Color32> pixels;
    if (!backend_->ReadPixels(target.get(), 0, 0, size, size, pixels)) return false;
    cubemap.SetPixels32(static_cast<CubemapFace>(f), pixels);
  }
  cubemap.Apply();
  return true;
}

namespace render {
bool ParseScreenshotArgument(std::string_view text, int& frame, std::filesystem::path& file, std::string& error) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon + 1 >= text.size()) {
    error = "expected FRAME:FILE.png, got \"" + std::string(text) + "\"";
    return false;
  }
  long long n = 0;
  for (char c : text.substr(0, colon)) {
    if (c < '0' || c > '9' || n > 100000000) {
      error = "the frame in \"" + std::string(text) + "\" is not a whole number of 1 or more";
      return false;
    }
    n = n * 10 + (c - '0');
  }
  if (n < 1) {
    error = "the frame in \"" + std::string(text) + "\" is not a whole number of 1 or more";
    return false;
  }
  std::filesystem::path p(std::string(text.substr(colon + 1)));
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext != ".png" && ext != ".jpg" && ext != ".jpeg") {
    error = "the screenshot file \"" + p.string() + "\" must end in .png or .jpg";
    return false;
  }
  frame = static_cast<int>(n);
  file = std::move(p);
  return true;
}

bool RequestScreenshot(Runtime& runtime, int frame, const std::filesystem::path& file) {
  return runtime.System<RenderSystem>().RequestScreenshot(frame, file);
}
}  // namespace render

}  // namespace engine
