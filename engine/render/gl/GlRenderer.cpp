/*
 * Draws camera views, canvases and overlay commands with OpenGL, and reads pixels back. GPU copies
 * of textures, meshes, render targets and sky cubes are made on first use, kept under the asset's
 * address, renewed when its version or size changes, and released by BeginFrame once the asset is
 * gone. DrawView sets up the 3D state for one view. The 2D calls collect triangles in one shared
 * batch, which Flush2D sends when the texture, mode or clip changes; a 2D pass therefore starts
 * with Begin2D and ends with a flush.
 */
#include "engine/render/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Runtime.h"

namespace engine::gl {

namespace {

// Normals go through the inverse transpose of the model matrix, which keeps them perpendicular to
// a surface scaled unevenly. uST holds the texture's scale in xy and offset in zw: uv (0.5, 0.5)
// with (2, 2, 0.1, 0) becomes (1.1, 1).
const char* kMeshVertex = R"(#version 330 core
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUV;
in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProj;
uniform vec4 uST;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUV;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(transpose(inverse(uModel))) * aNormal;
  vUV = aUV * uST.xy + uST.zw;
  vColor = aColor;
  gl_Position = uProj * uView * world;
})";

// The normal is turned for back faces, so both sides of a surface take light. A point light fades
// with the square of the range left: at distance 5 of range 10 a quarter remains. The array size
// of 4 must match what SetLights sends.
const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
uniform vec4 uTint;
uniform int uLit;
uniform vec3 uAmbient;
uniform vec3 uDirDirection;
uniform vec3 uDirColor;
uniform int uPointCount;
uniform vec3 uPointPos[4];
uniform vec3 uPointColor[4];
uniform float uPointRange[4];
out vec4 oColor;
void main() {
  vec4 base = texture(uTex, vUV) * uTint * vColor;
  vec3 c = base.rgb;
  if (uLit == 1) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = uAmbient + uDirColor * max(dot(n, -uDirDirection), 0.0);
    for (int i = 0; i < uPointCount; ++i) {
      vec3 d = uPointPos[i] - vWorld;
      float dist = length(d);
      float att = clamp(1.0 - dist / max(uPointRange[i], 1e-4), 0.0, 1.0);
      light += uPointColor[i] * max(dot(n, d / max(dist, 1e-4)), 0.0) * att * att;
    }
    c *= light;
  }
  oColor = vec4(c, base.a);
})";

// A projector's decal: the receiver's surface again, coloured where it lies inside the projector's frustum.
const char* kDecalVertex = R"(#version 330 core
in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProj;
uniform mat4 uProjector;
out vec4 vProjected;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vProjected = uProjector * world;
  gl_Position = uProj * uView * world;
})";

// Points behind the projector are dropped before the division, which would otherwise mirror them
// into the picture. What is left within -1..1 is mapped to the texture's 0..1.
const char* kDecalFragment = R"(#version 330 core
in vec4 vProjected;
uniform sampler2D uTex;
uniform vec4 uTint;
out vec4 oColor;
void main() {
  if (vProjected.w <= 0.0) discard;
  vec3 p = vProjected.xyz / vProjected.w;
  if (any(greaterThan(abs(p), vec3(1.0)))) discard;
  oColor = texture(uTex, p.xy * 0.5 + 0.5) * uTint;
})";

// Writing w into z gives depth 1 after the division, the far plane, whatever the size of the cube.
const char* kSkyVertex = R"(#version 330 core
in vec3 aPosition;
in vec2 aUV;
uniform mat4 uViewProj;
out vec2 vUV;
void main() {
  vUV = aUV;
  gl_Position = (uViewProj * vec4(aPosition, 1.0)).xyww;
})";

const char* kSkyFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uTex;
uniform vec4 uTint;
out vec4 oColor;
void main() { oColor = vec4(texture(uTex, vUV).rgb * uTint.rgb, 1.0); })";

// Turns pixels, counted from the bottom left, into clip space: x 960 on a screen 1920 wide becomes
// 0.
const char* k2DVertex = R"(#version 330 core
in vec3 aPosition;
in vec2 aUV;
in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = vec4(aPosition.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
})";

// Mode 1 is for glyphs: the atlas's red channel is coverage and scales the alpha, while the colour
// comes from the vertex alone. Mode 0 multiplies picture and colour.
const char* k2DFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uMode;
out vec4 oColor;
void main() {
  vec4 t = texture(uTex, vUV);
  oColor = uMode == 1 ? vec4(vColor.rgb, vColor.a * t.r) : t * vColor;
})";

// Decides by how the shader's name begins; rfind from position 0 can only match at the start. No
// material counts as lit.
bool ShaderIsLit(const Material* m) {
  if (!m) return true;
  const std::string& s = m->shader();
  for (const char* prefix : {"Unlit/", "UI/", "Sprites/", "Particles/", "Skybox/", "GUI/"})
    if (s.rfind(prefix, 0) == 0) return false;
  return true;
}

bool ShaderIsAdditive(const Material* m) { return m && m->shader().find("Additive") != std::string::npos; }

// Held in a function so that the list exists at the first registration, whatever the order in
// which static objects are set up.
std::vector<GlRenderer::CanvasDrawer>& Drawers() {
  static std::vector<GlRenderer::CanvasDrawer> drawers;
  return drawers;
}

// Faces of the sky cube as the cube map stores them: forward, right, up of each face image.
struct FaceBasis {
  Vector3 forward, right, up;
};
// The order is +x, -x, +y, -y, +z, -z, and the position here is the index DrawSky passes to
// Cubemap::Face.
const FaceBasis kFaces[6] = {
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
};

}  // namespace

