#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text/font.hpp"

namespace vantoro {

class Files;
class Log;

/// The fonts, by the names in the resource "fonts.json". Each file is opened once, when first used.
class FontLibrary {
public:
  FontLibrary(Files& files, Log& log) : files_(files), log_(log) {}

  /// An empty name gives the default font. So does an unknown one, which is logged as missing
  /// content. Null only when there is no default font either.
  Font* find(std::string_view name);

private:
  Font* open(std::string_view name);

  Files& files_;
  Log& log_;
  std::map<std::string, Font*, std::less<>> byName_;
  std::map<std::string, std::unique_ptr<Font>> byFile_;
};

}  // namespace vantoro
