#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/files/directory.hpp"

namespace vantoro {

struct FileRef {
  std::string name;
  Directory directory = Directory::documents;
};

struct ShareItems {
  std::optional<FileRef> picture;
  std::string text;
  std::string link;
  std::optional<Bounds> origin;  ///< The button that a tablet's sheet grows out of.
};

enum class ShareResult { sent, cancelled, failed };

class ShareSheet {
public:
  virtual ~ShareSheet() = default;

  virtual bool isAvailable() const { return false; }
  /// A phone's sheet hands the items to apps that send them on; one that only keeps them on the
  /// machine works without a connection.
  virtual bool needsNetwork() const { return true; }
  virtual void share(const ShareItems& /*items*/, std::function<void(ShareResult)> onResult) {
    if (onResult) onResult(ShareResult::failed);
  }
};

class PhotoLibrary {
public:
  enum class Permission { notNeeded, notGranted, granted };

  virtual ~PhotoLibrary() = default;

  virtual bool isAvailable() const { return false; }
  /// The storage permission, on systems that ask for it at run time.
  virtual Permission permission() const { return Permission::notNeeded; }
  virtual void requestPermission(std::function<void(bool isGranted)> onResult) {
    onResult(permission() != Permission::notGranted);
  }

  [[nodiscard]] virtual bool save(const FileRef& /*picture*/) { return false; }
  /// Lets the player pick a picture, which is copied to `destination`.
  virtual void choose(const FileRef& /*destination*/, std::function<void(bool isChosen)> onResult) {
    onResult(false);
  }
};

struct Mail {
  std::vector<std::string> to;
  std::string subject;
  std::string body;
  bool isBodyHtml = false;
  std::vector<FileRef> attachments;
};

class MailComposer {
public:
  virtual ~MailComposer() = default;

  virtual bool isAvailable() const { return false; }
  /// False when no composer opened.
  virtual bool compose(const Mail& /*mail*/) { return false; }
};

}  // namespace vantoro
