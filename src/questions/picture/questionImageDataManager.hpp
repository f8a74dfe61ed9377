#pragma once

#include <map>
#include <string>

#include "platform/display/scope.hpp"

namespace vantoro {

class Files;
class Image;
class Platform;

/// The picture edition's pictures ship enciphered, in the resource folder "qData". This deciphers
/// one into the documents directory for just as long as it takes to load it.
///
/// The key comes from the setting `picturePassPhrase`; without one nothing deciphers. Only plain
/// picture names are written to, since a downloaded bank chooses them.
class QuestionImageDataManager {
public:
  static constexpr Milliseconds plainLifetime = 250ms;

  explicit QuestionImageDataManager(Platform& platform);
  /// Removes the plain files that still wait for it.
  ~QuestionImageDataManager();

  /// False, with nothing written, when "qData/<name>" cannot be read or deciphered.
  bool decrypt(const std::string& name, const std::string& outName);
  /// Removes a file that decrypt() wrote; any other is left alone.
  void deleteSoon(const std::string& name, Milliseconds delay = plainLifetime);
  /// Fills a picture again from its enciphered source.
  void refreshImage(Image& picture, const std::string& source);

  /// For authors: enciphers a resource into the documents directory, ready to go into "qData".
  bool convertJpgToTxt(const std::string& sourceName, const std::string& outName);

private:
  Files& files_;
  std::string key_;
  std::map<std::string, Task> plainFiles_;  ///< With the timer that removes each.
  Scope scope_;
};

}  // namespace vantoro