void GlRenderer::RegisterCanvasDrawer(CanvasDrawer drawer) {
  auto& drawers = Drawers();
  // A drawer already in the list is not added again, as its canvases would be drawn twice.
  if (std::find(drawers.begin(), drawers.end(), drawer) == drawers.end()) drawers.push_back(drawer);
}

GlRenderer::GlRenderer(Runtime& runtime, std::unique_ptr<GlContext> context)
    : runtime_(runtime), context_(std::move(context)) {}

std::unique_ptr<GlRenderer> GlRenderer::Create(Runtime& runtime, std::unique_ptr<GlContext> context,
                                               std::string& error) {
  // The context has to be current before Init, which makes GL calls from its first line. The
  // renderer takes ownership of it.
  if (!context || !context->MakeCurrent()) {
    error = "no current OpenGL context";
    return nullptr;
  }
  std::unique_ptr<GlRenderer> r(new GlRenderer(runtime, std::move(context)));
  if (!r->Init(error)) return nullptr;
  return r;
}

bool GlRenderer::Init(std::string& error) {
  std::string e;
  // The comma sets the message and then returns false.
  if (!meshProgram_.Build(kMeshVertex, kMeshFragment, e)) return error = "mesh shader: " + e, false;
  if (!skyProgram_.Build(kSkyVertex, kSkyFragment, e)) return error = "sky shader: " + e, false;
  if (!program2D_.Build(k2DVertex, k2DFragment, e)) return error = "2D shader: " + e, false;
  if (!decalProgram_.Build(kDecalVertex, kDecalFragment, e)) return error = "projector shader: " + e, false;
  // A missing font is not fatal: Text2D checks for it and draws nothing.
  if (!text_.Init(e)) Log::Warning("Text will not be drawn: " + e);

  // One white pixel takes the place of a missing texture, so the shaders can always sample and the
  // plain colour comes out.
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  const uint32_t px = 0xffffffffu;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &px);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  // Sprites: a quad rebuilt per draw. Sky: six faces. 2D: a stream of triangles.
  glGenVertexArrays(1, &spriteVao_);
  glGenBuffers(4, spriteBuffers_);
  glGenVertexArrays(1, &skyVao_);
  glGenBuffers(1, &skyBuffer_);
  glGenVertexArrays(1, &vao2D_);
  glGenBuffers(1, &buffer2D_);
  glBindVertexArray(vao2D_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer2D_);
  glEnableVertexAttribArray(0);
  // Nine floats per vertex: position 3, uv 2, colour 4, in the order Push2D writes them. Slot 1,
  // the normal, is not used in 2D.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 9 * sizeof(float), nullptr);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 9 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, 9 * sizeof(float), reinterpret_cast<void*>(5 * sizeof(float)));
  glBindVertexArray(0);

  std::vector<float> sky;
  for (const FaceBasis& f : kFaces) {
    auto corner = [&](float u, float v) {
      // Moves u and v from 0..1 to -1..1 on the face: on the +x face, u = 1 and v = 1 give the
      // corner (1, 1, -1).
      const Vector3 d = f.forward + f.right * (2 * u - 1) + f.up * (2 * v - 1);
      sky.insert(sky.end(), {d.x, d.y, d.z, u, v});
    };
    // Two triangles, so each face has six vertices in a row; DrawSky finds face f at vertex f * 6.
    corner(0, 0), corner(0, 1), corner(1, 1), corner(0, 0), corner(1, 1), corner(1, 0);
  }
  glBindVertexArray(skyVao_);
  glBindBuffer(GL_ARRAY_BUFFER, skyBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sky.size() * sizeof(float)), sky.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glBindVertexArray(0);

  auto& screen = runtime_.ScreenInfo();
  // The applied values are the size last acted on. BeginFrame compares the game's wishes with
  // them.
  appliedWidth_ = screen.width;
  appliedHeight_ = screen.height;
  appliedFullScreen_ = screen.fullScreen;
  // A window decides its own size, which is written back for the game to see; off screen, the
  // requested size is used as it is.
  if (context_->HasWindow()) {
    context_->DrawableSize(screenWidth_, screenHeight_);
    screen.width = screenWidth_;
    screen.height = screenHeight_;
  } else if (!MakeScreenTarget(screen.width, screen.height)) {
    return error = "the off-screen screen cannot be made", false;
  }
  // Reading the error also clears it, so that a start-up error is not taken for a failed read in
  // ReadPixels.
  if (glGetError() != GL_NO_ERROR) Log::Warning("OpenGL reported an error while starting");
  return true;
}

GlRenderer::~GlRenderer() {
  // The names below belong to this context, and deleting them under another would hit that one's
  // objects.
  context_->MakeCurrent();
  for (auto& [k, t] : textures_) glDeleteTextures(1, &t.id);
  for (auto& [k, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(5, m.buffers);
  }
  for (auto& [k, t] : targets_) {
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.color);
    glDeleteRenderbuffers(1, &t.depthBuffer);
  }
  for (auto& [k, c] : cubes_) glDeleteTextures(6, c.ids);
  glDeleteTextures(1, &white_);
  glDeleteVertexArrays(1, &spriteVao_);
  glDeleteBuffers(4, spriteBuffers_);
  glDeleteVertexArrays(1, &skyVao_);
  glDeleteBuffers(1, &skyBuffer_);
  glDeleteVertexArrays(1, &vao2D_);
  glDeleteBuffers(1, &buffer2D_);
  if (screenFbo_) {
    glDeleteFramebuffers(1, &screenFbo_);
    glDeleteRenderbuffers(1, &screenColor_);
    glDeleteRenderbuffers(1, &screenDepth_);
  }
}

