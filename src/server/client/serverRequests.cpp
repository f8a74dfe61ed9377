/*
 * Sends the game server's methods and brings each one to a single end. A call gets its common
 * fields, is sealed under the key of the moment and becomes a flight, which stays listed while it
 * is sent, perhaps resent, and timed. Reply, network failure and time-out all lead to the same
 * closing step, which takes the flight off the list, settles the busy flag and the indicator, logs
 * a failure and calls back. The rest of the code keeps tokens, keys and the like out of that log,
 * first by the names of fields and then by their values.
 */
#include "server/client/serverRequests.hpp"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "platform/alerts/activityIndicator.hpp"
#include "platform/device/device.hpp"
#include "platform/net/http.hpp"
#include "platform/net/url.hpp"
#include "platform/platform.hpp"
#include "player/progress.hpp"
#include "server/client/envelope.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/context.hpp"
#include "shared/state/loginState.hpp"
#include "shared/util/debugLog.hpp"

namespace vantoro {
namespace {

using Ending = ServerOutcome::Ending;

// Resends come on top of the first send, so a request goes out four times at most.
constexpr int mostResends = 3;
constexpr std::string_view timedOutMessage = "[RC] Connection Timed Out";
constexpr std::string_view networkErrorMessage = "[RC] Network error!";
/// What the server answers, whatever the status, to a device that it does not know.
constexpr std::string_view unknownDevice = "Unknown Device";
constexpr std::string_view hidden = "[hidden]";
/// Shorter texts are no secret worth hiding, and hiding them would blot out common words.
constexpr std::size_t shortestSecret = 4;

std::string_view nameOf(Ending ending) {
  switch (ending) {
    case Ending::timedOut: return "timed out";
    case Ending::networkError: return "network error";
    case Ending::badData: return "bad data";
    case Ending::refused: return "refused";
    case Ending::answered: return "answered";
  }
  return {};
}

/// The words of a field's name, in lower case: "access_token", "accessToken" and "Access-Token"
/// are all "access" and "token".
std::vector<std::string> wordsOf(std::string_view name) {
  // Starts with one empty word so that there is always a last word to add to; a separator opens
  // another only when that one has letters.
  std::vector<std::string> words(1);
  bool followsLower = false;
  for (const char c : name) {
    const auto letter = static_cast<unsigned char>(c);
    const bool isUpper = std::isupper(letter) != 0;
    // A capital starts a word only after a lower-case letter or a digit. "userID" gives "user" and
    // "id", while "APIKey" stays whole as "apikey", which is why the list of secret words has such
    // joined forms.
    if (std::isalnum(letter) == 0 || (isUpper && followsLower)) {
      if (!words.back().empty()) words.emplace_back();
    }
    if (std::isalnum(letter) != 0) words.back() += static_cast<char>(std::tolower(letter));
    followsLower = std::isalnum(letter) != 0 && !isUpper;
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

bool isSecretWord(std::string_view word) {
  // A word that ends in one of these is a secret also when the name runs its words together.
  for (const std::string_view ending :
       {"token", "salt", "secret", "password", "passwd", "passphrase"}) {
    if (word.ends_with(ending)) return true;
  }
  // These must match the whole word, since as endings they would also catch words such as
  // "monkey".
  for (const std::string_view whole :
       {"key", "keys", "apikey", "accesskey", "secretkey", "secrets", "signature"}) {
    if (word == whole) return true;
  }
  return false;
}

// Takes every value below a secret name, whatever the inner names are. Numbers and booleans are
// kept as their JSON text, the way they would stand in a log.
void collectSecrets(const Json& value, std::vector<std::string>& found) {
  if (value.isContainer()) {
    for (const Json& inner : value.values()) collectSecrets(inner, found);
  } else if (value.isString()) {
    found.push_back(value.stringOr());
  } else if (!value.isNull()) {
    found.push_back(value.dump());
  }
}

Json scrubbed(Json value) {
  if (value.isArray()) return Json::arrayOf(value.items(), scrubbed);
  if (!value.isObject()) return value;
  std::vector<std::string> keys;
  // The keys are copied first, so that the loop below does not walk the members while it edits
  // them.
  for (const Json::Member& member : value.members()) keys.push_back(member.key);
  for (const std::string& key : keys) {
    Json& member = value.edit(key);
    // A secret member is replaced whole, even when it is a list or a record; any other is searched
    // further down.
    member = isSecretField(key) ? Json(hidden) : scrubbed(std::move(member));
  }
  return value;
}

/// Where the JSON value that starts at `at` ends, as far as the text goes: a text at its closing
/// quote, a list or record at its closing bracket, anything else before the next comma or bracket.
std::size_t valueEnd(std::string_view text, std::size_t at) {
  // Brackets inside a text do not count. In `[1,"]"],2` the bracket between the quotes is passed
  // over and the value ends after the second one, at 7.
  int depth = 0;
  bool inText = false;
  for (std::size_t i = at; i < text.size(); ++i) {
    const char c = text[i];
    if (inText) {
      if (c == '\\') {
        // Steps over the escaped character, so that `\"` does not end the text.
        ++i;
      } else if (c == '"') {
        inText = false;
        if (depth == 0) return i + 1;
      }
    } else if (c == '"') {
      inText = true;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      // A closing bracket at depth zero belongs to the record around the value and is left out:
      // `5}` ends at 1.
      if (depth == 0) return i;
      if (--depth == 0) return i + 1;
    } else if (c == ',' && depth == 0) {
      return i;
    }
  }
  return text.size();
}

/// Text that does not read as JSON, cut off or garbled, read as far as it goes: the value after
/// every quoted secret name and its colon is hidden, and kept in `found`.
std::string scrubbedText(std::string_view text, std::vector<std::string>& found) {
  // Copies the text piece by piece and swaps only the values of secret names.
  // `{"token":"abcd","n":1`, which lacks its closing bracket, becomes `{"token":"[hidden]","n":1`,
  // and "abcd" goes into `found`.
  const auto skipBlanks = [&](std::size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) ++at;
    return at;
  };
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] != '"') {
      shown += text[at++];
      continue;
    }
    std::size_t end = at + 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    // An open quote or a backslash at the very end can carry `end` past the text, so it is brought
    // back to the text's size.
    end = std::min(end + 1, text.size());
    const std::string_view quoted = text.substr(at, end - at);
    shown += quoted;
    at = end;
    const std::size_t colon = skipBlanks(at);
    // A quoted text with no colon after it is a value or a list item, and has already been copied.
    if (colon >= text.size() || text[colon] != ':') continue;
    // Parsing resolves escapes in the name, so a name spelt with them is still recognised. One
    // that does not parse is judged as it stands, its quotes counting as separators.
    const auto name = Json::parse(quoted);
    if (!isSecretField(name && name->isString() ? name->stringOr() : std::string(quoted))) continue;
    const std::size_t start = skipBlanks(colon + 1);
    const std::size_t stop = valueEnd(text, start);
    std::string_view value = text.substr(start, stop - start);
    // The quotes go, so that the bare value can be found again elsewhere in the text.
    if (value.starts_with('"')) value.remove_prefix(1);
    if (value.ends_with('"')) value.remove_suffix(1);
    found.emplace_back(value);
    shown += text.substr(at, colon + 1 - at);
    shown += Json(hidden).dump();
    at = stop;
  }
  return shown;
}

