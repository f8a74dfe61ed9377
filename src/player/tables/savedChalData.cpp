/*
 * Saves and restores the day's challenge through one list of members. challengeFields takes two
 * callbacks, as the flags are written by a different rule from the other members.
 */
#include "player/tables/savedChalData.hpp"

#include "player/tables/fields.hpp"

namespace vantoro {
namespace {

void challengeFields(auto& data, auto field, auto flag) {
  field("seats", data.seats);
  field("row", data.row);
  field("block", data.block);
  field("random", data.random);
  flag("startup", data.startup);
  flag("dailyBonus", data.dailyBonus);
  flag("wheel", data.wheel);
}

}  // namespace

SavedChalData readSavedChalData(const Json& document) {
  SavedChalData data;
  challengeFields(data, FieldReader{document}, FieldReader{document});
  return data;
}

Json writeSavedChalData(const SavedChalData& data) {
  Json document;
  challengeFields(data, FieldWriter{document}, [&](const char* key, bool isSet) {
    // A flag is written only when set; a missing one reads back as false, its default.
    if (isSet) document.set(key, true);
  });
  return document;
}

}  // namespace vantoro