// Replaces the off-screen screen: frees the old one if there is one, then builds colour and
// depth-stencil storage of the new size. The new framebuffer stays bound, and false means that GL
// does not accept it as complete.
bool GlRenderer::MakeScreenTarget(int width, int height) {
  if (screenFbo_) {
    glDeleteFramebuffers(1, &screenFbo_);
    glDeleteRenderbuffers(1, &screenColor_);
    glDeleteRenderbuffers(1, &screenDepth_);
  }
  glGenFramebuffers(1, &screenFbo_);
  glGenRenderbuffers(1, &screenColor_);
  glGenRenderbuffers(1, &screenDepth_);
  glBindRenderbuffer(GL_RENDERBUFFER, screenColor_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, screenDepth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, screenColor_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, screenDepth_);
  const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  screenWidth_ = width;
  screenHeight_ = height;
  return ok;
}

void GlRenderer::BeginFrame() {
  context_->MakeCurrent();
  // After MakeCurrent, because releasing GPU copies needs the context, and before any drawing of
  // the frame.
  Prune();
  auto& screen = runtime_.ScreenInfo();
  // Acts only on a change, since every request may resize the window or rebuild the off-screen
  // buffers.
  if (screen.width != appliedWidth_ || screen.height != appliedHeight_ || screen.fullScreen != appliedFullScreen_) {
    context_->RequestSize(screen.width, screen.height, screen.fullScreen);
    appliedWidth_ = screen.width;
    appliedHeight_ = screen.height;
    appliedFullScreen_ = screen.fullScreen;
    if (!context_->HasWindow()) MakeScreenTarget(screen.width, screen.height);
  }
  if (context_->HasWindow()) {
    int w = 0, h = 0;
    context_->DrawableSize(w, h);
    // A window that reports no area keeps the last size, so nothing later divides by zero.
    if (w > 0 && h > 0) {
      screenWidth_ = w;
      screenHeight_ = h;
      // Stored as both wanted and applied: a window resized by the user is then not mistaken for a
      // request by the game on the next frame.
      screen.width = appliedWidth_ = w;
      screen.height = appliedHeight_ = h;
    }
  }
}

void GlRenderer::Prune() {
  // The entries hold their assets weakly, so the cache keeps nothing alive; an expired owner means
  // the GPU copy can go. erase returns the next entry, as the erased iterator may not be advanced.
  auto sweep = [](auto& map, auto release) {
    for (auto it = map.begin(); it != map.end();)
      if (it->second.owner.expired()) {
        release(it->second);
        it = map.erase(it);
      } else {
        ++it;
      }
  };
  sweep(textures_, [](TextureEntry& t) { glDeleteTextures(1, &t.id); });
  sweep(meshes_, [](MeshEntry& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(5, m.buffers);
  });
  sweep(targets_, [](TargetEntry& t) {
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.color);
    glDeleteRenderbuffers(1, &t.depthBuffer);
  });
  sweep(cubes_, [](CubeEntry& c) { glDeleteTextures(6, c.ids); });
}

// ---- uploads ---------------------------------------------------------------------------------------------------
namespace {
// Works on the texture bound at the moment. Only level 0 is ever uploaded, so the minifying filter
// must be one without mipmaps; with GL's default the texture would be incomplete.
void SetSampling(const Texture& t) {
  const GLint filter = t.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = t.wrapMode == TextureWrapMode::Clamp    ? GL_CLAMP_TO_EDGE
                     : t.wrapMode == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                             : GL_REPEAT;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}
}  // namespace

unsigned GlRenderer::UploadTexture(const Texture& texture, unsigned existing) {
  auto* t2 = dynamic_cast<const Texture2D*>(&texture);
  // Kinds without pixels of this form draw as plain white.
  if (!t2) return white_;
  unsigned id = existing;
  // A given name is filled again, so a changed texture keeps its id. The storage is specified
  // anew, which allows a different size.
  if (!id) glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2->PixelWidth(), t2->PixelHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               t2->Pixels().data());
  SetSampling(texture);
  return id;
}

unsigned GlRenderer::TextureId(const std::shared_ptr<Texture>& texture) {
  if (!texture) return white_;
  // A render texture has no pixels to upload; its target's colour attachment is sampled directly,
  // and is made here if nothing was drawn into it yet.
  if (auto rt = std::dynamic_pointer_cast<RenderTexture>(texture)) {
    TargetEntry* e = TargetFor(rt);
    return e ? e->color : white_;
  }
  if (!dynamic_cast<const Texture2D*>(texture.get())) return white_;
  auto& e = textures_[texture.get()];
  // A new asset at the address of a dead one is a different texture.
  if (e.owner.expired() || e.owner.lock().get() != texture.get()) {
    if (e.id) glDeleteTextures(1, &e.id);
    e = TextureEntry{};
    e.owner = std::static_pointer_cast<const void>(texture);
  }
  // A fresh entry has id 0 and is uploaded whatever its version says.
  if (e.version != texture->Version() || !e.id) {
    e.id = UploadTexture(*texture, e.id);
    e.version = texture->Version();
  } else {
    // Filter and wrap mode are set on every use, so changing them takes effect without a new
    // upload.
    glBindTexture(GL_TEXTURE_2D, e.id);
    SetSampling(*texture);
  }
  return e.id;
}

