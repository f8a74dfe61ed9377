/*
 * Resolves font names through a JSON table and caches the outcome under the name asked for. Names
 * that share a file share one Font, which the library owns.
 */
#include "platform/text/fontLibrary.hpp"

#include "platform/core/log.hpp"
#include "platform/files/files.hpp"
#include "platform/json/json.hpp"

namespace vantoro {
namespace {

constexpr std::string_view tableFile = "fonts.json";
constexpr std::string_view defaultName = "default";

}  // namespace

Font* FontLibrary::find(std::string_view name) {
  if (name.empty()) name = defaultName;
  if (const auto known = byName_.find(name); known != byName_.end()) return known->second;
  Font* font = open(name);
  if (!font) {
    log_.missingContent("font", name);
    // The check on the name ends the recursion when the default itself is missing.
    if (name != defaultName) font = find(defaultName);
  }
  // Null is remembered too, so a missing name is logged once.
  byName_.emplace(name, font);
  return font;
}

Font* FontLibrary::open(std::string_view name) {
  const Json table = Json::parseOrNull(files_.read(tableFile, Directory::resources).value_or(""));
  const auto file = table[name].toString();
  if (!file) return nullptr;
  auto& font = byFile_[*file];
  if (!font) font = Font::open(files_.path(*file, Directory::resources));
  return font.get();
}

}  // namespace vantoro