bool isAllowedBeacon(std::string_view url) {
  const auto parts = Url::parse(url);
  return parts && isSecureOrLoopback(*parts);
}

}  // namespace

// One request from its first send to its end, resends included. The list of flights and the
// timer's callback share it.
struct ServerRequests::Flight {
  ServerCall call;
  HttpRequest request;
  // Kept from the sealing, because messageKey() may give another key by the time the reply comes,
  // for instance once the player is checked in.
  std::string key;
  Ended onEnded;
  int resends = 0;
  Task transfer;
  Task timer;
};

ServerRequests::ServerRequests(Context& context, const InstallRecord& install,
                               ServerSettings settings)
    : context_(context),
      install_(install),
      settings_(std::move(settings)),
      scope_(context.scheduler) {}

ServerRequests::~ServerRequests() = default;

// Before the check-in there is no account to derive a key from, so the default key serves. A
// missing salt counts as empty.
std::string ServerRequests::messageKey() const {
  const LoginState::Account& account = context_.login.account;
  if (!account.authenticated) return settings_.defaultMessageKey;
  return accountKey(install_.deviceid, account.userID, account.device_count,
                    account.salt.value_or(""));
}

// A caller's own `game` and `oshelper` stand, but `devicenumber`, `method` and `response` are
// overwritten. The advert partner's request gets none of the five.
Json ServerRequests::completeFields(const ServerCall& call) const {
  Json fields = call.fields.isObject() ? call.fields : Json::object();
  if (call.method != ServerMethod::getPubAdvert) {
    if (!fields.has("game")) fields.set("game", context_.unique.key());
    if (!fields.has("oshelper")) {
      fields.set("oshelper", std::string(context_.platform.device.platformName()));
    }
    fields.set("devicenumber", context_.login.account.device_count);
    fields.set("method", std::string(formOf(call.method).name));
    fields.set("response", "json");
  }
  // Comes last so that it replaces whatever the caller or the step above has set, for the
  // partner's request too.
  if (settings_.isTestMode) {
    fields.set("oshelper", "Android");
    fields.set("os", "Android");
  }
  return fields;
}