const GlRenderer::MeshEntry* GlRenderer::MeshFor(const std::shared_ptr<Mesh>& mesh) {
  auto& e = meshes_[mesh.get()];
  // The same address check as in TextureId: a new mesh placed where a dead one lay must not
  // inherit its buffers.
  if (e.owner.expired() || e.owner.lock().get() != mesh.get()) {
    if (e.vao) {
      glDeleteVertexArrays(1, &e.vao);
      glDeleteBuffers(5, e.buffers);
    }
    e = MeshEntry{};
    e.owner = std::static_pointer_cast<const void>(mesh);
  }
  // Unchanged since the last upload, so the frame costs nothing here.
  if (e.vao && e.version == mesh->Version()) return &e;
  if (!e.vao) {
    glGenVertexArrays(1, &e.vao);
    glGenBuffers(5, e.buffers);
  }
  const size_t n = mesh->vertices().size();
  glBindVertexArray(e.vao);
  // The slot number serves both as attribute location and as index into the buffers. The vertex
  // array must be bound, as it records the pointers.
  auto attribute = [&](int slot, int components, const void* data, size_t bytes, bool present, const float* fallback) {
    if (present) {
      glBindBuffer(GL_ARRAY_BUFFER, e.buffers[slot]);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
      glEnableVertexAttribArray(slot);
      glVertexAttribPointer(slot, components, GL_FLOAT, GL_FALSE, 0, nullptr);
    } else {
      // A missing stream reads as a constant.
      glDisableVertexAttribArray(slot);
      glVertexAttrib4fv(slot, fallback);
    }
  };
  const float up[4] = {0, 1, 0, 0}, zero[4] = {0, 0, 0, 0}, white[4] = {1, 1, 1, 1};
  attribute(0, 3, mesh->vertices().data(), n * sizeof(Vector3), n > 0, zero);
  // A stream counts only with one entry per vertex: 3 normals on a 4-vertex mesh are ignored and
  // every normal reads as up. The uv and colour streams follow the same rule.
  attribute(1, 3, mesh->normals().data(), n * sizeof(Vector3), mesh->normals().size() == n && n > 0, up);
  attribute(2, 2, mesh->uv().data(), n * sizeof(Vector2), mesh->uv().size() == n && n > 0, zero);
  std::vector<float> colors;
  if (mesh->colors().size() == n)
    for (const Color& c : mesh->colors()) colors.insert(colors.end(), {c.r, c.g, c.b, c.a});
  attribute(3, 4, colors.data(), colors.size() * sizeof(float), !colors.empty(), white);
  std::vector<uint32_t> indices;
  e.subMeshes.clear();
  for (int s = 0; s < mesh->subMeshCount(); ++s) {
    const auto& tris = mesh->GetTriangles(s);
    // Each sub-mesh is kept as first index and count within one joined list: sub-meshes of 6 and 3
    // indices become (0, 6) and (6, 3).
    e.subMeshes.emplace_back(indices.size(), static_cast<int>(tris.size()));
    indices.insert(indices.end(), tris.begin(), tris.end());
  }
  // The vertex array remembers this binding, so it must be made before the array is unbound; the
  // draw calls rely on it for their indices.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.buffers[4]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  e.version = mesh->Version();
  return &e;
}

GlRenderer::TargetEntry* GlRenderer::TargetFor(const std::shared_ptr<RenderTexture>& target) {
  auto& e = targets_[target.get()];
  const bool stale = e.owner.expired() || e.owner.lock().get() != target.get();
  // Made again only for another asset or another size; otherwise the earlier picture is kept.
  if (!stale && e.fbo && e.width == target->PixelWidth() && e.height == target->PixelHeight()) return &e;
  if (e.fbo) {
    glDeleteFramebuffers(1, &e.fbo);
    glDeleteTextures(1, &e.color);
    glDeleteRenderbuffers(1, &e.depthBuffer);
  }
  e = TargetEntry{};
  e.owner = std::static_pointer_cast<const void>(target);
  e.width = target->PixelWidth();
  e.height = target->PixelHeight();
  glGenFramebuffers(1, &e.fbo);
  glGenTextures(1, &e.color);
  glBindTexture(GL_TEXTURE_2D, e.color);
  // Null data reserves the storage without filling it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, e.width, e.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &e.depthBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, e.depthBuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, e.width, e.height);
  glBindFramebuffer(GL_FRAMEBUFFER, e.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, e.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, e.depthBuffer);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Log::Error("Render texture " + std::to_string(e.width) + "x" + std::to_string(e.height) + " cannot be drawn into",
               target->name());
  // New storage holds undefined pixels, so it starts as transparent black for whoever samples it
  // before a view is drawn into it.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  target->Create();
  return &e;
}

// ---- 3D --------------------------------------------------------------------------------------------------------
void GlRenderer::SetLights(const RenderView& view) {
  meshProgram_.Set("uAmbient", Vector3(view.ambient.r, view.ambient.g, view.ambient.b));
  // Without a directional light its colour is black, so the shader's sum needs no special case.
  Vector3 dirColor = Vector3::Zero(), dirDirection = Vector3::Down();
  size_t first = 0;
  // Only the first entry is looked at as the directional light; the entries after it go to the
  // point slots.
  if (!view.lights.empty() && view.lights[0].type == LightType::Directional) {
    const LightItem& l = view.lights[0];
    dirColor = Vector3(l.color.r, l.color.g, l.color.b) * l.intensity;
    dirDirection = l.direction.Normalized();
    first = 1;
  }
  meshProgram_.Set("uDirColor", dirColor);
  meshProgram_.Set("uDirDirection", dirDirection);
  float pos[12] = {}, color[12] = {}, range[4] = {};
  int count = 0;
  // Stops at the shader's four slots; further lights in the list have no effect on this view.
  for (size_t i = first; i < view.lights.size() && count < 4; ++i, ++count) {
    const LightItem& l = view.lights[i];
    pos[count * 3] = l.position.x, pos[count * 3 + 1] = l.position.y, pos[count * 3 + 2] = l.position.z;
    color[count * 3] = l.color.r * l.intensity, color[count * 3 + 1] = l.color.g * l.intensity,
                  color[count * 3 + 2] = l.color.b * l.intensity;
    range[count] = l.range;
  }
  meshProgram_.Set("uPointCount", count);
  // All four slots are sent, but the shader reads only the first uPointCount of them.
  glUniform3fv(meshProgram_.Location("uPointPos"), 4, pos);
  glUniform3fv(meshProgram_.Location("uPointColor"), 4, color);
  glUniform1fv(meshProgram_.Location("uPointRange"), 4, range);
}

