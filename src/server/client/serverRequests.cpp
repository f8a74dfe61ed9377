#include "server/client/serverRequests.hpp"

#include <algorithm>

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

bool isAllowedBeacon(std::string_view url) {
  const auto parts = Url::parse(url);
  return parts && isSecureOrLoopback(*parts);
}

}  // namespace

struct ServerRequests::Flight {
  ServerCall call;
  HttpRequest request;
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

std::string ServerRequests::messageKey() const {
  const LoginState::Account& account = context_.login.account;
  if (!account.authenticated) return settings_.defaultMessageKey;
  return accountKey(install_.deviceid, account.userID, account.device_count,
                    account.salt.value_or(""));
}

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
  if (settings_.isTestMode) {
    fields.set("oshelper", "Android");
    fields.set("os", "Android");
  }
  return fields;
}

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
  if (!isGet) flight->request.body = sealed.body;
  flight->request.timeout = method.networkTimeout;
  flight->call = std::move(call);
  flight->onEnded = std::move(onEnded);
  if (flight->call.busy) busy_.*flight->call.busy = true;

  flights_.push_back(flight);
  transmit(flight);
  flight->timer = scope_.after(method.timer, [this, flight] {
    finish(flight, {.ending = Ending::timedOut, .message = std::string(timedOutMessage)});
  });
  return true;
}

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
  if (response.isNetworkError() && flight->resends < mostResends) {
    ++flight->resends;
    transmit(flight);
    return;
  }
  const ServerOutcome networkError{.ending = Ending::networkError,
                                   .message = std::string(networkErrorMessage)};
  if (response.status / 100 != 2 || response.body == unknownDevice) {
    finish(flight, networkError);
    return;
  }
  if (!flight->onEnded) {
    finish(flight, {.ending = Ending::answered});
    return;
  }
  const auto text =
      openReplyText(formOf(flight->call.method), response.body, flight->key, settings_.hasCipher);
  auto reply = text ? readReplyRecord(*text) : std::nullopt;
  if (!reply) {
    finish(flight, {.ending = Ending::badData, .receivedText = text.value_or("")});
    return;
  }
  const Json& error = (*reply)["error"];
  if (!error.isNull()) {
    finish(flight, {.ending = Ending::refused,
                    .reply = *reply,
                    .message = error.isContainer() ? error.dump() : formText(error)});
    return;
  }
  finish(flight, {.ending = Ending::answered, .reply = std::move(*reply)});
}

void ServerRequests::finish(const std::shared_ptr<Flight>& flight, ServerOutcome outcome) {
  const auto found = std::ranges::find(flights_, flight);
  if (found == flights_.end()) return;
  flights_.erase(found);
  flight->timer.cancel();
  flight->transfer.cancel();
  if (flight->call.busy) busy_.*flight->call.busy = false;
  if (!outcome.isAnswered()) {
    logFailure(*flight, outcome);
    context_.connectivity.reportOffline();
  }
  outcome.sentBody = std::move(flight->request.body).value_or("");
  outcome.networkTimeout = flight->request.timeout;
  if (flight->onEnded) flight->onEnded(outcome);
}

void ServerRequests::logFailure(const Flight& flight, const ServerOutcome& outcome) const {
  const LoginState& login = context_.login;
  std::vector<std::string> secrets{flight.key, messageKey(), login.social.facebookToken,
                                   login.account.salt.value_or(""), context_.unique.pubSecurity};
  for (const char* field : {"salt", "token", "token_hidden"}) {
    if (const auto secret = outcome.reply[field].toString()) secrets.push_back(*secret);
  }
  context_.dprnt("[RC] " + std::string(formOf(flight.call.method).name),
                 std::string(nameOf(outcome.ending)), redact(outcome.message, secrets),
                 redact(flight.request.body.value_or(flight.request.url), secrets));
}

std::string redact(std::string text, const std::vector<std::string>& secrets) {
  for (const std::string& secret : secrets) {
    if (secret.size() < shortestSecret) continue;
    for (const std::string& form : {secret, formEscape(secret), urlEscape(secret)}) {
      for (std::size_t at = text.find(form); at != std::string::npos;
           at = text.find(form, at + hidden.size())) {
        text.replace(at, form.size(), hidden);
      }
    }
  }
  return text;
}

}  // namespace vantoro
