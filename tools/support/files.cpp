/*
 * Reads, writes and lists files for the rest of the tools. Reading and writing report failure as
 * ContentError, while listFolder lets the file system library's own exceptions through. Listings
 * come in an order that does not depend on the disk.
 */
#include "support/files.hpp"

#include <algorithm>
#include <fstream>

#include "support/contentError.hpp"

namespace vantoro::content {
namespace {

constexpr std::string_view digits = "0123456789";

/// The name with each of its numbers padded to one length, which then sorts as plain text.
std::string sortKey(std::string_view name) {
  constexpr size_t paddedLength = 20;
  std::string key;
  while (!name.empty()) {
    const size_t length = std::min(name.find_first_not_of(digits), name.size());
    // "seat2" becomes "seat", 19 zeros and "2". Numbers of 20 digits or more get no zeros.
    if (length > 0) key.append(paddedLength - std::min(length, paddedLength), '0');
    const size_t taken = std::max<size_t>(length, 1);
    key += name.substr(0, taken);
    name.remove_prefix(taken);
  }
  return key;
}

}  // namespace

std::string readFile(const Path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) throw ContentError("cannot read " + file.string() + ": " + error.message());
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw ContentError("cannot read " + file.string());
  }
  return bytes;
}

void writeFile(const Path& file, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // Lies in the same folder as the target, so the rename stays within one file system. If anything
  // fails before it, the old file is untouched.
  const Path unfinished = file.string() + ".unfinished";
  std::ofstream stream(unfinished, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing flushes, so a full disk shows in the stream's state before the rename.
  stream.close();
  if (stream) std::filesystem::rename(unfinished, file, error);
  if (!stream || error) throw ContentError("cannot write " + file.string());
}

std::vector<Path> listFolder(const Path& folder) {
  std::vector<Path> entries;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.path().filename().string().starts_with('.')) entries.push_back(entry.path());
  }
  // Settles ties for the stable sort below, as the iterator gives no fixed order: "bell.json" and
  // "bell.svg" have equal stems.
  std::ranges::sort(entries);
  // Compares stems, so "walk.svg" comes before "walk-2.svg"; with the ending included, the hyphen
  // would sort ahead of the dot.
  std::ranges::stable_sort(entries, naturalLess, [](const Path& p) { return p.stem().string(); });
  return entries;
}

bool naturalLess(std::string_view a, std::string_view b) {
  return sortKey(a) < sortKey(b);
}

}  // namespace vantoro::content
