/*
 * Builds each program from shared pieces of GLSL, in which the preprocessor keeps only what one
 * shading and one number of masks need. Shaders::find() looks a program up by shading, mask count
 * and effect; the first time, link() puts the text together and compiles it, and describe() looks
 * up the uniforms and ties the samplers to their units. A program that fails is replaced by the
 * plain picture one and remembered as such, so the drawing code need not deal with failures.
 */
#include "platform/render/shaders.hpp"

#include <fmt/format.h>

#include "platform/core/log.hpp"

namespace vantoro {
namespace {

// In the order of Shading.
constexpr std::array shadingNames{"SOLID",  "PICTURE",     "UNTINTED",       "HUE",
                                  "LIT",    "LIT_PICTURE", "PIXELATE",       "BLUR",
                                  "CUSTOM", "SPRITE",      "UNTINTED_SPRITE"};

// Goes in front of both stages, since a varying must be declared alike in each. A sprite is a
// picture whose UV comes from gl_PointCoord instead of a varying, so code that may run for points
// has to say UV, not v_uv.
constexpr std::string_view varyings = R"(
#ifdef SPRITE
#define PICTURE
#define POINT
#endif
#ifdef UNTINTED_SPRITE
#define UNTINTED
#define POINT
#endif
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
#ifndef UNTINTED
varying vec4 v_color;
#endif
#if !defined(SOLID) && !defined(POINT)
varying vec2 v_uv;
#endif
#ifdef POINT
#define UV gl_PointCoord
#else
#define UV v_uv
#endif
#ifdef HUE
varying vec3 v_hue;
#endif
#if MASKS > 0
varying vec4 v_masks;
#endif
)";

// a_hue has two uses: the angle in radians for HUE, the side in pixels for points. An angle of 0
// gives the weights (1, 0, 0), which change nothing; a third of a turn, 2.0943951, gives (0, 0,
// 1), which moves red into green, green into blue and blue into red. Mask coordinates are linear
// in the position, so computing them at the corners and interpolating is enough.
constexpr std::string_view vertexSource = R"(
attribute highp vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
attribute float a_hue;
uniform highp vec4 u_view;
uniform vec3 u_maskAcross[2];
uniform vec3 u_maskDown[2];

void main() {
  gl_Position = vec4(a_position * u_view.xy + u_view.zw, 0.0, 1.0);
#ifndef UNTINTED
  v_color = a_color;  // Interpolating what is not used would cost every pixel.
#endif
#ifdef POINT
  gl_PointSize = a_hue;
#elif !defined(SOLID)
  v_uv = a_uv;
#endif
#ifdef HUE
  // A turn about the grey axis mixes each channel with the other two, by the same three weights.
  v_hue = (1.0 + 2.0 * cos(a_hue + vec3(0.0, 2.0943951, -2.0943951))) / 3.0;
#endif
#if MASKS > 0
  vec3 point = vec3(a_position, 1.0);
  v_masks = vec4(dot(u_maskAcross[0], point), dot(u_maskDown[0], point),
                 dot(u_maskAcross[1], point), dot(u_maskDown[1], point));
#endif
}
)";

// Stands before a custom effect's text, which can therefore use these. The linker drops those that
// a program does not use; their location is then -1, which glUniform calls ignore, so callers may
// set them regardless.
constexpr std::string_view fragmentUniforms = R"(
uniform sampler2D u_texture;
uniform sampler2D u_normals;
uniform sampler2D u_mask0;
uniform sampler2D u_mask1;
uniform vec2 u_maskSize[2];
uniform vec4 u_first;
uniform vec4 u_second;
uniform float u_time;
uniform vec2 u_contentScale;
uniform float u_parameter;
)";

// Colours are premultiplied, so tints and masks scale all four channels, and results are clamped
// to alpha. maskAt() reads green alone and softens the mask's border over one pixel: 0.5 on the
// edge, 1 half a pixel inside, 0 half a pixel outside. PIXELATE samples the middle of a block:
// with blocks of 0.1, 0.37 reads 0.35. BLUR divides by the sum of its 13 weights, so brightness
// stays. CUSTOM needs the effect's text to define effect(vec2), giving a colour that can be
// multiplied.
constexpr std::string_view fragmentSource = R"(
float maskAt(sampler2D mask, vec2 uv, vec2 pixelSize) {
  vec2 inside = clamp(min(uv, 1.0 - uv) * pixelSize + 0.5, 0.0, 1.0);
  return texture2D(mask, uv).g * inside.x * inside.y;
}