void GlRenderer::DrawSky(const RenderView& view) {
  // Needs a cube map to be set; DrawView checks that before calling. The entry is renewed by owner
  // and version as textures are.
  auto& c = cubes_[view.sky.cubemap.get()];
  const Cubemap& cube = *view.sky.cubemap;
  if (c.owner.expired() || c.owner.lock().get() != &cube) {
    if (c.ids[0]) glDeleteTextures(6, c.ids);
    c = CubeEntry{};
    c.owner = std::static_pointer_cast<const void>(view.sky.cubemap);
  }
  if (!c.ids[0] || c.version != cube.Version()) {
    if (!c.ids[0]) glGenTextures(6, c.ids);
    for (int f = 0; f < 6; ++f) {
      glBindTexture(GL_TEXTURE_2D, c.ids[f]);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, cube.PixelWidth(), cube.PixelHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   cube.Face(f).data());
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      // Clamping keeps the linear filter from mixing in the opposite edge, which would show as
      // seams between the faces.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    c.version = cube.Version();
  }
  Matrix4x4 viewRotation = view.view;
  // Takes the camera's position out of the view matrix and leaves its rotation, so the sky never
  // comes nearer however far the camera travels.
  viewRotation.m[12] = viewRotation.m[13] = viewRotation.m[14] = 0;
  const Matrix4x4 vp = view.projection * viewRotation * Matrix4x4::Rotate(Quaternion::Euler(0, view.sky.rotation, 0));
  // The cube is seen from inside.
  glDisable(GL_CULL_FACE);
  // Neither tested nor written, so everything drawn afterwards covers the sky. DrawView switches
  // the test and culling on again.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  skyProgram_.Use();
  skyProgram_.Set("uViewProj", vp);
  skyProgram_.Set("uTex", 0);
  skyProgram_.Set("uTint", view.sky.tint * view.sky.exposure);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(skyVao_);
  for (int f = 0; f < 6; ++f) {
    glBindTexture(GL_TEXTURE_2D, c.ids[f]);
    glDrawArrays(GL_TRIANGLES, f * 6, 6);
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

// Draws one sprite or one sub-mesh. DrawView must have put meshProgram_ in use with its camera and
// lights set; only what differs per item is set here.
void GlRenderer::DrawItem(const engine::DrawItem& item, bool transparent) {
  const Material* m = item.material.get();
  if (transparent) {
    glEnable(GL_BLEND);
    // Additive shaders add their light to what is there, the others cover it by their alpha. Depth
    // is not written, so a see-through surface does not hide one drawn later.
    glBlendFunc(GL_SRC_ALPHA, ShaderIsAdditive(m) ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  meshProgram_.Set("uModel", item.model);
  Color tint = m ? m->TintForDrawing() : Color::White();
  std::shared_ptr<Texture> texture;
  Vector4 st(1, 1, 0, 0);
  // A material without a main texture keeps the plain scale and offset and draws its tint over
  // white.
  if (m && m->Kind("_MainTex") == Material::PropertyKind::Texture) {
    texture = m->mainTexture();
    const Vector2 s = m->mainTextureScale(), o = m->mainTextureOffset();
    st = Vector4(s.x, s.y, o.x, o.y);
  }
  glActiveTexture(GL_TEXTURE0);
  if (item.sprite) {
    tint = tint * item.spriteColor;
    texture = item.sprite->texture();
    // The sprite's quad in the object's x-y plane, in world units by its pixels per unit.
    const Rect r = item.sprite->rect();
    const Rect uv = item.sprite->uvRect();
    // 200 by 100 pixels at 100 per unit make 2 by 1 units; with pivot (0.5, 0) the quad spans x -1
    // to 1 and y 0 to 1.
    const float w = r.width / item.sprite->pixelsPerUnit(), h = r.height / item.sprite->pixelsPerUnit();
    const float x0 = -item.sprite->pivot().x * w, y0 = -item.sprite->pivot().y * h;
    float u0 = uv.xMin(), u1 = uv.xMax(), v0 = uv.yMin(), v1 = uv.yMax();
    // Flipping swaps the picture's edges and leaves the quad alone, so it stays in place even when
    // the pivot is off centre.
    if (item.flipX) std::swap(u0, u1);
    if (item.flipY) std::swap(v0, v1);
    const float pos[12] = {x0, y0, 0, x0, y0 + h, 0, x0 + w, y0 + h, 0, x0 + w, y0, 0};
    const float tex[8] = {u0, v0, u0, v1, u1, v1, u1, v0};
    const float nrm[12] = {0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1};
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, sizeof(pos), pos, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffers_[1]);
    glBufferData(GL_ARRAY_BUFFER, sizeof(nrm), nrm, GL_STREAM_DRAW);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffers_[2]);
    glBufferData(GL_ARRAY_BUFFER, sizeof(tex), tex, GL_STREAM_DRAW);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // No colour stream: slot 3 reads as constant white, and the sprite's colour arrives through
    // the tint.
    glDisableVertexAttribArray(3);
    glVertexAttrib4f(3, 1, 1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, TextureId(std::static_pointer_cast<Texture>(texture)));
    meshProgram_.Set("uST", Vector4(1, 1, 0, 0));
    meshProgram_.Set("uTint", tint);
    meshProgram_.Set("uLit", 0);
    // Sprites show from both sides, so culling is off for this draw alone.
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
    return;
  }
  const MeshEntry* e = MeshFor(item.mesh);
  // A material slot beyond the mesh's last sub-mesh draws nothing.
  if (!e || item.subMesh >= static_cast<int>(e->subMeshes.size())) return;
  glBindTexture(GL_TEXTURE_2D, TextureId(texture));
  meshProgram_.Set("uST", st);
  meshProgram_.Set("uTint", tint);
  meshProgram_.Set("uLit", ShaderIsLit(m) ? 1 : 0);
  // A mirrored model turns its triangles around.
  if (item.model.Determinant() < 0) glFrontFace(GL_CCW);
  glBindVertexArray(e->vao);
  const auto [offset, count] = e->subMeshes[item.subMesh];
  // The offset is passed in bytes: first index 6 lies at byte 24.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset * sizeof(uint32_t)));
  glBindVertexArray(0);
  // Back to the usual winding, which the next item expects.
  glFrontFace(GL_CW);
}

// Draws each receiver's surface a second time with the decal shader, which keeps just the pixels
// inside the projector's frustum. It runs after the opaque items, whose depth decides what is
// visible, and before the transparent ones.
void GlRenderer::DrawProjectors(const RenderView& view) {
  decalProgram_.Use();
  decalProgram_.Set("uView", view.view);
  decalProgram_.Set("uProj", view.projection);
  decalProgram_.Set("uTex", 0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  // Drawn onto surfaces already in the depth buffer: pulled a little towards the eye so it wins over them.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -1);
  glActiveTexture(GL_TEXTURE0);
  for (const ProjectorItem& p : view.projectors) {
    const Material& m = *p.material;
    std::shared_ptr<Texture> texture;
    // The first of the two names that really holds a texture wins; with neither, the decal is its
    // plain tint.
    for (const char* name : {"_ShadowTex", "_MainTex"})
      if (m.Kind(name) == Material::PropertyKind::Texture && (texture = m.GetTexture(name))) break;
    glBindTexture(GL_TEXTURE_2D, TextureId(texture));
    // The picture is not repeated past the frustum's edge.
    if (texture) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    decalProgram_.Set("uProjector", p.worldToClip);
    decalProgram_.Set("uTint", m.TintForDrawing());
    // Receivers are indices into view.opaque, so that list must not be reordered after they were
    // collected.
    for (size_t index : p.receivers) {
      const engine::DrawItem& item = view.opaque[index];
      const MeshEntry* e = MeshFor(item.mesh);
      if (!e || item.subMesh >= static_cast<int>(e->subMeshes.size())) continue;
      decalProgram_.Set("uModel", item.model);
      if (item.model.Determinant() < 0) glFrontFace(GL_CCW);
      glBindVertexArray(e->vao);
      const auto [offset, count] = e->subMeshes[item.subMesh];
      glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset * sizeof(uint32_t)));
      glBindVertexArray(0);
      glFrontFace(GL_CW);
    }
  }
  // Offset, depth writing and blending go back to what the other drawing steps expect.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void GlRenderer::DrawView(const RenderView& view) {
  context_->MakeCurrent();
  // Views go into their render texture, or else to the screen.
  if (view.target) {
    TargetEntry* t = TargetFor(view.target);
    if (!t) return;
    glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer());
  }
  const Rect r = view.pixelRect;
  const int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
  const int w = static_cast<int>(std::lround(r.width)), h = static_cast<int>(std::lround(r.height));
  // A view without area has nothing to clear or draw.
  if (w <= 0 || h <= 0) return;
  glViewport(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  // glClear ignores the viewport but obeys the scissor, so a camera that fills half the screen
  // leaves the other half alone.
  glScissor(x, y, w, h);
  // Clearing depth does nothing while depth writes are off.
  glDepthMask(GL_TRUE);
  bool drawSky = false;
  switch (view.clearFlags) {
    case CameraClearFlags::Skybox: {
      Color c = view.background;
      // A sky without a cube map is filled with its tint times exposure; with no sky at all the
      // camera's background shows.
      if (view.sky.present && !view.sky.cubemap) c = view.sky.tint * view.sky.exposure;
      drawSky = view.sky.present && view.sky.cubemap;
      glClearColor(c.r, c.g, c.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    }
    case CameraClearFlags::SolidColor:
      glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    // Keeps the colours already there, so this view appears on top of the earlier ones.
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
  }
  if (drawSky) DrawSky(view);
  glEnable(GL_DEPTH_TEST);
  // Equal depth passes too, so a surface can be drawn over itself.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Our triangles are clockwise from the front; the projection's z flip keeps them so on screen.
  glFrontFace(GL_CW);
  meshProgram_.Use();
  meshProgram_.Set("uView", view.view);
  meshProgram_.Set("uProj", view.projection);
  meshProgram_.Set("uTex", 0);
  SetLights(view);
  for (const auto& item : view.opaque) DrawItem(item, false);
  if (!view.projectors.empty()) {
    DrawProjectors(view);
    // The projectors switched programs. Uniforms stay with their program, so the camera and lights
    // need not be set again.
    meshProgram_.Use();
  }
  // Last, since blending needs the finished surfaces behind; the items are drawn in the order the
  // view gives them.
  for (const auto& item : view.transparent) DrawItem(item, true);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer());
}

// ---- 2D --------------------------------------------------------------------------------------------------------
void GlRenderer::Begin2D() {
  glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer());
  glViewport(0, 0, screenWidth_, screenHeight_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own rule so that an opaque screen stays opaque: 0.5 over 1 gives 0.5 + 0.5 = 1,
  // where the colour rule would leave 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program2D_.Use();
  glUniform2f(program2D_.Location("uScreen"), static_cast<float>(screenWidth_), static_cast<float>(screenHeight_));
  program2D_.Set("uTex", 0);
  // The batch's texture and mode start from known values, which Use2DTexture compares with.
  texture2D_ = white_;
  mode2D_ = 0;
}

// Sends the collected triangles in one draw and empties the batch; an empty batch costs nothing.
// The program is put in use again, as another may have been used since.
void GlRenderer::Flush2D() {
  if (vertices2D_.empty()) return;
  program2D_.Use();
  program2D_.Set("uMode", mode2D_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture2D_);
  glBindVertexArray(vao2D_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer2D_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices2D_.size() * sizeof(float)), vertices2D_.data(),
               GL_STREAM_DRAW);
  // Nine floats make one vertex.
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices2D_.size() / 9));
  glBindVertexArray(0);
  vertices2D_.clear();
}