// An empty address means that the call cannot go out, and send() then returns false. Only the
// partner's address uses `form`, as its query.
std::string ServerRequests::addressOf(const ServerCall& call, const std::string& form) const {
  const MethodForm& method = formOf(call.method);
  switch (method.address) {
    case MethodForm::Address::api: return settings_.apiBase + std::string(method.name) + ".php";
    case MethodForm::Address::root: return settings_.serverRoot + std::string(method.name) + ".php";
    case MethodForm::Address::partner:
      return settings_.partnerBase.empty() ? "" : settings_.partnerBase + "native?" + form;
    case MethodForm::Address::beacon: return isAllowedBeacon(call.url) ? call.url : "";
  }
  return {};
}

// On false nothing has started: no busy flag is raised and `onEnded` is not called. On true the
// request is listed, and finish() calls `onEnded` at most once.
bool ServerRequests::send(ServerCall call, Ended onEnded) {
  if (!hasServer()) return false;
  const MethodForm& method = formOf(call.method);
  auto flight = std::make_shared<Flight>();
  flight->key = method.hasPackage ? messageKey() : "";
  const SealedRequest sealed =
      sealRequest(method, completeFields(call), flight->key, drawMessageIV(), settings_.hasCipher);
  flight->request.url = addressOf(call, sealed.body);
  if (flight->request.url.empty()) return false;
  const bool isGet = method.address == MethodForm::Address::partner ||
                     method.address == MethodForm::Address::beacon;
  // A GET leaves the body unset, which also makes the log show its address instead.
  if (!isGet) flight->request.body = sealed.body;
  flight->request.timeout = method.networkTimeout;
  // The call is moved only now, since its fields and address were needed above.
  flight->call = std::move(call);
  flight->onEnded = std::move(onEnded);
  if (flight->call.busy) busy_.*flight->call.busy = true;

  // Listed before it is sent, because finish() ignores a flight that is not in the list.
  flights_.push_back(flight);
  transmit(flight);
  // Runs from the first send and is not restarted by resends. With the default 7 s, a first send
  // that fails after 5 s leaves 2 s for all the others.
  flight->timer = scope_.after(method.timer, [this, flight] {
    finish(flight, {.ending = Ending::timedOut, .message = std::string(timedOutMessage)});
  });
  return true;
}

// Has no flight, so there is no resend, no timer of its own and no report of a failure.
void ServerRequests::ping() {
  if (!hasServer()) return;
  context_.platform.http.request(scope_, {.url = settings_.apiBase + "ping.php", .body = ""},
                                 [](const HttpResponse&) {});
}

void ServerRequests::transmit(const std::shared_ptr<Flight>& flight) {
  flight->transfer = context_.platform.http.request(
      scope_, flight->request, [this, weak = std::weak_ptr(flight)](const HttpResponse& response) {
        if (const auto flight = weak.lock()) onResponse(flight, response);
      });
}

void ServerRequests::onResponse(const std::shared_ptr<Flight>& flight,
                                const HttpResponse& response) {
  // Only a network error is sent again, with the same body and vector; an answer with a bad status
  // ends the request at once.
  if (response.isNetworkError() && flight->resends < mostResends) {
    ++flight->resends;
    transmit(flight);
    return;
  }
  const ServerOutcome networkError{.ending = Ending::networkError,
                                   .message = std::string(networkErrorMessage)};
  // Whole division leaves the class of the status: 204 gives 2 and passes, 304 gives 3 and fails.
  // An unknown device fails even with a good status.
  if (response.status / 100 != 2 || response.body == unknownDevice) {
    finish(flight, networkError);
    return;
  }
  // With no one to read the reply, it is not opened, so even a broken one counts as answered.
  if (!flight->onEnded) {
    finish(flight, {.ending = Ending::answered});
    return;
  }
  const auto text =
      openReplyText(formOf(flight->call.method), response.body, flight->key, settings_.hasCipher);
  auto reply = text ? readReplyRecord(*text) : std::nullopt;
  if (!reply) {
    // Keeps the opened text for the caller when it is no record. It is empty when the reply did
    // not decipher or the method's reply is left as text.
    finish(flight, {.ending = Ending::badData, .receivedText = text.value_or("")});
    return;
  }
  const Json& error = (*reply)["error"];
  // Any value but null refuses, even false, whose message is then empty.
  if (!error.isNull()) {
    finish(flight, {.ending = Ending::refused,
                    .reply = *reply,
                    .message = error.isContainer() ? error.dump() : formText(error)});
    return;
  }
  finish(flight, {.ending = Ending::answered, .reply = std::move(*reply)});
}

