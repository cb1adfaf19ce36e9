// Drawn frames, headless (EGL, llvmpipe). Every timed frame is drawn and read back: a headless frame is otherwise
// only culled, since nobody sees it. Against each, in the same iteration and the same GL context, a plain GL loop
// draws what the frame drew - the same meshes, model matrices, camera and material colours, one uniform update and
// one draw call per item, no engine in between - and reads the screen back the same way. The "ratio" counter
// (engine frame / plain loop) is what the engine's frame costs over the drawing itself.
//   1,000 boxes of three colours under one light (target: the ratio within 1.5x);
//   the small-car level with its traffic, as played (recorded; its plain loop leaves out textures and the UI).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/common/SmallCarLevel.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/RenderBackends.h"
#include "engine/runtime/Runtime.h"
#include "engine/testing/RuntimeFixture.h"

namespace {

// Times engine frames against a bare GL renderer fed with the views the engine has just drawn.
// Each benchmark starts a headless backend, prepares a scene and hands the runtime to
// TimeAgainstPlainGl, which steps and reads back one frame, then passes the render system's last
// views to PlainGl::Frame. Both renderers share one GL context, so PlainGl sets the state it
// depends on instead of assuming it. The plain loop has to come after the engine's step, since
// that step produces its input.
constexpr float kStep = 1.0f / 60;

const char* kVertex = R"(#version 330 core
in vec3 aPosition;
in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
out vec3 vNormal;
void main() {
  vNormal = mat3(uModel) * aNormal;
  gl_Position = uViewProj * (uModel * vec4(aPosition, 1.0));
})";

// The light direction points away from the light, hence the minus: light going down (0, -1, 0) on
// a normal of (0, 1, 0) gives a dot product of 1, full light. Faces turned away clamp to 0 and
// keep only the ambient part. The normal is normalised again because interpolation across a
// triangle shortens it.
const char* kFragment = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uAmbient;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
out vec4 oColor;
void main() {
  vec3 n = normalize(vNormal);
  oColor = vec4(uColor.rgb * (uAmbient + uLightColor * max(dot(n, -uLightDirection), 0.0)), uColor.a);
})";

