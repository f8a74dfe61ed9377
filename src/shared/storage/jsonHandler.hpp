#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/files/directory.hpp"
#include "platform/json/json.hpp"

namespace vantoro {

class Files;
class Log;
class Platform;

/// Reads and writes whole JSON documents. The progress files are stored enciphered, except on
/// Windows Phone.
///
/// The key comes from the setting `savePassPhrase` or, without one, from a random phrase kept in
/// `passPhraseFiles`. Whoever deletes those files must delete the saves with them.
class JsonHandler {
public:
  /// Whether an empty object or array is written, or leaves the file as it is.
  enum class IfEmpty { skip, write };

  explicit JsonHandler(Platform& platform);

  /// The document, or an empty array when there is none that can be read. A missing file is seeded
  /// from the resource of the same name, if there is one.
  Json loadFile(std::string_view file, Directory directory = Directory::documents);

  /// Replaces the file in the documents directory, unless it holds this text already. A document
  /// that is the same as the one last saved, while the file still holds what it was saved as, is
  /// not even written out again: a frame may save unchanged progress many times. A file that
  /// cannot be read as a document (deciphered, for a progress file), or could not be when it was
  /// loaded, is first set aside as "<file>.unreadable". False, with a line in the log and the old
  /// file kept, when the document should have been written and was not.
  bool saveData(const Json& document, std::string_view file, IfEmpty ifEmpty = IfEmpty::skip) {
    return save(document, file, ifEmpty, Writing::queued);
  }
  /// The same, but the file is written before it returns, so that false tells of any failure, for
  /// a caller who shows the outcome. A queued save that fails is told by Files::takeFailedWrites().
  bool saveDataNow(const Json& document, std::string_view file, IfEmpty ifEmpty = IfEmpty::skip) {
    return save(document, file, ifEmpty, Writing::awaited);
  }

  /// Whether the name is on the list of enciphered progress files.
  static bool isProgressFile(std::string_view file);

private:
  enum class Writing { queued, awaited };

  bool save(const Json& document, std::string_view file, IfEmpty ifEmpty, Writing writing);
  bool isEnciphered(std::string_view file) const { return hasCipher_ && isProgressFile(file); }
  /// Tried again before each save while the phrase could not be kept, as on a full disk.
  void findKey();
  /// The document that a file of the documents directory holds, or null.
  Json readStored(std::string_view file, std::string_view stored) const;
  Json decipher(std::string_view stored) const;
  bool setAsideIfUnreadable(std::string_view file);
  /// What was last saved as the file, while the file still holds exactly `stored`.
  const Json* savedAs(std::string_view file, std::string_view stored) const;

  /// A document and the text that it was saved as.
  struct Saved {
    Json document;
    std::string stored;
  };

  Files& files_;
  Log& log_;
  bool hasCipher_;
  std::string saveFileKey_;
  std::string legacySaveFileKey_;
  std::set<std::string, std::less<>> readable_;      ///< Files known to be safe to replace.
  std::set<std::string, std::less<>> unread_;        ///< Those that could not be read when loaded.
  std::map<std::string, Saved, std::less<>> saved_;  ///< In the documents directory.
};

}  // namespace vantoro
