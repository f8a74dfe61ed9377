/*
 * Ties the life of an OpenGL name to a C++ object that can be moved but not copied; the context
 * must still be current when an owner is destroyed.
 */
#pragma once

#include <GLES2/gl2.h>

#include <utility>

namespace vantoro {

/// Owns the name of an OpenGL object, which `release` gives back.
template <void (*release)(GLuint)>
class GlObject {
public:
  GlObject() = default;
  explicit GlObject(GLuint name) : name_(name) {}
  GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  // Taken by value: the old name leaves with `other` and is released at the end of the call.
  GlObject& operator=(GlObject other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~GlObject() {
    if (name_ != 0) release(name_);
  }

  GLuint name() const { return name_; }

private:
  GLuint name_ = 0;
};

// Gives the array form of the call the one-name signature that GlObject expects.
inline void deleteTexture(GLuint name) {
  glDeleteTextures(1, &name);
}
inline void deleteFramebuffer(GLuint name) {
  glDeleteFramebuffers(1, &name);
}

using GlFramebuffer = GlObject<deleteFramebuffer>;
using GlProgram = GlObject<glDeleteProgram>;
using GlShader = GlObject<glDeleteShader>;
using GlTexture = GlObject<deleteTexture>;

}  // namespace vantoro
