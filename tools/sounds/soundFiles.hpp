#pragma once

#include <string>

#include "sounds/samples.hpp"

namespace vantoro::content {

/// The bytes of an Ogg Vorbis file, the same each time. Throws ContentError.
std::string encodeOgg(const Samples& samples);

/// The bytes of an MP3 file. Throws ContentError.
std::string encodeMp3(const Samples& samples);

}  // namespace vantoro::content
