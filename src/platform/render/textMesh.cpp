/*
 * Turns laid-out text into textured quads from the glyph atlas. drawText leaves early when there
 * is nothing to see, then runs drawGlyphs once for the outline, if there is one, and once for the
 * fill, so that the fill lies on top. Both runs share a material and an area, and differ in tint
 * and strike.
 */
#include "platform/render/textMesh.hpp"

#include "platform/display/text.hpp"
#include "platform/render/glyphAtlas.hpp"

namespace vantoro {
namespace {

constexpr double overhangEms = 0.1;  // How far ink may reach beyond the lines.
constexpr double minEmPixels = 1;

}  // namespace

void drawText(Pass& pass, GlyphAtlas& atlas, const Text& text, const Placement& placement) {
  const GlyphLayout& layout = text.layout();
  if (layout.glyphs.empty()) return;
  const double em = text.fontSize();
  const Affine& view = placement.view;
  const Bounds box = Bounds::around({}, layout.boxSize);
  const Vec2 corner(box.xMin, box.yMin);
  const Bounds lines{box.xMin, box.yMin, box.xMax, box.yMin + layout.textSize.y};
  // Ink can pass the line boxes, so they grow before the clip test: at a font size of 20 with an
  // outline of 3, by 0.1 * 20 + 3 = 5.
  const Bounds area = view(grown(lines, em * overhangEms + text.outlineWidth));
  if (!area.overlaps(pass.clip(placement.clip).box)) return;
  const double emPixels = em * view.scale();
  if (emPixels < minEmPixels) return;

  const Material material{.picture = {&atlas.texture()},
                          .shading = Shading::picture,
                          .blendMode = text.blendMode,
                          .clip = placement.clip};
  const auto drawGlyphs = [&](const Tint& tint, double outlineEms) {
    if (tint.isClear()) return;
    GlyphAtlas::Strike& strike = atlas.strike(*layout.font, emPixels, outlineEms);
    Batch& batch = pass.batchFor(material, area);
    for (const GlyphLayout::Glyph& glyph : layout.glyphs) {
      const auto& [ink, source] = atlas.glyph(strike, glyph.id);
      const Vec2 pen = corner + glyph.pen;
      const auto vertex = [&](double x, double y, double u, double v) {
        // Ink is in ems from the pen. The tint takes the point before the view does, so colours
        // that vary over the box turn and scale with the text.
        const Vec2 point(pen.x + x * em, pen.y + y * em);
        return Vertex(view(point), {u, v}, tint.at(point));
      };
      batch.addQuad({vertex(ink.xMin, ink.yMin, source.xMin, source.yMin),
                     vertex(ink.xMax, ink.yMin, source.xMax, source.yMin),
                     vertex(ink.xMax, ink.yMax, source.xMax, source.yMax),
                     vertex(ink.xMin, ink.yMax, source.xMin, source.yMax)});
    }
  };
  if (text.outlineWidth > 0) {
    drawGlyphs(Tint(text.outlineColor, placement.alpha), text.outlineWidth / em);
  }
  drawGlyphs(Tint(text, box, placement.alpha), 0);
}

}  // namespace vantoro
