/*
 * Builds shader programs, manages offscreen framebuffers and sets up vertex inputs and textures
 * through OpenGL ES 3. A Program compiles both its shaders, then links them, and throws with the
 * driver's log at the first failure. A Target takes its size from Prepare, which has to come
 * before Bind and CopyTo. These calls leave their GL bindings in place, and later calls build on
 * that.
 */
#include "engine/render/Gl.h"

#include <array>
#include <stdexcept>

namespace engine::gl {
namespace {

void Attach(GLuint program, GLenum kind, const std::string& source) {
  // GLSL wants the version line first, so the given sources must not bring their own. Fragment
  // shaders in ES have no default float precision, hence the second line.
  const std::array sources = {"#version 300 es\nprecision highp float;\nprecision highp int;\n", source.c_str()};
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, sources.size(), sources.data(), nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  std::array<char, 2048> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // Deleting an attached shader only marks it; GL frees it once no program holds it. Doing so
  // before the throw covers the failing case too.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : id(glCreateProgram()) {
  Attach(id, GL_VERTEX_SHADER, vertexSource);
  Attach(id, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(id);
  GLint linked = GL_FALSE;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  if (linked) return;
  std::array<char, 2048> log{};
  glGetProgramInfoLog(id, log.size(), nullptr, log.data());
  throw std::runtime_error(std::string("a shader does not link: ") + log.data());
}

void Target::Prepare(glm::ivec2 newSize, int newSamples) {
  if (newSize == size && newSamples == samples) return;
  // Set before the attachments are made, because the lambda below reads both fields.
  size = newSize;
  samples = newSamples;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Colour and depth need the same sample count, or the framebuffer is incomplete. With 0
    // samples this is plain storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("the graphics driver cannot draw " + std::to_string(size.x) + "x" +
                             std::to_string(size.y));
  }
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // The viewport does not belong to the framebuffer, so it has to follow each switch.
  glViewport(0, 0, size.x, size.y);
}

void Target::CopyTo(GLuint destination, glm::ivec2 origin, glm::ivec2 extent) const {
  // Reading and drawing now point at different framebuffers, so drawing into this target again
  // takes another Bind.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  // At equal size pixels map one to one and need no filtering.
  glBlitFramebuffer(0, 0, size.x, size.y, origin.x, origin.y, origin.x + extent.x, origin.y + extent.y,
                    GL_COLOR_BUFFER_BIT, extent == size ? GL_NEAREST : GL_LINEAR);
}

void FloatAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(location);
  // Types other than GL_FLOAT are normalised: an unsigned byte of 51 arrives as 0.2. The offset
  // counts from the start of the bound buffer.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

void IntegerAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(location);
  // Values stay whole numbers, so the shader has to declare an integer input.
  glVertexAttribIPointer(location, count, type, static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
}

void BindTexture(int unit, GLuint texture, GLint filter) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  // GL's default minifying filter expects mipmaps, without which the texture would be incomplete.
  // These settings stay with the texture, not the unit.
  for (const GLenum which : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, which, filter);
  for (const GLenum which : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, which, GL_CLAMP_TO_EDGE);
}

}  // namespace engine::gl