void GlRenderer::Use2DTexture(unsigned id, int mode) {
  if (id == texture2D_ && mode == mode2D_) return;
  // The waiting triangles belong to the old texture and mode, so they go out before either
  // changes.
  Flush2D();
  texture2D_ = id;
  mode2D_ = mode;
}

void GlRenderer::Push2D(float x, float y, float u, float v, Color c) {
  vertices2D_.insert(vertices2D_.end(), {x, y, 0, u, v, c.r, c.g, c.b, c.a});
}

// Corners come as bottom left, top left, top right, bottom right, and the uv rectangle is laid on
// them in that order. The batch holds plain triangles, so the first and third corners are written
// twice.
void GlRenderer::Quad2D(const Vector2 corners[4], const Rect& uv, Color color,
                        const std::shared_ptr<Texture>& texture) {
  Use2DTexture(TextureId(texture), 0);
  const float u0 = uv.xMin(), u1 = uv.xMax(), v0 = uv.yMin(), v1 = uv.yMax();
  Push2D(corners[0].x, corners[0].y, u0, v0, color);
  Push2D(corners[1].x, corners[1].y, u0, v1, color);
  Push2D(corners[2].x, corners[2].y, u1, v1, color);
  Push2D(corners[0].x, corners[0].y, u0, v0, color);
  Push2D(corners[2].x, corners[2].y, u1, v1, color);
  Push2D(corners[3].x, corners[3].y, u1, v0, color);
}

