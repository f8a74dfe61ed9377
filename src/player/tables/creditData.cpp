/*
 * Reads and writes the energy settings and the player's holdings. creditFields and
 * consumableFields carry the members that go both ways by the common rules; the callers handle the
 * rest by hand: values worked out on reading, a time with fractions, a count that may be negative
 * and a pending wheel spin.
 */
#include "player/tables/creditData.hpp"

#include "player/tables/fields.hpp"

namespace vantoro {
namespace {

constexpr const char* wheelSpinKey = "wheelSpin";
constexpr int wheelWedges = 8;

// `data` binds to a const record when writing and to a mutable one when reading, so one list
// serves both directions. A member added here is both saved and restored.
void creditFields(auto& data, auto field) {
  field("halfLockoutTime", data.halfLockoutTime);
  field("maxCreds200", data.maxCreds200);
  field("maxCreds300", data.maxCreds300);
  field("creditRatex2", data.creditRatex2);
  field("creditRatex5", data.creditRatex5);
  field("creditRatex10", data.creditRatex10);
  field("maxQuesTilAdvert", data.maxQuesTilAdvert);
  field("quesTilAdvert", data.quesTilAdvert);
}

void consumableFields(auto& data, auto field) {
  field("playerCredits", data.playerCredits);
  field("fiftyfifties", data.fiftyfifties);
  field("instantWins", data.instantWins);
  field("askFriend", data.askFriend);
  field("imageTokens", data.imageTokens);
  field("removeOneAnswer", data.removeOneAnswer);
  field("fiftyfiftiesLog", data.fiftyfiftiesLog);
  field("instantWinsLog", data.instantWinsLog);
  field("removeOneAnswerLog", data.removeOneAnswerLog);
  field("askFriendLog", data.askFriendLog);
}

}  // namespace

CreditData readCreditData(const Json& document) {
  CreditData data;
  creditFields(data, FieldReader{document});
  // Must follow creditFields, as the cap depends on the upgrade flags read there. With maxCreds200
  // set and maxCreds300 not, it becomes 160 * 10 = 1600.
  data.maxCredits = data.ownedCap();
  // Read by hand because the EpochTime overload of readField drops the fraction of a second. An
  // absent or out-of-range time leaves the recharge time empty.
  if (const auto second = document["time"].toNumber(); second && isSavedSecond(*second)) {
    data.time = RechargeTime(RechargeSpan(*second));
  }
  return data;
}

// The constants, the cap and both intervals go out but are not read back by readCreditData, so
// changing them in the file has no effect on the player's settings.
Json writeCreditData(const CreditData& data) {
  // The game server stores the record whole, constants and all.
  Json document = Json::object({
      {"creditsScalingFactor", CreditData::creditsScalingFactor},
      {"creditsToAnswer", CreditData::creditsToAnswer},
      {"creditsRefundedOnAnswer", CreditData::creditsRefundedOnAnswer},
      {"correctAnswerCredits", CreditData::correctAnswerCredits},
      {"maxPossibleCredits", CreditData::maxPossibleCredits},
      {"maxCredits", data.maxCredits},
      {"baseTimeBetweenCredits", data.baseTimeBetweenCredits.count()},
      {"timeBetweenCredits", data.timeBetweenCredits.count()},
  });
  creditFields(data, FieldWriter{document});
  if (data.time) document.set("time", data.time->time_since_epoch().count());
  return document;
}

ConsumableData readConsumableData(const Json& document) {
  ConsumableData data;
  // Must come before the second read of askFriend, which takes the count found here as its upper
  // limit and so can only lower it: a saved 7 stays 7, and a saved -3 comes back as -3.
  consumableFields(data, FieldReader{document});
  // The one count that may be overdrawn.
  data.askFriend =
      document["askFriend"].toInt(-largestSavedCount, data.askFriend).value_or(data.askFriend);

  const Json& spin = document[wheelSpinKey];
  // A wedge out of range names no prize that was won; it is not brought within the wheel.
  if (const auto wedge = spin["wedge"].toInt(); wedge && *wedge >= 1 && *wedge <= wheelWedges) {
    data.wheelSpin = WheelSpin{.wedge = *wedge};
    // An unreadable time does not discard the spin; it keeps the default time, and the prize is
    // still pending.
    readField(spin["time"], data.wheelSpin->time);
  }
  return data;
}

Json writeConsumableData(const ConsumableData& data) {
  Json document;
  consumableFields(data, FieldWriter{document});
  // Without a pending spin the key is left out, and reading then finds no wedge and leaves
  // wheelSpin empty.
  if (const auto& spin = data.wheelSpin) {
    document.set(wheelSpinKey,
                 Json::object({{"wedge", spin->wedge}, {"time", writeField(spin->time)}}));
  }
  return document;
}

}  // namespace vantoro
