/*
 * Loads and saves whole JSON documents, passing the progress files through the cipher with a key
 * that is sought at construction and, if still lacking, before a save. A load that fails is
 * remembered, and the next save of that file then renames the old one instead of replacing it.
 * Each saved document is also kept beside its exact stored text, so that loading and saving can
 * skip the parsing and the cipher while the file still holds that text.
 */
#include "shared/storage/jsonHandler.hpp"

#include <fmt/format.h>

#include "platform/core/log.hpp"
#include "platform/crypto/crypto.hpp"
#include "platform/device/device.hpp"
#include "platform/device/settings.hpp"
#include "platform/files/files.hpp"
#include "platform/json/json.hpp"
#include "platform/platform.hpp"
#include "shared/storage/cipher.hpp"
#include "shared/storage/passPhrase.hpp"

namespace vantoro {
namespace {

constexpr std::string_view progressFiles[] = {
    "creditData.json",   "userData.json",    "consumableData.json", "filledRows.json",
    "filledBlocks.json", "prevAnswers.json", "prevTimes.json",      "scores.json",
    "prevscores.json",   "vnTime.json",      "unlockData.json",     "savedChalData.json",
};

std::string keyFrom(const std::string& phrase, const std::string& salt = {}) {
  // Without a phrase the key stays empty, rather than being a hash of the salt alone, because
  // findKey() and the cipher take an empty key to mean that there is none.
  return phrase.empty() ? std::string() : crypto::md5Hex(phrase + salt);
}

Json decipherWith(const std::string& key, std::string_view stored) {
  return Json::parseOrNull(aesDecrypt(stored, key).value_or(""));
}

}  // namespace

JsonHandler::JsonHandler(Platform& platform)
    : files_(platform.files),
      log_(platform.log),
      hasCipher_(!platform.device.isWindowsPhone()),
      saveFileKey_(keyFrom(platform.settings.text("savePassPhrase"))),
      legacySaveFileKey_(
          keyFrom(platform.settings.text("legacySavePassPhrase"), platform.device.id)) {
  findKey();
}

bool JsonHandler::isProgressFile(std::string_view file) {
  return std::ranges::find(progressFiles, file) != std::end(progressFiles);
}

Json JsonHandler::loadFile(std::string_view file, Directory directory) {
  Json document;
  if (files_.exists(file, directory)) {
    const std::string stored = files_.read(file, directory).value_or("");
    const bool isSave = directory == Directory::documents;
    // The remembered document is used only if its text equals what was just read, so a file
    // changed by other means is read afresh.
    const Json* known = isSave ? savedAs(file, stored) : nullptr;
    document = known != nullptr ? *known
               : isSave         ? readStored(file, stored)
                                : Json::parseOrNull(stored);
    if (isSave && !document.isContainer()) {
      // Dropping the file from readable_ makes the next save examine it again; without this, a
      // file once found readable would be overwritten.
      readable_.erase(std::string(file));
      unread_.emplace(file);
      log_.write(fmt::format("The saved file {} cannot be read.", file));
    } else if (isSave) {
      unread_.erase(std::string(file));
    }
  } else if (const auto seed = files_.read(file, Directory::resources)) {
    document = Json::parseOrNull(*seed);
    // Saving the seed puts it into the documents directory, enciphered if it is a progress file. A
    // file that exists but cannot be read does not get here, so a seed never takes its place.
    if (document.isContainer()) saveData(document, file);
  }
  return document.isContainer() ? document : Json::array();
}

bool JsonHandler::save(const Json& document, std::string_view file, IfEmpty ifEmpty,
                       Writing writing) {
  if (!document.isContainer() || (document.empty() && ifEmpty == IfEmpty::skip)) return true;
  const auto known = saved_.find(file);
  // An equal document is not enough: if the file has been deleted or changed since, its text
  // differs and the document is written again.
  if (known != saved_.end() && known->second.document == document &&
      files_.read(file) == known->second.stored) {
    return true;
  }

  std::optional<std::string> text = document.dump();
  if (isEnciphered(file)) {
    findKey();
    // With no key this gives nothing, so the save fails instead of leaving a progress file in
    // plain text.
    text = aesEncrypt(*text, saveFileKey_);
  }
  // Comes after the cipher so that the old file is moved away only once there is text to put in
  // its place.
  if (text && !setAsideIfUnreadable(file)) text.reset();
  // The cipher gives the same text for the same document, so Files spots a save without a change.
  const auto write = [&] {
    return writing == Writing::awaited ? files_.writeNow(file, *text) : files_.write(file, *text);
  };
  if (text && write()) {
    saved_.insert_or_assign(std::string(file), Saved{document, std::move(*text)});
    return true;
  }
  log_.write(fmt::format("{} could not be saved.", file));
  return false;
}

const Json* JsonHandler::savedAs(std::string_view file, std::string_view stored) const {
  const auto known = saved_.find(file);
  return known != saved_.end() && known->second.stored == stored ? &known->second.document
                                                                 : nullptr;
}

void JsonHandler::findKey() {
  if (!hasCipher_ || !saveFileKey_.empty()) return;
  const auto opensSaves = [this](const std::string& phrase) {
    // One progress file that opens into an object or array is enough to prove a phrase.
    // keptPassPhrase() asks this only when its copies differ.
    return std::ranges::any_of(progressFiles, [&](std::string_view file) {
      return decipherWith(keyFrom(phrase), files_.read(file).value_or("")).isContainer();
    });
  };
  saveFileKey_ = keyFrom(keptPassPhrase(files_, opensSaves));
}

Json JsonHandler::readStored(std::string_view file, std::string_view stored) const {
  return isEnciphered(file) ? decipher(stored) : Json::parseOrNull(stored);
}

Json JsonHandler::decipher(std::string_view stored) const {
  // The legacy key is only ever used for reading; save() enciphers with saveFileKey_, so an old
  // file moves to the current key when it is next written. Testing for a container also turns away
  // rubbish from a wrong key.
  for (const std::string* key : {&saveFileKey_, &legacySaveFileKey_}) {
    Json document = decipherWith(*key, stored);
    if (document.isContainer()) return document;
  }
  return {};
}

bool JsonHandler::setAsideIfUnreadable(std::string_view file) {
  if (readable_.contains(file)) return true;
  // What was played in its place came from defaults, even if the file can be read by now.
  const bool wasUnread = unread_.contains(file);
  if (files_.exists(file) &&
      (wasUnread || !readStored(file, files_.read(file).value_or("")).isContainer())) {
    std::string aside = fmt::format("{}.unreadable", file);
    // Earlier copies are kept: scores.json goes to scores.json.unreadable, then to
    // scores.json.unreadable2, then to scores.json.unreadable3.
    for (int copy = 2; files_.exists(aside); ++copy) {
      aside = fmt::format("{}.unreadable{}", file, copy);
    }
    // If the rename fails, the save is given up and the file stays where it was.
    if (!files_.rename(file, aside)) return false;
    log_.write(fmt::format("{} has been set aside as {}.", file, aside));
  }
  unread_.erase(std::string(file));
  // A file that does not exist is marked as well, so later saves skip the reading and deciphering
  // above until a load fails.
  readable_.emplace(file);
  return true;
}

}  // namespace vantoro
