/*
 * Breaks a text into lines and places its glyphs in a box. The text is cut at newlines, each
 * paragraph is shaped once as a whole, and its glyphs are then divided into lines by width. All
 * this happens in ems; layOutText() multiplies by the font size at the end.
 */
#include "platform/text/glyphLayout.hpp"

#include "platform/text/font.hpp"

namespace vantoro {
namespace {

/// Lets a text fit a box of exactly the width that it was measured at.
constexpr double fitTolerance = 1e-6;

/// Lengths are in ems.
struct TextLine {
  std::vector<GlyphLayout::Glyph> glyphs;
  double width = 0;
};

class Paragraph {
public:
  Paragraph(std::string_view text, Font& font) : text_(text), glyphs_(font.shape(text)) {}

  // The loop runs at least once, so an empty paragraph still yields an empty line. Without a
  // maximum width the paragraph stays whole and its trailing spaces count.
  void breakInto(std::vector<TextLine>& lines, double maxWidth) const {
    std::size_t start = 0;
    do {
      const std::size_t end = maxWidth > 0 ? endOfLine(start, maxWidth) : glyphs_.size();
      lines.push_back(line(start, end, /*countsTrailingSpaces=*/maxWidth <= 0));
      start = end;
    } while (start < glyphs_.size());
  }

private:
  char characterAt(std::size_t glyph) const { return text_[glyphs_[glyph].textIndex]; }
  bool isSpace(std::size_t glyph) const {
    return characterAt(glyph) == ' ' || characterAt(glyph) == '\t';
  }
  // Looks at the glyph before, so it must not be asked about glyph 0. A hyphen allows a break
  // after "well-" but not in " -5", where a space precedes it.
  bool mayBreakBefore(std::size_t glyph) const {
    const bool followsHyphen = glyph >= 2 && characterAt(glyph - 1) == '-' && !isSpace(glyph - 2);
    // French sets a space before these, and they must not begin a line.
    const bool clings = std::string_view("?!:;").find(characterAt(glyph)) != std::string_view::npos;
    return (isSpace(glyph - 1) || followsHyphen) && !clings;
  }

  // Returns the glyph that begins the next line. With advances of 0.5 and a maximum of 2, "ab cd"
  // reaches 2.5 at "d" and breaks before "c". A word too long for the line is cut where it
  // overflows. The first glyph is accepted whatever its width, so each line makes progress, and
  // spaces never cause a break by themselves.
  std::size_t endOfLine(std::size_t start, double maxWidth) const {
    std::size_t lastBreak = start;
    double width = 0;
    for (std::size_t index = start; index < glyphs_.size(); ++index) {
      width += glyphs_[index].advance;
      if (index == start || isSpace(index)) continue;
      if (mayBreakBefore(index)) lastBreak = index;
      if (width > maxWidth + fitTolerance) return lastBreak > start ? lastBreak : index;
    }
    return glyphs_.size();
  }

  TextLine line(std::size_t start, std::size_t end, bool countsTrailingSpaces) const {
    TextLine result;
    double pen = 0;
    for (std::size_t index = start; index < end; ++index) {
      const ShapedGlyph& glyph = glyphs_[index];
      const bool isInk = !isSpace(index);
      if (isInk) result.glyphs.push_back({glyph.id, glyph.offset + Vec2(pen, 0)});
      pen += glyph.advance;
      if (isInk || countsTrailingSpaces) result.width = pen;
    }
    return result;
  }

  std::string_view text_;
  std::vector<ShapedGlyph> glyphs_;
};

std::vector<TextLine> breakLines(std::string_view text, Font& font, double maxWidth) {
  std::vector<TextLine> lines;
  // The `<=` gives a text that ends in a newline, or an empty one, a last empty line.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view paragraph = text.substr(start, end - start);
    if (paragraph.ends_with('\r')) paragraph.remove_suffix(1);
    Paragraph(paragraph, font).breakInto(lines, maxWidth);
    start = end + 1;
  }
  return lines;
}

// The part of the free width that goes left of a line: 40 spare units put a centred line at 20.
double shareBefore(TextAlign align) {
  if (align == TextAlign::left) return 0;
  return align == TextAlign::center ? 0.5 : 1;
}

}  // namespace

GlyphLayout layOutText(std::string_view text, const TextStyle& style) {
  GlyphLayout layout{.font = style.font, .boxSize = {style.width, style.height}};
  const double em = style.fontSize;
  // Written this way round, the test also turns away a size that is not a number.
  if (!style.font || !(em > 0)) return layout;

  const std::vector<TextLine> lines = breakLines(text, *style.font, style.width / em);
  const double lineHeight = style.font->lineHeight() * em;
  layout.lineCount = static_cast<int>(lines.size());
  // Counts every line, including those that the box cuts off below.
  layout.textSize.y = layout.lineCount * lineHeight;
  for (const TextLine& line : lines) {
    layout.textSize.x = std::max(layout.textSize.x, line.width * em);
  }
  if (style.width <= 0) layout.boxSize.x = layout.textSize.x;
  if (style.height <= 0) layout.boxSize.y = layout.textSize.y;

  double baseline = style.font->ascent() * em;
  for (const TextLine& line : lines) {
    const Vec2 start((layout.boxSize.x - line.width * em) * shareBefore(style.align), baseline);
    for (const auto& glyph : line.glyphs)
      layout.glyphs.push_back({glyph.id, start + glyph.pen * em});
    baseline += lineHeight;
    // The first line is placed however low the box is; a later one needs its baseline inside. With
    // baselines at 16, 36 and 56, a height of 40 shows two lines.
    if (baseline > layout.boxSize.y) break;
  }
  return layout;
}

}  // namespace vantoro
