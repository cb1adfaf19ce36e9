/*
 * Opens an OpenGL context that has no window or surface behind it. Create goes through EGL, the
 * surfaceless platform, the display, the API and the context in that order, and stops with a
 * reason at the first that fails. The context is already current when Create returns it.
 */
#include "engine/render/gl/EglContext.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <string>

namespace engine::gl {

std::unique_ptr<EglContext> EglContext::Create(int width, int height, std::string& error) {
  if (!epoxy_has_egl()) {
    error = "EGL is not available";
    return nullptr;
  }
  // Asked without a display, EGL lists its client extensions, or gives null when it cannot.
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!clientExtensions || std::string(clientExtensions).find("EGL_MESA_platform_surfaceless") == std::string::npos) {
    error = "EGL has no surfaceless platform";
    return nullptr;
  }
  EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0, minor = 0;
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
    error = "EGL display cannot be initialised";
    return nullptr;
  }
  if (!eglBindAPI(EGL_OPENGL_API)) {
    error = "EGL has no desktop OpenGL";
    return nullptr;
  }
  const EGLint attributes[] = {
      EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
      EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  // No config is chosen, since the context is never bound to an EGL surface.
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  if (context == EGL_NO_CONTEXT) {
    error = "no OpenGL 3.3 core context";
    return nullptr;
  }
  // From here the object owns the context, so the failure path below destroys it through the
  // destructor.
  std::unique_ptr<EglContext> out(new EglContext());
  out->display_ = display;
  out->context_ = context;
  out->width_ = width;
  out->height_ = height;
  if (!out->MakeCurrent()) {
    error = "the OpenGL context cannot be made current";
    return nullptr;
  }
  // These strings can only be read while a context is current, hence after MakeCurrent.
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  out->description_ =
      std::string("EGL off-screen, ") + (renderer ? renderer : "?") + ", OpenGL " + (version ? version : "?");
  return out;
}

EglContext::~EglContext() {
  if (display_) {
    // The display stays initialised: EGL shares it between every context of the process.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display_, context_);
  }
}

bool EglContext::MakeCurrent() {
  return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(context_)) == EGL_TRUE;
}

}  // namespace engine::gl
