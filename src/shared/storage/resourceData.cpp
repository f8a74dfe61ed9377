/*
 * Turns the JSON of shipped data files into documents, numbered texts and colours, and puts null,
 * an empty text or a fallback where the data has nothing usable.
 */
#include "shared/storage/resourceData.hpp"

#include "platform/core/log.hpp"
#include "platform/files/files.hpp"
#include "platform/platform.hpp"

namespace vantoro {

Json readResource(const Platform& platform, std::string_view file) {
  Json document = Json::parseOrNull(platform.files.read(file, Directory::resources).value_or(""));
  if (document.isNull()) platform.log.missingContent("data", file);
  return document;
}

Numbered<std::string> readNumberedTexts(const Json& list) {
  constexpr int longestList = 1000;
  Numbered<std::string> texts;
  for (const auto& [number, text] : list.numberedItems(longestList)) {
    texts.padTo(number);
    if (texts.has(number)) texts[number] = text.stringOr();
  }
  return texts;
}

Color readColor(const Json& channels, double full, const Color& fallback) {
  // Fewer than three channels give the whole fallback, but a single channel that is no number only
  // counts as 0.
  if (channels.size() < 3) return fallback;
  const auto channel = [&](int number) {
    // With `full` at 255, a channel of 51 becomes 0.2 and one of 300 is cut to 1.
    return std::clamp(channels.item(number).numberOr(0) / full, 0.0, 1.0);
  };
  return {channel(1), channel(2), channel(3)};
}

}  // namespace vantoro