// The one way out for every flight. The first ending takes it off the list, so a time-out and a
// reply that come close together cannot both reach the caller.
void ServerRequests::finish(const std::shared_ptr<Flight>& flight, ServerOutcome outcome) {
  const auto found = std::ranges::find(flights_, flight);
  if (found == flights_.end()) return;
  flights_.erase(found);
  flight->timer.cancel();
  // Stops a send that is still under way when the timer ends the request.
  flight->transfer.cancel();
  if (flight->call.busy) busy_.*flight->call.busy = false;
  // The server's answer, read or refused, and a network that failed end the system's busy wheel;
  // a time-out, an answer that made no sense and an answer that nobody reads leave it.
  const bool isRead = outcome.isAnswered() && flight->onEnded;
  if (isRead || outcome.ending == Ending::refused || outcome.ending == Ending::networkError) {
    context_.platform.activityIndicator.setShown(false);
  }
  if (!outcome.isAnswered()) {
    logFailure(*flight, outcome);
    context_.connectivity.reportOffline();
  }
  // Moved out only after the log has read the body; a GET reports an empty one.
  outcome.sentBody = std::move(flight->request.body).value_or("");
  outcome.networkTimeout = flight->request.timeout;
  // Comes last, with the flight off the list and its busy flag down, so that a callback may send
  // the next request at once.
  if (flight->onEnded) flight->onEnded(outcome);
}

void ServerRequests::logFailure(const Flight& flight, const ServerOutcome& outcome) const {
  const LoginState& login = context_.login;
  // Both keys are listed because the player's key may have changed since the sealing. Values that
  // are empty need no check here, as redact() skips short ones.
  std::vector<std::string> secrets{flight.key, messageKey(), login.social.facebookToken,
                                   login.account.salt.value_or(""), context_.unique.pubSecurity};
  // A refusal's message can repeat a value from elsewhere in the reply, so the reply's own secrets
  // are hidden in it too.
  std::ranges::move(secretsOf(outcome.reply), std::back_inserter(secrets));
  context_.dprnt("[RC] " + std::string(formOf(flight.call.method).name),
                 std::string(nameOf(outcome.ending)), withoutSecrets(outcome.message, secrets),
                 redact(flight.request.body.value_or(flight.request.url), secrets));
}

std::string redact(std::string text, const std::vector<std::string>& secrets) {
  for (const std::string& secret : secrets) {
    if (secret.size() < shortestSecret) continue;
    // A secret can stand in a body or an address in escaped form, so each spelling is searched
    // for.
    for (const std::string& form : {secret, formEscape(secret), urlEscape(secret)}) {
      for (std::size_t at = text.find(form); at != std::string::npos;
           at = text.find(form, at + hidden.size())) {
        text.replace(at, form.size(), hidden);
      }
    }
  }
  return text;
}

// One secret word anywhere in the name is enough, so "tokenCount" counts as well. "passPhrase"
// splits into two words and needs the check of the pair.
bool isSecretField(std::string_view name) {
  const std::vector<std::string> words = wordsOf(name);
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (isSecretWord(words[at])) return true;
    if (words[at] == "pass" && at + 1 < words.size() && words[at + 1] == "phrase") return true;
  }
  return false;
}

// Walks lists and records to any depth. Below a secret name every value is taken; a bare value at
// the top has no name and adds nothing.
std::vector<std::string> secretsOf(const Json& reply) {
  std::vector<std::string> found;
  if (reply.isArray()) {
    for (const Json& item : reply.items())
      std::ranges::move(secretsOf(item), std::back_inserter(found));
  } else if (reply.isObject()) {
    for (const Json::Member& member : reply.members()) {
      if (isSecretField(member.key)) {
        collectSecrets(member.value, found);
      } else {
        std::ranges::move(secretsOf(member.value), std::back_inserter(found));
      }
    }
  }
  return found;
}

// Hides by name first and then by value, since a secret may be repeated under a harmless name:
// `{"token":"abcd","note":"bad abcd"}` loses "abcd" in both places. Text that is no list or record
// goes through the looser scan instead.
std::string withoutSecrets(std::string_view replyText, std::vector<std::string> alsoHidden) {
  std::string shown;
  if (const auto reply = Json::parse(replyText); reply && reply->isContainer()) {
    std::ranges::move(secretsOf(*reply), std::back_inserter(alsoHidden));
    shown = scrubbed(*reply).dump();
  } else {
    shown = scrubbedText(replyText, alsoHidden);
  }
  return redact(std::move(shown), alsoHidden);
}

}  // namespace vantoro
