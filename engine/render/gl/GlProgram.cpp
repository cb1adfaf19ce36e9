/*
 * Compiles two shaders, links them into a program and sets its uniforms by name. Build must
 * succeed before anything else is called, and Use must come before Set, because glUniform writes
 * to the program in use.
 */
#include "engine/render/gl/GlProgram.h"

#include <epoxy/gl.h>

#include <vector>

namespace engine::gl {

namespace {
GLuint Compile(GLenum kind, const char* source, std::string& error) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
    // The extra byte keeps the text terminated even when the driver reports an empty log.
    std::vector<char> log(static_cast<size_t>(length) + 1);
    glGetShaderInfoLog(s, length, nullptr, log.data());
    error = log.data();
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  // The slots are fixed before linking, so one vertex array layout fits every program. The
  // renderer's buffers use these same numbers.
  glBindAttribLocation(id_, 0, "aPosition");
  glBindAttribLocation(id_, 1, "aNormal");
  glBindAttribLocation(id_, 2, "aUV");
  glBindAttribLocation(id_, 3, "aColor");
  glLinkProgram(id_);
  // The linked program no longer needs the shaders; while attached, they are only marked for
  // deletion.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(id_, sizeof(log) - 1, nullptr, log);
    error = log;
    return false;
  }
  return true;
}

void GlProgram::Use() const { glUseProgram(id_); }

int GlProgram::Location(const char* name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  const int loc = glGetUniformLocation(id_, name);
  // An unknown name is stored as -1, which glUniform silently ignores, so setting a uniform the
  // program lacks does no harm.
  locations_.emplace(name, loc);
  return loc;
}

void GlProgram::Set(const char* name, int v) { glUniform1i(Location(name), v); }
void GlProgram::Set(const char* name, float v) { glUniform1f(Location(name), v); }
void GlProgram::Set(const char* name, Vector3 v) { glUniform3f(Location(name), v.x, v.y, v.z); }
void GlProgram::Set(const char* name, Vector4 v) { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
void GlProgram::Set(const char* name, Color c) { glUniform4f(Location(name), c.r, c.g, c.b, c.a); }
void GlProgram::Set(const char* name, const Matrix4x4& m) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, m.m); }

}  // namespace engine::gl
