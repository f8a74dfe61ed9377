/*
 * Reads and writes the pipeline's JSON through nlohmann's library. Input goes through one parse
 * function, which turns the library's exceptions into ContentError, so that callers have a single
 * type to catch for malformed text.
 */
#include "pipeline/jsonFiles.hpp"

#include <nlohmann/json.hpp>

#include "pictures/atlas.hpp"
#include "support/contentError.hpp"

namespace vantoro::content {
namespace {

using Json = nlohmann::json;

Json parse(std::string_view text) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    const std::string message = error.what();
    // If the message had no space, npos + 1 would wrap to 0 and keep it whole.
    throw ContentError(message.substr(message.find(' ') + 1));  // Less the library's error code.
  }
}

}  // namespace

// The parsed value is dropped; what matters is whether parsing throws.
void checkJson(std::string_view text) {
  parse(text);
}

TextTable parseTextTable(std::string_view text) {
  const Json object = parse(text);
  if (!object.is_object()) throw ContentError("it must be an object");
  TextTable table;
  for (const auto& [key, value] : object.items()) {
    if (!value.is_string()) throw ContentError("the value of \"" + key + "\" must be a text");
    table[key] = value.get<std::string>();
  }
  return table;
}

// A std::map is sorted by key, so equal tables give identical text.
std::string formatTextTable(const TextTable& table) {
  return Json(table).dump(2) + "\n";
}

std::string formatFrameTable(const Atlas& atlas, double scale) {
  Json frames = Json::array();
  for (const auto& [name, packed, source] : atlas.frames) {
    // A list of pairs that each begin with a string becomes a JSON object, not an array. Frames
    // keep the order they have in the atlas.
    frames.push_back({{"name", name},
                      {"x", packed.x},
                      {"y", packed.y},
                      {"width", packed.width},
                      {"height", packed.height},
                      {"sourceX", source.x},
                      {"sourceY", source.y},
                      {"sourceWidth", source.width},
                      {"sourceHeight", source.height}});
  }
  // The width and height are those of this sheet in its own pixels; the scale is passed on as
  // given and changes no coordinate here.
  const Json table{{"width", atlas.sheet.width},
                   {"height", atlas.sheet.height},
                   {"scale", scale},
                   {"frames", frames}};
  return table.dump() + "\n";
}

}  // namespace vantoro::content
