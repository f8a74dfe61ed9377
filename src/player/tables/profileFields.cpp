/*
 * Gives the nested records of the profile and the energy account their saved form. Records with
 * named members become objects, and the short ones become arrays whose places count from 1, so
 * there the reader and the writer must agree on the order. Members are passed on to further
 * readField overloads, which leave a default standing where a value is missing.
 */
#include "player/tables/profileFields.hpp"

namespace vantoro {
namespace {

void socialFriendFields(auto& person, auto field) {
  field("id", person.id);
  field("name", person.name);
  field("hasPhoto", person.hasPhoto);
}

// Adds to the same flat object as socialFriendFields. `field` is passed on by copy, but the copy
// refers to the same document.
void friendRecordFields(auto& person, auto field) {
  socialFriendFields(person, field);
  field("player_id", person.player_id);
  field("lastname", person.lastname);
}

}  // namespace

void readField(const Json& value, DayOfYear& field) {
  readField(value["year"], field.year);
  readField(value["day"], field.day);
}

Json writeField(const DayOfYear& field) {
  return Json::object({{"year", field.year}, {"day", field.day}});
}

// A text that names no user type leaves the field as it was.
void readField(const Json& value, UserType& field) {
  field = fromText<UserType>(value.stringOr()).value_or(field);
}

Json writeField(UserType field) {
  return toText(field);
}

// Place 1 is `granted` and place 2 `refused`. Swapping them in one function alone would exchange
// the two meanings in files already saved.
void readField(const Json& value, SocialPermission& field) {
  readField(value.item(1), field.granted);
  readField(value.item(2), field.refused);
}

Json writeField(const SocialPermission& field) {
  return Json::array({field.granted, field.refused});
}

void readField(const Json& value, SocialFriend& field) {
  socialFriendFields(field, FieldReader{value});
}

Json writeField(const SocialFriend& field) {
  Json value;
  socialFriendFields(field, FieldWriter{value});
  return value;
}

void readField(const Json& value, FriendRecord& field) {
  friendRecordFields(field, FieldReader{value});
}

Json writeField(const FriendRecord& field) {
  Json value;
  friendRecordFields(field, FieldWriter{value});
  return value;
}

void readField(const Json& value, LinkedSocial& field) {
  readField(value.item(1), field.network);
  readField(value.item(2), field.id);
  readField(value.item(3), field.name);
  readField(value.item(4), field.playerID);
}

// Without a playerID the fourth place holds false. That is not text, so reading it back leaves the
// member as it was.
Json writeField(const LinkedSocial& field) {
  return Json::array({writeField(field.network), field.id, field.name,
                      field.playerID ? Json(*field.playerID) : Json(false)});
}

// The amount goes through the plain int overload, so a grant never reads back as negative.
void readField(const Json& value, CreditGrant& field) {
  readField(value.item(1), field.amount);
  readField(value.item(2), field.allowOverMax);
  readField(value.item(3), field.reward);
}

Json writeField(const CreditGrant& field) {
  Json grant = Json::array({field.amount, field.allowOverMax});
  // The reward is left out when empty: a plain grant of 50 is [50, false]. The reader then finds
  // no third place and keeps the empty default.
  if (!field.reward.empty()) grant.append(field.reward);
  return grant;
}

}  // namespace vantoro
