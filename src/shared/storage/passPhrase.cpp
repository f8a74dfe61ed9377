#include "shared/storage/passPhrase.hpp"

#include <algorithm>
#include <vector>

#include "platform/crypto/crypto.hpp"
#include "platform/files/files.hpp"

namespace vantoro {
namespace {

/// As Base64 these make a phrase of 60 characters.
constexpr std::size_t passPhraseBytes = 45;

std::string firstLine(const Files& files, std::string_view file) {
  const std::string stored = files.read(file).value_or("");
  return stored.substr(0, stored.find_first_of("\r\n"));
}

/// True when at least one of the files holds the phrase afterwards.
bool keep(Files& files, const std::string& phrase) {
  bool isKept = false;
  for (const std::string_view file : passPhraseFiles) {
    isKept |= firstLine(files, file) == phrase || files.write(file, phrase);
  }
  return isKept;
}

}  // namespace

std::string keptPassPhrase(Files& files,
                           const std::function<bool(const std::string&)>& opensSaves) {
  std::vector<std::string> copies;
  for (const std::string_view file : passPhraseFiles) {
    if (auto copy = firstLine(files, file); !copy.empty()) copies.push_back(std::move(copy));
  }

  std::string phrase;
  if (!copies.empty()) {
    const bool isFirstSound = copies.front() == copies.back() || opensSaves(copies.front());
    phrase = isFirstSound ? copies.front() : copies.back();
  } else {
    // A file that cannot be opened today may still hold the phrase.
    const auto isShut = [&](std::string_view file) {
      return files.exists(file) && !files.read(file);
    };
    if (std::ranges::any_of(passPhraseFiles, isShut)) return {};
    phrase = crypto::base64Encode(crypto::randomBytes(passPhraseBytes));
  }
  return keep(files, phrase) ? phrase : std::string();
}

}  // namespace vantoro
