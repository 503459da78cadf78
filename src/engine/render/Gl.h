#pragma once

#include <span>
#include <string>

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Owners for the few kinds of GL object that the renderer uses. All need a current context for their whole life.
namespace engine::gl {

template <void (*Create)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
 public:
  Handle() { Create(1, &id); }
  ~Handle() { Delete(1, &id); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  operator GLuint() const { return id; }

 private:
  GLuint id = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;

class Program {
 public:
  // Throws with the compiler's log.
  Program(const std::string& vertexSource, const std::string& fragmentSource);
  ~Program() { glDeleteProgram(id); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(id); }
  // These set a uniform of the program in use.
  void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
  void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
  void Set(const char* name, glm::vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
  void Set(const char* name, glm::vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
  void Set(const char* name, const glm::mat4& value) const { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x); }

 private:
  GLint Find(const char* name) const { return glGetUniformLocation(id, name); }

  GLuint id;
};

// A colour buffer with depth, to draw into.
class Target {
 public:
  // Keeps the storage while the size and the samples stay the same.
  void Prepare(glm::ivec2 newSize, int newSamples);
  void Bind() const;
  // Stretches the colours over a rectangle of another framebuffer. A multisampled target cannot be stretched.
  void CopyTo(GLuint destination, glm::ivec2 origin, glm::ivec2 extent) const;
  void CopyTo(const Target& other) const { CopyTo(other.framebuffer, {0, 0}, other.size); }

  glm::ivec2 Size() const { return size; }

 private:
  Framebuffer framebuffer;
  Renderbuffer color, depth;
  glm::ivec2 size{0};
  int samples = 0;
};

template <class T>
void Upload(GLenum target, GLuint buffer, const T& items, GLenum usage) {
  const auto bytes = std::as_bytes(std::span(items));
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

// Feed a shader input from the bound array buffer. Bytes arrive in a float input as 0 to 1.
void FloatAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset);
void IntegerAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset);

// Binds the texture to a unit, with this filter and clamped edges.
void BindTexture(int unit, GLuint texture, GLint filter);

}  // namespace engine::gl
