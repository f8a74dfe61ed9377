#pragma once

#include <array>
#include <map>
#include <string>
#include <tuple>

#include "platform/render/glObject.hpp"
#include "platform/render/material.hpp"

namespace vantoro {

class Log;

/// A linked program, and where its uniforms are. It has only the code that its material needs.
struct Shader {
  enum Attribute : GLuint { position, textureCoordinate, color, hue };
  enum Unit : int { pictureUnit, normalsUnit, firstMaskUnit };

  struct MaskUniforms {
    GLint across;
    GLint down;
    GLint pixelSize;
  };

  GlProgram program;
  GLint view;
  GLint first;
  GLint second;
  GLint time;
  GLint contentScale;
  GLint parameter;
  std::array<MaskUniforms, ClipRegion::maxMasks> masks;
};

/// Compiles shaders as they are first needed.
class Shaders {
public:
  explicit Shaders(Log& log) : log_(log) {}

  /// An effect that does not compile is logged, and shows its picture unchanged.
  const Shader& find(Shading shading, std::size_t maskCount, const std::string* effect);

private:
  GlProgram link(Shading shading, std::size_t maskCount, const std::string* effect) const;

  Log& log_;
  std::map<std::tuple<Shading, std::size_t, const std::string*>, Shader> shaders_;
};

}  // namespace vantoro
