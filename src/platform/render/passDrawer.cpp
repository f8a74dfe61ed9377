/*
 * Draws the batches of a pass with OpenGL. drawPass() turns to the pass's texture or the window,
 * clears it when the run starts at the first batch, and then for each batch picks a program, fills
 * its uniforms, binds its textures, sets blending and scissor, and feeds the vertices straight
 * from the batch. No record is kept of the GL state already set, so blending and scissor are set
 * anew for every batch drawn. Batches hold pixels counted from the top left; here only viewOf()
 * and setScissor() deal with the window being the other way up.
 */
#include "platform/render/passDrawer.hpp"

namespace vantoro {
namespace {

GLfloat single(double value) {
  return static_cast<GLfloat>(value);
}

void setUniform(GLint location, const std::array<double, 4>& values) {
  glUniform4f(location, single(values[0]), single(values[1]), single(values[2]), single(values[3]));
}

// Colours come premultiplied by their alpha, hence GL_ONE for the source in normal mode:
// half-transparent red (0.5, 0, 0, 0.5) over white gives (1, 0.5, 0.5, 1). A source of all zeros
// leaves what lies behind unchanged in multiply and screen too.
void setBlending(const Material& material) {
  if (material.isOpaque) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  switch (material.blendMode) {
    case BlendMode::normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::add: return glBlendFunc(GL_ONE, GL_ONE);
    case BlendMode::multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::screen: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    case BlendMode::exclusiveOr: return glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
}

// OpenGL counts the window's rows from the bottom. A canvas is drawn upside down, so that its first
// row is its top one, as in every other texture.

void setScissor(const Pass& pass, int clip) {
  if (clip == 0) return glDisable(GL_SCISSOR_TEST);
  const Bounds& box = pass.clip(clip).box;
  glEnable(GL_SCISSOR_TEST);
  // In a window 600 high, a box from row 100 to row 250 starts 600 - 250 = 350 rows from the
  // bottom; on a canvas it starts at 100.
  glScissor(static_cast<GLint>(box.xMin),
            static_cast<GLint>(pass.target() ? box.yMin : pass.pixelSize().y - box.yMax),
            static_cast<GLsizei>(box.width()), static_cast<GLsizei>(box.height()));
}

// Gives the scale, then the offset, from pixels to the range -1 to 1. A window of 800 by 600 gets
// {0.0025, -0.0033, -1, 1}, so row 0 lands on 1, the top. On a canvas row 0 lands on -1, the first
// row in memory.
std::array<double, 4> viewOf(const Pass& pass) {
  const double flip = pass.target() ? 1 : -1;
  return {2 / pass.pixelSize().x, flip * 2 / pass.pixelSize().y, -1, -flip};
}

void setMasks(const Shader& shader, const ClipRegion& clip, TextureStore& textures) {
  for (int index = 0; index < std::ssize(clip.masks); ++index) {
    const ClipRegion::Mask& mask = clip.masks[index];
    const auto& [across, down, origin] = mask.fromPixels;
    const Shader::MaskUniforms& uniforms = shader.masks.at(index);
    textures.bind(mask.picture, Shader::firstMaskUnit + index);
    // Each of these two uniforms is one row of the matrix, so that its dot product with (x, y, 1)
    // in the vertex shader gives one mask coordinate.
    glUniform3f(uniforms.across, single(across.x), single(down.x), single(origin.x));
    glUniform3f(uniforms.down, single(across.y), single(down.y), single(origin.y));
    glUniform2f(uniforms.pixelSize, single(mask.pixelSize.x), single(mask.pixelSize.y));
  }
}

void setUniforms(const Shader& shader, const Uniforms& uniforms, const EffectInputs& inputs,
                 TextureStore& textures) {
  setUniform(shader.first, uniforms.first);
  setUniform(shader.second, uniforms.second);
  if (uniforms.normals.texture) textures.bind(uniforms.normals, Shader::normalsUnit);
  if (!uniforms.effect) return;
  glUniform1f(shader.time, single(inputs.time / 1s));
  glUniform2f(shader.contentScale, single(inputs.contentScale), single(inputs.contentScale));
  glUniform1f(shader.parameter, single(uniforms.first[0]));
}

// Multiplying by opaque white changes nothing, so a batch of white vertices can do without the
// tint. A single tinted vertex keeps the whole batch on the tinted program.
Shading cheapestShading(const Batch& batch, const ClipRegion& clip) {
  const Shading shading = batch.material.shading;
  if ((shading != Shading::picture && shading != Shading::sprite) || !clip.masks.empty())
    return shading;
  const auto isWhite = [](const Vertex& vertex) { return vertex.color == opaqueWhite; };
  if (!std::ranges::all_of(batch.vertices, isWhite)) return shading;
  return shading == Shading::sprite ? Shading::untintedSprite : Shading::untinted;
}

void drawTriangles(const Batch& batch) {
  // The attribute pointers lead into the batch's own vertices, so the batch must not be empty, and
  // its vertices must stay in place until glDrawArrays() has read them.
  const Vertex& first = batch.vertices.front();
  const auto feed = [](Shader::Attribute attribute, GLint size, GLenum type, const void* data) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalized, so that a colour channel of 255 arrives as 1.0; floats pass as they
    // are.
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex), data);
  };
  feed(Shader::position, 2, GL_FLOAT, &first.x);
  feed(Shader::textureCoordinate, 2, GL_FLOAT, &first.u);
  feed(Shader::color, 4, GL_UNSIGNED_BYTE, &first.color);
  feed(Shader::hue, 1, GL_FLOAT, &first.hue);
  // cheapestShading() does not change the material, so an untinted sprite still reads as a sprite
  // here.
  const bool isSprite = batch.material.shading == Shading::sprite;
  glDrawArrays(isSprite ? GL_POINTS : GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
}

}  // namespace

void drawPass(const Pass& pass, const EffectInputs& inputs, Shaders& shaders,
              TextureStore& textures, std::size_t first, std::size_t end) {
  if (pass.target()) {
    textures.drawOn(*pass.target());
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  const Vec2 size = pass.pixelSize();
  glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
  glDisable(GL_DITHER);
  const auto& color = pass.background();
  if (color && first == 0) {
    // glClear() obeys the scissor test, which an earlier batch may have left on.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(single(color->r), single(color->g), single(color->b), single(color->a));
    glClear(GL_COLOR_BUFFER_BIT);
  }
  const std::span<const Batch> all = pass.batches();
  // Both ends are cut to the batches there are: with 10 batches, a run from 12 becomes 10 to 10
  // and draws nothing.
  const std::size_t to = std::min(end, all.size());
  const std::size_t from = std::min(first, to);
  for (const Batch& batch : all.subspan(from, to - from)) {
    const Material& material = batch.material;
    // A picture left for a later frame is not drawn at all: drawn as transparent without blending,
    // it would blot out what lies behind it.
    if (textures.isPutOff(material.picture)) continue;
    const ClipRegion& clip = pass.clip(material.clip);
    const Uniforms& uniforms = pass.uniforms(material.uniforms);
    const Shader& shader =
        shaders.find(cheapestShading(batch, clip), clip.masks.size(), uniforms.effect);
    glUseProgram(shader.program.name());
    setUniform(shader.view, viewOf(pass));
    if (material.uniforms != 0) setUniforms(shader, uniforms, inputs, textures);
    textures.bind(material.picture, Shader::pictureUnit);
    setMasks(shader, clip, textures);
    setBlending(material);
    setScissor(pass, material.clip);
    drawTriangles(batch);
  }
}

}  // namespace vantoro