void main() {
#ifdef UNTINTED
  vec4 color = texture2D(u_texture, UV);
#else
  vec4 color = v_color;
#endif
#if defined(PICTURE) || defined(HUE) || defined(LIT_PICTURE)
  color *= texture2D(u_texture, UV);
#endif
#ifdef HUE
  color.rgb = clamp(color.rgb * v_hue.x + color.gbr * v_hue.y + color.brg * v_hue.z, 0.0, color.a);
#endif
#if defined(LIT) || defined(LIT_PICTURE)
  // u_first is the light's direction; u_second its colour and the ambient light. Only slopes
  // change the brightness, so a flat surface keeps its colour.
  vec3 normal = texture2D(u_normals, v_uv).xyz * 2.0 - 1.0;
  float slope = max(dot(normal, u_first.xyz), 0.0) - max(u_first.z, 0.0);
  color.rgb = clamp(color.rgb * (u_second.a + u_second.rgb * slope), 0.0, color.a);
#endif
#ifdef PIXELATE
  // u_first is the size of a block.
  color *= texture2D(u_texture, (floor(v_uv / u_first.xy) + 0.5) * u_first.xy);
#endif
#ifdef BLUR
  // u_first is the step between samples, and how fast their weight falls.
  vec4 sum = vec4(0.0);
  float weights = 0.0;
  for (int tap = -6; tap <= 6; ++tap) {
    float weight = exp(float(tap * tap) * u_first.z);
    sum += texture2D(u_texture, v_uv + float(tap) * u_first.xy) * weight;
    weights += weight;
  }
  color *= sum / weights;
#endif
#ifdef CUSTOM
  color *= effect(v_uv);
#endif
#if MASKS > 0
  color *= maskAt(u_mask0, v_masks.xy, u_maskSize[0]);
#endif
#if MASKS > 1
  color *= maskAt(u_mask1, v_masks.zw, u_maskSize[1]);
#endif
  gl_FragColor = color;
}
)";

// A failure is only logged, with at most 511 characters of the driver's message. The shader is
// returned all the same; linking with it fails, and that is what find() acts on.
GlShader compile(GLenum kind, const std::string& source, const Log& log) {
  GlShader shader(glCreateShader(kind));
  const char* text = source.c_str();
  glShaderSource(shader.name(), 1, &text, nullptr);
  glCompileShader(shader.name());
  GLint isCompiled = 0;
  glGetShaderiv(shader.name(), GL_COMPILE_STATUS, &isCompiled);
  if (!isCompiled) {
    std::array<char, 512> message{};
    glGetShaderInfoLog(shader.name(), message.size(), nullptr, message.data());
    log.write(fmt::format("A shader does not compile: {}", message.data()));
  }
  return shader;
}

Shader describe(GlProgram program) {
  // Read before the program is moved into the Shader below, as the lookups still need it.
  const GLuint name = program.name();
  const auto find = [name](const std::string& uniform) {
    return glGetUniformLocation(name, uniform.c_str());
  };
  Shader shader{std::move(program), find("u_view"),         find("u_first"),    find("u_second"),
                find("u_time"),     find("u_contentScale"), find("u_parameter")};
  // glUniform1i() acts on the program in use. Samplers keep their units for as long as the program
  // is not linked again, so once is enough. This changes the program in use, so callers must call
  // glUseProgram() after find(), as drawPass() does.
  glUseProgram(name);
  glUniform1i(find("u_texture"), Shader::pictureUnit);
  glUniform1i(find("u_normals"), Shader::normalsUnit);
  for (int mask = 0; mask < std::ssize(shader.masks); ++mask) {
    glUniform1i(find(fmt::format("u_mask{}", mask)), Shader::firstMaskUnit + mask);
    shader.masks[mask] = {find(fmt::format("u_maskAcross[{}]", mask)),
                          find(fmt::format("u_maskDown[{}]", mask)),
                          find(fmt::format("u_maskSize[{}]", mask))};
  }
  return shader;
}

}  // namespace

const Shader& Shaders::find(Shading shading, std::size_t maskCount, const std::string* effect) {
  // The key holds the effect's address, not its text: two strings with the same text get a program
  // each.
  const std::tuple key(shading, maskCount, effect);
  if (const auto known = shaders_.find(key); known != shaders_.end()) return known->second;
  GlProgram program = link(shading, maskCount, effect);
  // The substitute is stored under the key that failed, so a broken effect is compiled and logged
  // once, not in every frame.
  if (program.name() == 0) program = link(Shading::picture, maskCount, nullptr);
  // A map's entries stay where they are when others are added, so the reference remains good
  // across later calls.
  return shaders_.emplace(key, describe(std::move(program))).first->second;
}

GlProgram Shaders::link(Shading shading, std::size_t maskCount, const std::string* effect) const {
  // The version has to come first in a shader. A picture within one mask goes on with PICTURE
  // defined and MASKS as 1.
  const std::string head =
      fmt::format("#version 100\n#define {}\n#define MASKS {}\n{}",
                  shadingNames.at(static_cast<int>(shading)), maskCount, varyings);
  const GlShader vertex = compile(GL_VERTEX_SHADER, head + std::string(vertexSource), log_);
  // The GLSL goes in as arguments, because its braces would be taken for fields in the format
  // string itself.
  const GlShader fragment = compile(
      GL_FRAGMENT_SHADER,
      fmt::format("{}{}{}{}", head, fragmentUniforms, effect ? *effect : "", fragmentSource), log_);

  GlProgram program(glCreateProgram());
  glAttachShader(program.name(), vertex.name());
  glAttachShader(program.name(), fragment.name());
  // Locations take effect only at linking, so they are bound before it. Being the same in every
  // program, they let drawTriangles() feed vertices without asking which one is in use.
  glBindAttribLocation(program.name(), Shader::position, "a_position");
  glBindAttribLocation(program.name(), Shader::textureCoordinate, "a_uv");
  glBindAttribLocation(program.name(), Shader::color, "a_color");
  glBindAttribLocation(program.name(), Shader::hue, "a_hue");
  glLinkProgram(program.name());
  GLint isLinked = 0;
  glGetProgramiv(program.name(), GL_LINK_STATUS, &isLinked);
  // An empty program stands for failure; find() knows it by its name of 0.
  return isLinked ? std::move(program) : GlProgram();
}

}  // namespace vantoro