void GlRenderer::Fan2D(const std::vector<Vector2>& points, const std::vector<Vector2>& uvs, Color color,
                       const std::shared_ptr<Texture>& texture) {
  // A fan needs a centre and two rim points, and one uv for each point.
  if (points.size() < 3 || uvs.size() != points.size()) return;
  Use2DTexture(TextureId(texture), 0);
  // Every pair of neighbouring rim points makes a triangle with point 0: five points give three
  // triangles.
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    Push2D(points[0].x, points[0].y, uvs[0].x, uvs[0].y, color);
    Push2D(points[i].x, points[i].y, uvs[i].x, uvs[i].y, color);
    Push2D(points[i + 1].x, points[i + 1].y, uvs[i + 1].x, uvs[i + 1].y, color);
  }
}

float GlRenderer::MeasureText(const std::string& utf8, float pixelSize, int style, const std::string& font) {
  // Rounded to whole pixels just as Text2D does, so measured and drawn widths agree: 13.6 counts
  // as 14, and anything tiny as 1.
  return text_.Measure(utf8, std::max(1, static_cast<int>(std::lround(pixelSize))), style, font);
}

void GlRenderer::Text2D(const std::string& utf8, float pixelSize, int style, float x, float top, Color color,
                        const std::string& font) {
  if (!text_.Ready()) return;
  const int px = std::max(1, static_cast<int>(std::lround(pixelSize)));
  std::vector<GlyphQuad> quads;
  // Layout takes the baseline, which lies one ascender below the top because y grows upwards.
  text_.Layout(utf8, px, style, x, top - text_.Ascender(px, style), quads, font);
  Use2DTexture(text_.Atlas(), 1);
  for (const GlyphQuad& q : quads) {
    Push2D(q.x0, q.y0, q.u0, q.v0, color);
    Push2D(q.x0, q.y1, q.u0, q.v1, color);
    Push2D(q.x1, q.y1, q.u1, q.v1, color);
    Push2D(q.x0, q.y0, q.u0, q.v0, color);
    Push2D(q.x1, q.y1, q.u1, q.v1, color);
    Push2D(q.x1, q.y0, q.u1, q.v0, color);
  }
}

void GlRenderer::SetClip2D(const std::optional<Rect>& clip) {
  // What was collected so far belongs to the old clip and has to be drawn under it.
  Flush2D();
  if (!clip) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  // Rounded outwards so that partly covered pixels remain: 10.4 to 20.2 becomes x 10 with width
  // 11. The size is kept from going below 0, which GL rejects.
  const int x = static_cast<int>(std::floor(clip->x)), y = static_cast<int>(std::floor(clip->y));
  glScissor(x, y, std::max(0, static_cast<int>(std::ceil(clip->xMax())) - x),
            std::max(0, static_cast<int>(std::ceil(clip->yMax())) - y));
}

void GlRenderer::DrawCanvases() {
  if (Drawers().empty()) return;
  context_->MakeCurrent();
  Begin2D();
  // Drawers run in the order they were registered and share the one batch.
  for (CanvasDrawer d : Drawers()) d(*this);
  Flush2D();
  SetClip2D(std::nullopt);
}

