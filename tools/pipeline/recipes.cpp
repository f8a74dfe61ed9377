/*
 * Decides, by the kind of a source, which files it yields and how. Each recipe is prepared in two
 * stages: inputs are read at once into the ingredients, and the costly work is put off in a
 * closure that holds copies of what it needs. That lets a caller compare ingredients and skip the
 * closure when nothing has changed. The closure returns its files in the order of the outputs, and
 * nothing but that order ties them together.
 */
#include "pipeline/recipes.hpp"

#include "pictures/atlas.hpp"
#include "pictures/normalMap.hpp"
#include "pictures/pictureFiles.hpp"
#include "pictures/svgLoader.hpp"
#include "pictures/svgRenderer.hpp"
#include "pipeline/jsonFiles.hpp"
#include "sounds/mastering.hpp"
#include "sounds/soundFiles.hpp"
#include "sounds/synthesiser.hpp"
#include "support/contentError.hpp"

namespace vantoro::content {
namespace {

using Files = std::vector<std::string>;

/// Despite its name, the suffix of the half-resolution set.
constexpr const char* halfSuffix = "@2x";
/// The venue asks for the small tile set by a path of its own.
constexpr const char* tileSet = "images/tiles";
constexpr const char* halfTileSetFile = "images/half/tiles.png";
/// How many pixels the white of a height map stands above its black.
constexpr float reliefDepth = 4;

Files bothSizes(const Source& source, const char* extension) {
  return {source.stem + extension, source.stem + halfSuffix + extension};
}

// The SVG text already contains whatever it borrows, so it serves as the ingredients too: a change
// in a borrowed file shows up in it.
Recipe pictureRecipe(const Source& source, const std::string& svg) {
  const bool isJpeg = source.kind == SourceKind::jpegPicture;
  Files outputs = bothSizes(source, isJpeg ? ".jpg" : ".png");
  if (source.stem == tileSet) outputs.emplace_back(halfTileSetFile);
  return {outputs, svg, [svg, encode = isJpeg ? encodeJpeg : encodePng, count = outputs.size()] {
            const Bitmap picture = renderSvg(svg);
            Files files{encode(picture)};
            // Fills every output after the first with the same half-size bytes: one more file as a
            // rule, two for the tile set with its extra path.
            files.resize(count, encode(halved(picture)));
            return files;
          }};
}

Recipe normalMapRecipe(const Source& source, const std::string& svg) {
  return {bothSizes(source, ".png"), svg, [svg] {
            const Bitmap heights = renderSvg(svg);
            // The heights are halved, not the finished normals, and the depth with them, which
            // preserves the slopes: a rise of 4 over 8 pixels becomes 2 over 4, still 0.5.
            return Files{encodePng(normalMap(heights, reliefDepth)),
                         encodePng(normalMap(halved(heights), reliefDepth / 2))};
          }};
}

/// Does something with one frame of an atlas, and names the frame if it fails.
auto withFrame(const Path& file, const auto& work) {
  try {
    return work();
  } catch (const ContentError& error) {
    throw ContentError(file.filename().string() + ": " + error.what());
  }
}

// Returns full sheet, half sheet, full table and half table, the order in which atlasRecipe lists
// its outputs.
Files makeAtlas(const std::vector<std::pair<Path, std::string>>& drawings) {
  std::vector<NamedBitmap> frames;
  frames.reserve(drawings.size());
  for (const auto& drawing : drawings) {
    frames.push_back({drawing.first.stem().string(),
                      withFrame(drawing.first, [&] { return renderSvg(drawing.second); })});
  }
  const Atlas full = packAtlas(frames);
  // Overwrites the full-size frames, so the full atlas has to be packed before this. The half
  // sheet is packed separately and therefore needs a table of its own.
  for (NamedBitmap& frame : frames) frame.picture = halved(frame.picture);
  const Atlas half = packAtlas(frames);
  return {encodePng(full.sheet), encodePng(half.sheet), formatFrameTable(full, 1),
          formatFrameTable(half, 0.5)};
}

Recipe atlasRecipe(const Source& source, const Path& contentFolder) {
  Recipe recipe{bothSizes(source, ".png")};
  for (const std::string& table : bothSizes(source, ".json")) recipe.outputs.push_back(table);
  std::vector<std::pair<Path, std::string>> drawings;
  for (const Path& file : frameFiles(source)) {
    drawings.emplace_back(file, withFrame(file, [&] { return loadSvg(file, contentFolder); }));
    // The file name counts as well as the drawing, because its stem becomes the frame's name in
    // the table: renaming a frame must change the ingredients.
    recipe.ingredients += file.filename().string() + drawings.back().second;
  }
  recipe.make = [drawings = std::move(drawings)] { return makeAtlas(drawings); };
  return recipe;
}

// Publishes the font table with its paths rewritten, together with the fonts it names.
// "../type/Sans.ttf" becomes "fonts/Sans.ttf" in the table, and the original path is kept for
// reading.
Recipe fontRecipe(const Source& source) {
  TextTable table = parseTextTable(readFile(source.path));
  if (!table.contains("default")) throw ContentError("it needs a \"default\" font");
  // Keyed by the published path, so a font used under two names is copied once.
  TextTable originals;
  for (auto& [name, file] : table) {
    const Path original = source.path.parent_path() / file;
    file = "fonts/" + original.filename().string();
    originals[file] = original.string();
  }
  // The table comes first, then the fonts in the order of the map; outputs and files grow in step
  // in the loop.
  Recipe recipe{{source.name}};
  Files files{formatTextTable(table)};
  for (const auto& [copy, original] : originals) {
    recipe.outputs.push_back(copy);
    files.push_back(readFile(original));
  }
  for (const std::string& bytes : files) recipe.ingredients += bytes;
  // Everything has been read by now, so making just hands the bytes over.
  recipe.make = [files = std::move(files)] { return files; };
  return recipe;
}

Recipe soundRecipe(const Source& source, const Path& soundFont) {
  const bool isMp3 = source.kind == SourceKind::mp3Sound;
  const std::string text = readFile(source.path);
  return {{source.stem + (isMp3 ? ".mp3" : ".ogg")},
          soundFont.string() + text,
          [text, soundFont, encode = isMp3 ? encodeMp3 : encodeOgg] {
            // Parsing waits until here too, so a mistake in the note list surfaces when the sound
            // is made, not when the recipe is.
            const NoteList notes = parseNoteList(text);
            return Files{encode(mastered(synthesise(notes, soundFont), notes.loudness))};
          }};
}

// Passes the text on byte for byte. JSON is checked for syntax when the recipe is made, but not
// reformatted.
Recipe copyRecipe(const Source& source) {
  const std::string text = readFile(source.path);
  return {{source.name}, text, [text, isJson = source.kind == SourceKind::json] {
            if (isJson) checkJson(text);
            return Files{text};
          }};
}

}  // namespace

// Without a default label, compilers that warn about unhandled enumerators can point out a new
// kind. Until it is handled, it would be copied as it stands.
Recipe recipeFor(const Source& source, const Path& contentFolder, const Path& soundFont) {
  switch (source.kind) {
    case SourceKind::picture:
    case SourceKind::jpegPicture: return pictureRecipe(source, loadSvg(source.path, contentFolder));
    case SourceKind::heightMap: return normalMapRecipe(source, loadSvg(source.path, contentFolder));
    case SourceKind::atlas: return atlasRecipe(source, contentFolder);
    case SourceKind::fontTable: return fontRecipe(source);
    case SourceKind::oggSound:
    case SourceKind::mp3Sound: return soundRecipe(source, soundFont);
    case SourceKind::json:
    case SourceKind::shader:
    case SourceKind::page: break;
  }
  return copyRecipe(source);
}

}  // namespace vantoro::content
