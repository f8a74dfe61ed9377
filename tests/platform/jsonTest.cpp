/*
 * Reads, edits and writes Json values and compares the written text byte for byte. That works
 * because dump() writes no spaces and puts the keys in the order of their text, whatever order
 * they came in. The tests also fix how scalars are converted, how lists are numbered and what
 * becomes of null, invalid or too deeply nested input.
 */
#include "platform/json/json.hpp"

#include <gmock/gmock.h>

#include <limits>

namespace vantoro {
namespace {

using testing::ElementsAre;

TEST(Json, WritesWhatItRead) {
  const std::string text =
      R"({"a":[1,null,2.5,true,"é\n"],"id":10155555555555555,"none":null,"o":{},"z":[]})";
  EXPECT_EQ(Json::parseOrNull(text).dump(), text);
}

TEST(Json, WritesNumbersAndTextInTheUsualJsonForm) {
  // A whole double loses its fraction, so 3.0 is written as 3, and NaN, for which JSON has no
  // form, becomes null. The byte ff is not valid UTF-8 and is replaced by U+FFFD, while 7f passes
  // as it is.
  const std::pair<Json, std::string> cases[] = {
      {Json::arrayOf(std::vector{0.1, -2.5, 1e20, 1e-5, 3.0}), "[0.1,-2.5,1e+20,1e-05,3]"},
      {Json::arrayOf(std::vector{std::numeric_limits<double>::quiet_NaN()}), "[null]"},
      {Json::arrayOf(std::vector<std::int64_t>{-7, std::numeric_limits<std::int64_t>::max()}),
       "[-7,9223372036854775807]"},
      {Json::object({{"q\"uote", "back\\slash"}, {"a/b", "tab\tnew\nline\x01"}}),
       R"({"a/b":"tab\tnew\nline\u0001","q\"uote":"back\\slash"})"},
      {Json::object({{"é", "\xff~\x7f"}}), "{\"é\":\"\xef\xbf\xbd~\x7f\"}"},
  };
  for (const auto& [document, text] : cases) EXPECT_EQ(document.dump(), text);
}

TEST(Json, RefusesWhatIsNotJsonOrNestsWithoutEnd) {
  // Empty text, an object cut short, text after the end and 100,000 nested arrays are all refused.
  // A depth of 100 still passes.
  for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("[1] x"),
                                  std::string(100'000, '[') + std::string(100'000, ']')}) {
    EXPECT_FALSE(Json::parse(text)) << text.substr(0, 10);
  }
  EXPECT_TRUE(Json::parse(std::string(100, '[') + std::string(100, ']')));
  // Of a key given twice the last value counts.
  EXPECT_EQ(Json::parseOrNull(R"({"b":1,"10":[],"a":2,"b":{"c":3}})").dump(),
            R"({"10":[],"a":2,"b":{"c":3}})");
}

TEST(Json, ReadsScalarsTolerantlyAndWithinBounds) {
  const Json json = Json::parseOrNull(
      R"({"text":" 12.7 ","huge":1e300,"id":10155555555555555,"no":"false","word":"12x","nan":"nan"})");
  // The spaces around the number are ignored and the fraction is cut off, so " 12.7 " gives 12. A
  // number beyond the given range stops at its bound, here 800.
  EXPECT_EQ(json["text"].toInt(), 12);
  EXPECT_EQ(json["huge"].toInt(0, 800), 800);
  EXPECT_EQ(json["id"].toString(), "10155555555555555");
  EXPECT_EQ(json["no"].toBool(), false);
  EXPECT_FALSE(json["word"].toNumber());
  EXPECT_FALSE(json["nan"].toNumber());
  // Looking inside a string finds nothing instead of failing, so the whole chain ends at the
  // fallback of 5.
  EXPECT_EQ(json["text"]["deeper"].item(3).intOr(5), 5);
}

TEST(Json, ListsMayBeArraysOrKeyedObjects) {
  // Entries count from 1 and nulls are skipped. The keys must be ordered as numbers: ordered as
  // text, "10" would come before "3" and the result would be 7, 9, 8.
  for (const char* text :
       {"[7,null,8,null,null,null,null,null,null,9]", R"({"10":"9","3":8,"1":7,"2":null})"}) {
    const Json list = Json::parseOrNull(text);
    EXPECT_THAT(list.ints(), ElementsAre(7, 8, 9));
    EXPECT_EQ(list.item(3), Json(8));
    std::vector<int> numbers;
    // The limit of 9 leaves out entry 10.
    for (const auto& entry : list.numberedItems(9)) numbers.push_back(entry.number);
    EXPECT_THAT(numbers, ElementsAre(1, 3));
  }
}

TEST(Json, EditingKeepsOtherKeysAndLeavesAbsentValuesOut) {
  Json save = Json::parseOrNull(R"({"theirs":1,"gone":2,"inner":[]})");
  // An empty optional removes the key it is set to.
  save.set("gone", std::optional<int>()).merge(Json::object({{"whole", 3.0}, {"bad", "\xff"}}));
  // "inner" holds an array at first, and editing it by key turns it into an object.
  save.edit("inner").set("seats", Json::arrayOf(std::vector{true, false}));
  EXPECT_EQ(save.dump(), R"({"bad":"�","inner":{"seats":[true,false]},"theirs":1,"whole":3})");
  // The new value is a part of the old one, so it must outlive the object that is being replaced.
  save = save["inner"];
  EXPECT_EQ(save.dump(), R"({"seats":[true,false]})");
}

TEST(Json, EscapesTextAsTheUsualJsonFormDoesAndReadsItBack) {
  std::string ascii;
  // Starts at 0, so the text also holds a NUL character, which must not end it early.
  for (int letter = 0; letter < 0x80; ++letter) ascii += static_cast<char>(letter);
  EXPECT_EQ(Json::parseOrNull(Json(ascii).dump()), Json(ascii));
  EXPECT_EQ(Json(std::string("{\"a\":\"b\\c\"}\n\t\x01\x1f\x7f")).dump(),
            "\"{\\\"a\\\":\\\"b\\\\c\\\"}\\n\\t\\u0001\\u001f\x7f\"");
}

TEST(Json, AnObjectOfMembersInAnyOrderIsTheOneThatSettingThemMakes) {
  // "10" is given twice and keeps 4. "gone" gets a value and then null, which removes it, and "1"
  // is null from the start.
  const std::vector<Json::Member> members{{"10", 1},     {"2", 2},         {"gone", 3}, {"10", 4},
                                          {"1", Json()}, {"gone", Json()}, {"a", 5}};
  Json set = Json::object();
  for (const auto& [key, value] : members) set.set(key, value);
  EXPECT_EQ(Json::objectOf(members), set);
  EXPECT_EQ(set.dump(), R"({"10":4,"2":2,"a":5})");
}

}  // namespace
}  // namespace vantoro
