#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/scope.hpp"
#include "platform/json/json.hpp"
#include "server/client/serverMethod.hpp"
#include "server/client/serverSettings.hpp"

namespace vantoro {

struct Context;
struct InstallRecord;
struct HttpResponse;

/// The requests that may be in flight only one at a time, each under its own flag.
struct ServerBusy {
  bool isGettingScores = false;
  bool isGettingHistory = false;
  bool isCheckingPicsTokens = false;
};

/// How a request ended.
struct ServerOutcome {
  enum class Ending {
    timedOut,      ///< Its own timer ran out first.
    networkError,  ///< No answer after the resends, an HTTP error, or "Unknown Device".
    badData,       ///< The answer was no record under the request's key.
    refused,       ///< The record has `error`.
    answered,
  };

  Ending ending = Ending::networkError;
  Json reply;           ///< The record, when answered or refused.
  std::string message;  ///< Of a failure: the client's own text, or the server's `error`.

  /// For a report to the server of an answer that made no sense: the form as sent (the social
  /// token and the keys are for the report to take out), each send's time-out, and, of bad data,
  /// the answer as it deciphered.
  std::string sentBody;
  Milliseconds networkTimeout{};
  std::string receivedText;

  bool isAnswered() const { return ending == Ending::answered; }
};

/// What a method sends.
struct ServerCall {
  ServerMethod method;
  /// A record; the client adds the edition, the platform, the device count, the method's name and
  /// the reply's form.
  Json fields = Json::object();
  /// A beacon's own address.
  std::string url;
  /// Set while the request is in flight, and cleared at each of its endings.
  bool ServerBusy::*busy = nullptr;
};

/// Carries each request to its one ending. A request is sent again, up to three times, only when
/// no HTTP answer came at all; its own timer runs in game time from the first send, and when it
/// runs out the connection is dropped, so a late answer has no effect. The reply is deciphered
/// under the key that enciphered its request, whatever has been sent since.
///
/// Every failure marks the game offline. What is logged of a request never holds the social token,
/// the salt or a message key.
class ServerRequests {
public:
  using Ended = std::function<void(const ServerOutcome&)>;

  /// The account key is made from `install`'s device id and the log-in state.
  ServerRequests(Context& context, const InstallRecord& install, ServerSettings settings);
  ~ServerRequests();

  const ServerSettings& settings() const { return settings_; }
  /// Without a server nothing is ever sent.
  bool hasServer() const { return settings_.hasServer(); }
  const ServerBusy& busy() const { return busy_; }
  int inFlight() const { return static_cast<int>(flights_.size()); }

  /// Sends, and calls `onEnded` once, in a later frame. Without `onEnded` the answer is not read.
  /// Returns false, having sent nothing and calling nothing, when there is no server to send to.
  bool send(ServerCall call, Ended onEnded);

  /// Knocks at the server's door: a POST of nothing, whose answer nobody reads. Without a server
  /// nothing is sent.
  void ping();

  /// The key that enciphers the next request: the player's own once the server has checked them in.
  std::string messageKey() const;

private:
  struct Flight;

  Json completeFields(const ServerCall& call) const;
  std::string addressOf(const ServerCall& call, const std::string& form) const;
  void transmit(const std::shared_ptr<Flight>& flight);
  void onResponse(const std::shared_ptr<Flight>& flight, const HttpResponse& response);
  void finish(const std::shared_ptr<Flight>& flight, ServerOutcome outcome);
  void logFailure(const Flight& flight, const ServerOutcome& outcome) const;

  Context& context_;
  const InstallRecord& install_;
  ServerSettings settings_;
  ServerBusy busy_;
  std::vector<std::shared_ptr<Flight>> flights_;
  Scope scope_;
};

/// The text with each secret, plain or escaped, put out of sight.
std::string redact(std::string text, const std::vector<std::string>& secrets);

/// Whether a field of that name holds a secret: a salt, a token, a key, a secret, a password or a
/// pass phrase, however the name is cased or joined. A count of tokens is none.
bool isSecretField(std::string_view name);

/// Every value of a secret field of the reply, at any depth, as text; a list or record as each of
/// the values in it.
std::vector<std::string> secretsOf(const Json& reply);

/// A reply's text as it may be logged or reported: every secret field at any depth, whatever its
/// value, shows "[hidden]", and its values and `alsoHidden` are put out of sight wherever else they
/// stand. Text that does not read as JSON loses the values of the fields that it names as secret.
std::string withoutSecrets(std::string_view replyText, std::vector<std::string> alsoHidden = {});

}  // namespace vantoro
