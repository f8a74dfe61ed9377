#pragma once

#include "platform/render/brush.hpp"

namespace vantoro {

class GlyphAtlas;
class Text;

/// A quad for each glyph, over one for each glyph's outline if the text has one.
void drawText(Pass& pass, GlyphAtlas& atlas, const Text& text, const Placement& placement);

}  // namespace vantoro