void GlRenderer::DrawOverlay(const std::vector<GuiCommand>& commands) {
  if (commands.empty()) return;
  context_->MakeCurrent();
  Begin2D();
  // For turning y around: on a screen 600 high, a rectangle at y 10 with height 30 has its bottom
  // edge at 560.
  const float H = static_cast<float>(screenHeight_);
  for (const GuiCommand& c : commands) {
    // Overlay rects are measured from the top left.
    Rect r(c.rect.x, H - c.rect.y - c.rect.height, c.rect.width, c.rect.height);
    Rect uv(0, 0, 1, 1);
    if (c.kind == GuiCommand::Kind::Texture && c.texture && c.texture->width() > 0 && c.texture->height() > 0 &&
        c.scaleMode != ScaleMode::StretchToFill && r.width > 0 && r.height > 0) {
      const float texAspect = c.texture->width() / c.texture->height(), rectAspect = r.width / r.height;
      if (c.scaleMode == ScaleMode::ScaleToFit) {
        // To fit, the picture is shrunk and centred: a 2:1 texture in a 100 by 100 rectangle is 50
        // high and starts 25 up.
        if (texAspect > rectAspect) {
          const float h = r.width / texAspect;
          r = Rect(r.x, r.y + (r.height - h) / 2, r.width, h);
        } else {
          const float w = r.height * texAspect;
          r = Rect(r.x + (r.width - w) / 2, r.y, w, r.height);
        }
      } else if (texAspect > rectAspect) {
        // Otherwise the rectangle stays full and the picture is cropped: a 2:1 texture in a square
        // shows its middle half, uv (0.25, 0, 0.5, 1).
        const float f = rectAspect / texAspect;
        uv = Rect((1 - f) / 2, 0, f, 1);
      } else {
        const float f = texAspect / rectAspect;
        uv = Rect(0, (1 - f) / 2, 1, f);
      }
    }
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    switch (c.kind) {
      case GuiCommand::Kind::Texture: Quad2D(corners, uv, c.color, c.texture); break;
      case GuiCommand::Kind::Box:
      case GuiCommand::Kind::Button:
      case GuiCommand::Kind::Toggle: {
        // With no texture the white pixel is used, which leaves a dark panel tinted by the
        // command's colour.
        Quad2D(corners, uv, Color(0.2f, 0.2f, 0.2f, 0.8f) * c.color, nullptr);
        std::string label = c.kind == GuiCommand::Kind::Toggle ? std::string(c.on ? "[x] " : "[ ] ") + c.text : c.text;
        const float size = 14, width = MeasureText(label, size, 0);
        // Centred, but never starting less than 4 pixels from the left edge, so a long label runs
        // over on the right only.
        Text2D(label, size, 0, r.x + std::max(4.0f, (r.width - width) / 2), r.yMax() - (r.height - size) / 2 + 2,
               c.color);
        break;
      }
      case GuiCommand::Kind::Label: Text2D(c.text, 14, 0, r.x, r.yMax(), c.color); break;
    }
  }
  Flush2D();
}

// ---- read-back and present -------------------------------------------------------------------------------------
bool GlRenderer::ReadPixels(const RenderTexture* source, int x, int y, int width, int height,
                            std::vector<Color32>& out) {
  context_->MakeCurrent();
  // Triangles still waiting are part of the picture being read.
  Flush2D();
  int targetW = screenWidth_, targetH = screenHeight_;
  unsigned fbo = ScreenFramebuffer();
  if (source) {
    auto it = targets_.find(source);
    // A render texture that has no GPU copy yet has nothing to read.
    if (it == targets_.end() || it->second.owner.expired()) return false;
    fbo = it->second.fbo;
    targetW = it->second.width;
    targetH = it->second.height;
  }
  // The overlap of the wanted rectangle with the target; the wanted one may reach past any side.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + width, targetW), y1 = std::min(y + height, targetH);
  auto bindSource = [&] {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    // A window's own framebuffer is read from its back buffer, which holds the finished frame
    // until Present swaps it.
    glReadBuffer(fbo == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
  };
  if (x0 == x && y0 == y && x1 == x + width && y1 == y + height) {
    bindSource();
    // All inside (a whole screen read, every frame in a capture): straight into the caller's buffer, which keeps
    // its memory from one read to the next.
    out.resize(static_cast<size_t>(width) * height);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, ScreenFramebuffer());
    return glGetError() == GL_NO_ERROR;
  }
  out.assign(static_cast<size_t>(width) * height, Color32(0, 0, 0, 255));
  // Only the part inside the target is read; the rest stays black.
  if (x1 <= x0 || y1 <= y0) return true;
  // The overlap is read tightly packed and then copied row by row to its place. For x -2 and width
  // 6 on a target 4 wide, columns 0 to 3 land in columns 2 to 5 of the result.
  std::vector<Color32> part(static_cast<size_t>(x1 - x0) * (y1 - y0));
  bindSource();
  glReadPixels(x0, y0, x1 - x0, y1 - y0, GL_RGBA, GL_UNSIGNED_BYTE, part.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, ScreenFramebuffer());
  if (glGetError() != GL_NO_ERROR) return false;
  for (int row = y0; row < y1; ++row)
    std::copy_n(part.begin() + static_cast<ptrdiff_t>(row - y0) * (x1 - x0), x1 - x0,
                out.begin() + static_cast<ptrdiff_t>(row - y) * width + (x0 - x));
  return true;
}

void GlRenderer::Present() {
  context_->MakeCurrent();
  // Shows the window's back buffer; the off-screen context has nothing to swap.
  context_->Swap();
}

}  // namespace engine::gl
