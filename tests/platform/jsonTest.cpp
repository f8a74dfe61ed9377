#include "platform/json/json.hpp"

#include <gmock/gmock.h>

namespace vantoro {
namespace {

using testing::ElementsAre;

TEST(Json, WritesWhatItRead) {
  const std::string text =
      R"({"a":[1,null,2.5,true,"é\n"],"id":10155555555555555,"none":null,"o":{},"z":[]})";
  EXPECT_EQ(Json::parseOrNull(text).dump(), text);
}

TEST(Json, RefusesWhatIsNotJsonOrNestsWithoutEnd) {
  for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("[1] x"),
                                  std::string(100'000, '[') + std::string(100'000, ']')}) {
    EXPECT_FALSE(Json::parse(text)) << text.substr(0, 10);
  }
}

TEST(Json, ReadsScalarsTolerantlyAndWithinBounds) {
  const Json json = Json::parseOrNull(
      R"({"text":" 12.7 ","huge":1e300,"id":10155555555555555,"no":"false","word":"12x","nan":"nan"})");
  EXPECT_EQ(json["text"].toInt(), 12);
  EXPECT_EQ(json["huge"].toInt(0, 800), 800);
  EXPECT_EQ(json["id"].toString(), "10155555555555555");
  EXPECT_EQ(json["no"].toBool(), false);
  EXPECT_FALSE(json["word"].toNumber());
  EXPECT_FALSE(json["nan"].toNumber());
  EXPECT_EQ(json["text"]["deeper"].item(3).intOr(5), 5);
}

TEST(Json, ListsMayBeArraysOrKeyedObjects) {
  for (const char* text :
       {"[7,null,8,null,null,null,null,null,null,9]", R"({"10":"9","3":8,"1":7,"2":null})"}) {
    const Json list = Json::parseOrNull(text);
    EXPECT_THAT(list.ints(), ElementsAre(7, 8, 9));
    EXPECT_EQ(list.item(3), Json(8));
    std::vector<int> numbers;
    for (const auto& entry : list.numberedItems(9)) numbers.push_back(entry.number);
    EXPECT_THAT(numbers, ElementsAre(1, 3));
  }
}

TEST(Json, EditingKeepsOtherKeysAndLeavesAbsentValuesOut) {
  Json save = Json::parseOrNull(R"({"theirs":1,"gone":2,"inner":[]})");
  save.set("gone", std::optional<int>()).merge(Json::object({{"whole", 3.0}, {"bad", "\xff"}}));
  save.edit("inner").set("seats", Json::arrayOf(std::vector{true, false}));
  EXPECT_EQ(save.dump(), R"({"bad":"�","inner":{"seats":[true,false]},"theirs":1,"whole":3})");
  save = save["inner"];
  EXPECT_EQ(save.dump(), R"({"seats":[true,false]})");
}

}  // namespace
}  // namespace vantoro
