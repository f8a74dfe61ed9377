/*
 * Extends readField and writeField to the records of the profile and the energy account, so that
 * they can be members of a larger record handed to FieldReader or FieldWriter. The Numbered
 * templates do the same for lists of plain numbers or flags. For a vector of such records, the
 * template in fields.hpp also needs the type to compare with a new element.
 */
#pragma once

#include "platform/core/numbered.hpp"
#include "player/tables/creditData.hpp"
#include "player/tables/fields.hpp"
#include "player/tables/playDays.hpp"
#include "shared/kinds/userType.hpp"
#include "shared/state/social.hpp"

// How the records that the profile and the energy account keep are saved.

namespace vantoro {

void readField(const Json& value, DayOfYear& field);
Json writeField(const DayOfYear& field);

void readField(const Json& value, UserType& field);
Json writeField(UserType field);

void readField(const Json& value, SocialPermission& field);
Json writeField(const SocialPermission& field);

void readField(const Json& value, SocialFriend& field);
Json writeField(const SocialFriend& field);

void readField(const Json& value, FriendRecord& field);
Json writeField(const FriendRecord& field);

void readField(const Json& value, LinkedSocial& field);
Json writeField(const LinkedSocial& field);

void readField(const Json& value, CreditGrant& field);
Json writeField(const CreditGrant& field);

/// A list by number, which ends at its first gap.
template <class T>
void readField(const Json& value, Numbered<T>& field) {
  if (!value.isContainer()) return;
  field.clear();
  // Ends at the first item that is neither a number nor a boolean: [3, 7, null, 9] gives 3 and 7.
  // Going on would append 9 as number 3 instead of 4.
  for (int number = 1; value.item(number).isNumber() || value.item(number).isBool(); ++number) {
    // Made anew for each item, so a value of the wrong type becomes T's default and still holds
    // its place.
    T element{};
    readField(value.item(number), element);
    field.append(element);
  }
}

template <class T>
Json writeField(const Numbered<T>& field) {
  return Json::arrayOf(field, [](T element) { return element; });
}

}  // namespace vantoro
