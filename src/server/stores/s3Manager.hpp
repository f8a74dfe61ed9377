#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/signal.hpp"
#include "platform/core/time.hpp"
#include "platform/display/scope.hpp"
#include "server/game/remoteConnect.hpp"

namespace vantoro {

struct Context;
struct DownloadEvent;
struct ImageAuthKeys;

/// The picture store's key pair, deciphered. It lives in memory only.
struct PictureStoreKeys {
  std::string keyID;
  std::string secret;
};

/// Fetches the full-size copy of a picture that the player owns from the picture store, and keeps
/// it in the photo library. The store's key pair comes from the game server for every download,
/// enciphered under the digests of the settings `picturePassPhrase` (the key id) and
/// `pictureSecretPassPhrase` (the secret); each request is signed with it. The progress shows in a
/// bubble, which the overlay draws from the signals below and which lets the player cancel; every
/// outcome ends in an alert, which offers to try again where that may help. Nothing here spends a
/// token, so a retry costs the player nothing.
///
/// Downloads of different pictures run side by side, each with its own request and time-out.
class S3Manager {
public:
  static constexpr Milliseconds startDelay = 1s;
  static constexpr Milliseconds timeout = 30s;
  /// From keeping the picture to the alert that says so.
  static constexpr Milliseconds successDelay = 250ms;

  /// Asks the client in `client` for each key pair, so that a fake put in its place is asked.
  S3Manager(Context& context, const ClientSlot& client);
  ~S3Manager();
  S3Manager(const S3Manager&) = delete;
  S3Manager& operator=(const S3Manager&) = delete;

  /// `pictureID` is the picture's name less its size and ending; `seat` goes with a retry only.
  /// `onBegin` and `onClose` are called when the transfer really starts, which is when a caller
  /// closes its pop-up; a retry calls `onBegin` alone.
  void getImage(const std::string& pictureID, int seat, std::function<void()> onBegin,
                std::function<void()> onClose);
  /// The pair deciphered last, which a later answer that lacks one of them leaves in use.
  const PictureStoreKeys& getKeys() const { return keys_; }

  /// A question's picture file less its size ("_2048") and its ending, which names the picture on
  /// the store; empty for a name that cannot name a file.
  static std::string downloadID(std::string_view image);
  /// The file that the store keeps the full-size picture in, and that it is saved as here.
  static std::string objectName(const std::string& pictureID);

  /// A download has begun: its bubble, and what cancels it.
  Signal<const std::string& /*object*/, std::function<void()> /*cancel*/> downloadBegan;
  /// The share that has come, "57%".
  Signal<const std::string& /*object*/, const std::string& /*text*/> downloadProgressed;
  Signal<const std::string& /*object*/> downloadRemoved;

private:
  struct Attempt {
    std::string pictureID;
    int seat = 0;
    std::function<void()> onBegin;
    std::function<void()> onClose;
  };
  struct Transfer {
    std::string object;
    Task request;
    Task timer;
  };

  void keysArrived(const Attempt& attempt, const std::optional<ImageAuthKeys>& reply);
  void askForStorage(const Attempt& attempt);
  void start(const Attempt& attempt);
  void send(const Attempt& attempt, int serial);
  void transferred(const Attempt& attempt, int serial, const DownloadEvent& event);
  void kept(const std::string& object);
  void end(int serial);
  /// Every transfer of the picture, as its bubble's cancel does, since a retry reuses the bubble.
  void cancel(const std::string& object);

  void showSuccess();
  void showFailure(const Attempt& attempt, const std::string& message);
  std::string libraryName() const;

  Context& context_;
  const ClientSlot& client_;
  std::string keyDigest_;
  std::string secretDigest_;
  PictureStoreKeys keys_;
  std::map<int, Transfer> transfers_;
  int lastSerial_ = 0;
  Scope scope_;
};

}  // namespace vantoro
