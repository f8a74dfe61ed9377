/*
 * Encodes samples through libsndfile into a string instead of a file on disk. encode opens an
 * encoder that writes through MemoryFile's callbacks, hands it all samples in one call and closes
 * it. Ogg bytes then have their stream numbers cleared, while MP3 bytes are returned as they come.
 */
#include "sounds/soundFiles.hpp"

#include <ogg/ogg.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <numeric>

#include "support/contentError.hpp"
#include "support/handle.hpp"

namespace vantoro::content {
namespace {

/// A file in memory, for the encoder to write to.
struct MemoryFile {
  static MemoryFile& from(void* self) { return *static_cast<MemoryFile*>(self); }

  static sf_count_t length(void* self) { return std::ssize(from(self).bytes); }
  static sf_count_t tell(void* self) { return from(self).position; }
  // Reports the end of the file: the encoder is opened only to write.
  static sf_count_t read(void*, sf_count_t, void*) { return 0; }

  static sf_count_t seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t origin = whence == SEEK_SET   ? 0
                              : whence == SEEK_CUR ? tell(self)
                                                   : length(self);
    return from(self).position = origin + offset;
  }

  static sf_count_t write(const void* data, sf_count_t count, void* self) {
    auto& [bytes, position] = from(self);
    // The library may seek back and write over earlier bytes, so the size must not shrink: 4 bytes
    // written at position 0 of 100 leave it at 100.
    bytes.resize(std::max(length(self), position + count));
    std::copy_n(static_cast<const char*>(data), count, bytes.begin() + position);
    position += count;
    return count;
  }

  std::string bytes;
  sf_count_t position = 0;
};

// The encoder keeps a pointer to file, which must stay in place until the encoder is closed.
Handle<SNDFILE, sf_close> openEncoder(MemoryFile& file, int format) {
  // Opening goes through the library's shared error and random state.
  static std::mutex opening;
  const std::lock_guard lock(opening);
  SF_VIRTUAL_IO access{MemoryFile::length, MemoryFile::seek, MemoryFile::read, MemoryFile::write,
                       MemoryFile::tell};
  SF_INFO info{.samplerate = sampleRate, .channels = 1, .format = format};
  Handle<SNDFILE, sf_close> encoder(sf_open_virtual(&access, SFM_WRITE, &info, &file));
  // With no encoder to ask, the reason comes from the shared error state, so it is read while the
  // lock is held.
  if (!encoder) throw ContentError(std::string("cannot encode it: ") + sf_strerror(nullptr));
  return encoder;
}

std::string encode(const Samples& samples, int format) {
  MemoryFile file;
  auto encoder = openEncoder(file, format);
  if (sf_write_float(encoder.get(), samples.data(), std::ssize(samples)) != std::ssize(samples)) {
    throw ContentError(std::string("cannot encode it: ") + sf_strerror(encoder.get()));
  }
  encoder.reset();  // Closing writes the last of it.
  return file.bytes;
}

/// The encoder stamps every page with a random stream number.
void clearSerialNumbers(std::string& ogg) {
  constexpr int serialOffset = 14;
  constexpr int serialLength = 4;
  constexpr int fixedHeaderLength = 27;  // Its last byte counts the segment lengths that follow.
  auto* header = reinterpret_cast<unsigned char*>(ogg.data());
  for (const auto* end = header + ogg.size(); header + fixedHeaderLength <= end;) {
    // A page is 27 fixed bytes, a table of segment lengths, and a body whose size is their sum.
    // With 2 in the count byte and lengths 255 and 45, the body starts at byte 29 and has 300
    // bytes.
    unsigned char* body = header + fixedHeaderLength + header[fixedHeaderLength - 1];
    ogg_page page{header, body - header, body,
                  std::accumulate(header + fixedHeaderLength, body, 0L)};
    std::fill_n(header + serialOffset, serialLength, 0);
    // The checksum covers the serial number, so without this a decoder would reject the page.
    ogg_page_checksum_set(&page);
    header = body + page.body_len;
  }
}

}  // namespace

std::string encodeOgg(const Samples& samples) {
  std::string bytes = encode(samples, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
  clearSerialNumbers(bytes);
  return bytes;
}

std::string encodeMp3(const Samples& samples) {
  return encode(samples, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
}

}  // namespace vantoro::content