// The plain loop: its own program, screen-sized framebuffer and mesh buffers, made once.
class PlainGl {
 public:
  // Needs a current GL context, and must succeed before Frame is called. On failure it returns
  // false with the reason in error; the comma in those returns assigns the text first and then
  // yields false.
  bool Init(int width, int height, std::string& error) {
    width_ = width;
    height_ = height;
    program_ = glCreateProgram();
    for (auto [kind, source] : {std::pair{GL_VERTEX_SHADER, kVertex}, std::pair{GL_FRAGMENT_SHADER, kFragment}}) {
      const GLuint shader = glCreateShader(kind);
      glShaderSource(shader, 1, &source, nullptr);
      glCompileShader(shader);
      GLint ok = 0;
      glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
      if (!ok) return error = "the plain loop's shader does not compile", false;
      glAttachShader(program_, shader);
      // Deleting an attached shader only marks it; GL frees it once the program goes.
      glDeleteShader(shader);
    }
    // Attribute locations take effect at the next link, so they are bound before it. BuffersOf
    // relies on these numbers, 0 for positions and 1 for normals.
    glBindAttribLocation(program_, 0, "aPosition");
    glBindAttribLocation(program_, 1, "aNormal");
    glLinkProgram(program_);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) return error = "the plain loop's shader does not link", false;
    // Uniform locations exist only after a successful link.
    model_ = glGetUniformLocation(program_, "uModel");
    viewProj_ = glGetUniformLocation(program_, "uViewProj");
    color_ = glGetUniformLocation(program_, "uColor");
    ambient_ = glGetUniformLocation(program_, "uAmbient");
    lightDirection_ = glGetUniformLocation(program_, "uLightDirection");
    lightColor_ = glGetUniformLocation(program_, "uLightColor");
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(2, renderbuffers_);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers_[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, renderbuffers_[1]);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      return error = "the plain loop's framebuffer is incomplete", false;
    return true;
  }

  // Runs while the GL context is still there, because the object is local to TimeAgainstPlainGl
  // and the runtime belongs to its caller. GL ignores zero names in the renderbuffer array, which
  // covers an Init that stopped early.
  ~PlainGl() {
    for (auto& [mesh, b] : meshes_) {
      glDeleteVertexArrays(1, &b.vao);
      glDeleteBuffers(3, b.buffers);
    }
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    glDeleteRenderbuffers(2, renderbuffers_);
    if (program_) glDeleteProgram(program_);
  }

  // Draws the mesh items (sprites left out) of the views that draw to the screen into its own framebuffer, and
  // reads the screen back. Returns the items drawn.
  size_t Frame(const std::vector<engine::RenderView>& views, std::vector<engine::Color32>& pixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
    // glClear obeys the scissor box, so one left on by the engine would clear only part of the
    // picture.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    size_t items = 0;
    for (const engine::RenderView& view : views) {
      // A view with a target draws into a texture instead of the screen; it is neither drawn nor
      // counted.
      if (view.target) continue;
      DrawView(view);
      // Counted from the list lengths, so entries that Draw returns from early are included.
      items += view.opaque.size() + view.transparent.size();
    }
    glBindVertexArray(0);
    // After the first frame the size is unchanged and this allocates nothing.
    pixels.resize(static_cast<size_t>(width_) * height_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Reading into client memory waits for the drawing to finish, so the caller's clock covers the
    // rendering and not just the queuing of commands.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return items;
  }

 private:
  void DrawView(const engine::RenderView& view) {
    // A skybox view gets the plain background colour, as no sky is drawn here. A Depth view clears
    // depth alone and so lays its picture over the earlier views; other flags keep both buffers.
    if (view.clearFlags == engine::CameraClearFlags::SolidColor || view.clearFlags == engine::CameraClearFlags::Skybox) {
      glClearColor(view.background.r, view.background.g, view.background.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (view.clearFlags == engine::CameraClearFlags::Depth) {
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Front faces are wound clockwise here, while GL's default is counter-clockwise; with the
    // default, back-face culling would remove the visible sides.
    glFrontFace(GL_CW);
    glUseProgram(program_);
    // The shader multiplies column vectors from the right, so the view matrix applies first and
    // the projection second.
    const engine::Matrix4x4 viewProj = view.projection * view.view;
    glUniformMatrix4fv(viewProj_, 1, GL_FALSE, viewProj.m);
    glUniform3f(ambient_, view.ambient.r, view.ambient.g, view.ambient.b);
    // Without a usable light the colour stays zero and only ambient remains. Just the first light
    // is looked at: if it is not directional, a directional one further down the list is ignored.
    engine::Vector3 direction = engine::Vector3::Down(), color = engine::Vector3::Zero();
    if (!view.lights.empty() && view.lights[0].type == engine::LightType::Directional) {
      const engine::LightItem& l = view.lights[0];
      direction = l.direction.Normalized();
      color = engine::Vector3(l.color.r, l.color.g, l.color.b) * l.intensity;
    }
    glUniform3f(lightDirection_, direction.x, direction.y, direction.z);
    glUniform3f(lightColor_, color.x, color.y, color.z);
    // Opaque items replace what is behind them and write depth. Transparent ones are blended and
    // still tested against that depth, but do not write it, so they cannot hide one another. Both
    // lists are drawn in the order the view gives them, which matters for blending.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const engine::DrawItem& item : view.opaque) Draw(item);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const engine::DrawItem& item : view.transparent) Draw(item);
    // Depth writes must be back on before the next view, because glClear skips the depth buffer
    // while they are off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  // GL objects of one mesh: buffer 0 holds positions, 1 normals, 2 the indices of all submeshes
  // joined together. The struct does not free them itself; the destructor of PlainGl does.
  struct Buffers {
    std::shared_ptr<engine::Mesh> mesh;  // kept alive, so its address names no other mesh
    GLuint vao = 0, buffers[3] = {};
    std::vector<std::pair<size_t, int>> subMeshes;  // index offset, count
  };

  // Uploads a mesh the first time it is met and returns the stored entry from then on, so later
  // edits to the mesh's vertices are not picked up. The returned reference stays valid as more
  // meshes arrive, since a std::map does not move its nodes.
  const Buffers& BuffersOf(const std::shared_ptr<engine::Mesh>& mesh) {
    auto [it, added] = meshes_.try_emplace(mesh.get());
    Buffers& b = it->second;
    if (!added) return b;
    b.mesh = mesh;
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(3, b.buffers);
    glBindVertexArray(b.vao);
    const auto& vertices = mesh->vertices();
    glBindBuffer(GL_ARRAY_BUFFER, b.buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(engine::Vector3)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The pointer call records whichever buffer is bound to GL_ARRAY_BUFFER at that moment, so
    // each bind has to come right before its attribute setup.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    // Normals are used only when there is one per vertex; a shorter array would be read past its
    // end. Otherwise the shader gets the constant normal (0, 1, 0).
    if (mesh->normals().size() == vertices.size()) {
      glBindBuffer(GL_ARRAY_BUFFER, b.buffers[1]);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(engine::Vector3)),
                   mesh->normals().data(), GL_STATIC_DRAW);
      glEnableVertexAttribArray(1);
      glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    } else {
      glDisableVertexAttribArray(1);
      glVertexAttrib3f(1, 0, 1, 0);
    }
    std::vector<uint32_t> indices;
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
      const auto& tris = mesh->GetTriangles(s);
      // The offset is the number of indices gathered so far: submeshes of 36 and 12 indices become
      // (0, 36) and (36, 12).
      b.subMeshes.emplace_back(indices.size(), static_cast<int>(tris.size()));
      indices.insert(indices.end(), tris.begin(), tris.end());
    }
    // The element buffer binding is part of the vertex array object, so it is made while that
    // object is bound, and Draw later needs to bind only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.buffers[2]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    return b;
  }

  // Items without a mesh, or with a submesh index past the end, are skipped; a missing material
  // draws white.
  void Draw(const engine::DrawItem& item) {
    if (!item.mesh) return;
    const Buffers& b = BuffersOf(item.mesh);
    if (item.subMesh >= static_cast<int>(b.subMeshes.size())) return;
    const engine::Color c = item.material ? item.material->TintForDrawing() : engine::Color::White();
    glUniform4f(color_, c.r, c.g, c.b, c.a);
    glUniformMatrix4fv(model_, 1, GL_FALSE, item.model.m);
    glBindVertexArray(b.vao);
    const auto [offset, count] = b.subMeshes[item.subMesh];
    // With an element buffer bound, the last argument is a byte offset: index 36 becomes 36 * 4 =
    // 144.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset * sizeof(uint32_t)));
  }

  int width_ = 0, height_ = 0;
  GLuint program_ = 0, fbo_ = 0, renderbuffers_[2] = {};
  GLint model_ = -1, viewProj_ = -1, color_ = -1, ambient_ = -1, lightDirection_ = -1, lightColor_ = -1;
  std::map<const engine::Mesh*, Buffers> meshes_;
};

// Times engine frames, each drawn and read back, each followed by the plain loop of what it drew.
void TimeAgainstPlainGl(benchmark::State& state, engine::Runtime& runtime, const std::function<void()>& beforeFrame) {
  auto& render = runtime.System<engine::RenderSystem>();
  // Drawn in the frame, as in a window, rather than made up for when the picture is read.
  render.SetDrawOnDemand(false);
  PlainGl plain;
  std::string error;
  if (!plain.Init(runtime.ScreenInfo().width, runtime.ScreenInfo().height, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::PixelImage screen;
  std::vector<engine::Color32> pixels;
  double engineSeconds = 0, plainSeconds = 0, drawn = 0;
  // Frames drawn before the loop are subtracted at the end, so the counter covers the loop alone.
  int64_t framesDrawn = render.FramesDrawn();
  for (auto _ : state) {
    // Runs before the clock starts, so driving the scene is not charged to the engine's frame.
    beforeFrame();
    const auto a = std::chrono::steady_clock::now();
    runtime.Step(kStep);
    // Inside the timed span on purpose, to match the read-back at the end of PlainGl::Frame.
    const bool read = render.ReadScreen(screen);
    const auto b = std::chrono::steady_clock::now();
    if (!read || render.LastViews().empty()) {
      state.SkipWithError("the frame could not be read back");
      return;
    }
    const size_t items = plain.Frame(render.LastViews(), pixels);
    const auto c = std::chrono::steady_clock::now();
    const double e = std::chrono::duration<double>(b - a).count();
    engineSeconds += e;
    plainSeconds += std::chrono::duration<double>(c - b).count();
    drawn += static_cast<double>(items);
    // The engine's time alone is reported per iteration. The ratio is taken from the two sums, so
    // long frames weigh more than in an average of per-frame ratios.
    state.SetIterationTime(e);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["engine_ms"] = n > 0 ? engineSeconds / n * 1e3 : 0;
  state.counters["plain_gl_ms"] = n > 0 ? plainSeconds / n * 1e3 : 0;
  state.counters["ratio"] = plainSeconds > 0 ? engineSeconds / plainSeconds : 0;
  state.counters["items"] = n > 0 ? drawn / n : 0;
  // Every timed frame drew: none was left to on-demand drawing's skipping.
  state.counters["frames_drawn"] = static_cast<double>(render.FramesDrawn() - framesDrawn);
}

void BuildBoxes() {
  using namespace engine;
  auto* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 25, -45});
  cam->transform()->LookAt(Vector3(0, 0, 10));
  cam->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
  GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({50, -30, 0});
  const Color palette[3] = {{0.9f, 0.1f, 0.1f}, {0.1f, 0.2f, 0.9f}, {0.95f, 0.8f, 0.1f}};
  std::shared_ptr<Material> materials[3];
  for (int i = 0; i < 3; ++i) {
    materials[i] = std::make_shared<Material>();
    materials[i]->SetColor("_Color", palette[i]);
  }
  for (int i = 0; i < 1000; ++i) {
    auto* g = GameObject::Create("Box");
    // Forty boxes to a row, 25 rows: box 85 stands at x = 5 * 1.5 - 30 = -22.5 and z = 2 * 1.5 =
    // 3.
    g->transform()->SetPosition({static_cast<float>(i % 40) * 1.5f - 30, 0.5f, static_cast<float>(i / 40) * 1.5f});
    g->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::BuiltIn(PrimitiveType::Cube));
    // Three material objects are shared by all the boxes, with neighbours in a row differing in
    // colour.
    g->AddComponent<MeshRenderer>()->SetSharedMaterial(materials[i % 3]);
  }
}

void BM_ThousandBoxesAgainstPlainGl(benchmark::State& state) {
  engine::Log::SetStderr(false);
  engine::testing::TempDir dir;
  auto runtime = std::make_unique<engine::Runtime>(engine::testing::TestOptions(dir.path()));
  if (engine::render::StartBackend(*runtime, true) != engine::render::BackendKind::Headless) {
    state.SkipWithError("no off-screen OpenGL context");
    return;
  }
  BuildBoxes();
  // One untimed frame first, which keeps first-frame work out of the measurement.
  runtime->Step(kStep);
  TimeAgainstPlainGl(state, *runtime, [] {});
}

void BM_SmallCarLevelAgainstPlainGl(benchmark::State& state) {
  engine::LogCapture quiet(true);
  bench::SmallCarLevel level(kStep, 30);
  std::string error;
  if (!level.Load(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (engine::render::StartBackend(level.runtime(), true) != engine::render::BackendKind::Headless) {
    state.SkipWithError("no off-screen OpenGL context");
    return;
  }
  // The level must be loaded and the backend running by now. Traffic is counted after the timed
  // loop but before Close.
  level.Settle();
  TimeAgainstPlainGl(state, level.runtime(), [&] { level.Drive(); });
  state.counters["traffic"] = level.LiveTraffic();
  level.Close();
}

}  // namespace

BENCHMARK(BM_ThousandBoxesAgainstPlainGl)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
// The minimum time counts the manually reported engine time, so the run lasts longer on the clock
// than these seconds.
BENCHMARK(BM_SmallCarLevelAgainstPlainGl)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
