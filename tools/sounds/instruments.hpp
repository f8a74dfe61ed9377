#pragma once

#include <optional>
#include <string_view>

namespace vantoro::content {

/// A preset of a General MIDI sound font.
struct Instrument {
  int program = 0;  ///< From 0.
  int bank = 0;
};

/// The instrument that note lists know by this name.
std::optional<Instrument> findInstrument(std::string_view name);

/// The key that strikes this piece of the drum kit.
std::optional<int> findDrum(std::string_view name);

}  // namespace vantoro::content
