/*
 * Turns base64 text of AES data into a picture file that exists only briefly. decrypt() writes the
 * file and enters it in `plainFiles_`, deleteSoon() sets the timer that removes it, and the
 * destructor removes what is still entered. refreshImage() runs the whole round for one picture.
 */
#include "questions/picture/questionImageDataManager.hpp"

#include "platform/crypto/crypto.hpp"
#include "platform/device/settings.hpp"
#include "platform/display/image.hpp"
#include "platform/files/fileNames.hpp"
#include "platform/files/files.hpp"
#include "platform/platform.hpp"

namespace vantoro {

QuestionImageDataManager::QuestionImageDataManager(Platform& platform)
    : files_(platform.files), scope_(platform.scheduler) {
  const std::string passPhrase = platform.settings.text("picturePassPhrase");
  // An empty `key_` is the sign that no pass phrase is set, and both directions then refuse to
  // work.
  if (!passPhrase.empty()) key_ = crypto::md5Hex(passPhrase);
}

QuestionImageDataManager::~QuestionImageDataManager() {
  for (const auto& [name, removal] : plainFiles_) files_.remove(name);
}

bool QuestionImageDataManager::decrypt(const std::string& name, const std::string& outName) {
  if (key_.empty() || !isPlainFileName(name) || !isPlainPictureName(outName)) return false;
  // Each step runs only if the one before gave something, so a missing file, bad base64 and a
  // failed decryption all end in the one check below.
  const auto text = files_.read("qData/" + name, Directory::resources);
  const auto cipher = text ? crypto::base64Decode(*text) : std::nullopt;
  const auto plain = cipher ? crypto::aesDecrypt(*cipher, key_) : std::nullopt;
  if (!plain || plain->empty() || !files_.write(outName, *plain)) return false;
  // This enters the file, and stops a removal still pending from an earlier call, which would
  // otherwise delete the newly written file. Until deleteSoon() is called, only the destructor
  // removes it.
  plainFiles_[outName].cancel();
  return true;
}

void QuestionImageDataManager::deleteSoon(const std::string& name, Milliseconds delay) {
  const auto file = plainFiles_.find(name);
  if (file == plainFiles_.end()) return;
  // A second call replaces the first timer, so the delay counts from the latest call.
  file->second.cancel();
  file->second = scope_.after(delay, [this, name] {
    files_.remove(name);
    plainFiles_.erase(name);
  });
}

void QuestionImageDataManager::refreshImage(Image& picture, const std::string& source) {
  const std::string file = source + ".jpg";
  // On failure the picture keeps what it had.
  if (!decrypt(source, file)) return;
  picture.setFile(file, Directory::documents);
  deleteSoon(file);
}

bool QuestionImageDataManager::convertJpgToTxt(const std::string& sourceName,
                                               const std::string& outName) {
  const auto plain = files_.read(sourceName, Directory::resources);
  // The reverse order of decrypt(): encipher first, then encode as text.
  return plain && !key_.empty() &&
         files_.write(outName, crypto::base64Encode(crypto::aesEncrypt(*plain, key_)));
}

}  // namespace vantoro
