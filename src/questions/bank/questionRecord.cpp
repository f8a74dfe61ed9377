/*
 * Turns the JSON of a question bank into a QuestionList and back, and looks up the question of a
 * seat. Reading is strict: one record without its text, its full set of options, a valid answer
 * letter or a block name makes the whole read fail. Answers are letters in the file and numbers
 * from 1 in memory, and one pair of functions converts between them.
 */
#include "questions/bank/questionRecord.hpp"

#include "platform/files/fileNames.hpp"
#include "platform/json/json.hpp"

namespace vantoro {
namespace {

// A letter's index here plus one is its answer number, so the order of the letters matters.
constexpr std::string_view letters = "ABCD";

std::optional<QuestionRecord> readRecord(const Json& fields) {
  const auto text = fields["q"].toString();
  const auto options = fields["o"].strings();
  const auto answer = answerOfLetter(fields["a"].stringOr());
  const auto category = fields["cat"].toString();
  // The size test also keeps the copy into the record's array within its bounds.
  if (!text || options.size() != answersPerQuestion || !answer || !category) return std::nullopt;

  QuestionRecord record{.q = *text,
                        .a = *answer,
                        .cat = *category,
                        .n = fields["n"].numberOr(1),
                        .d = fields["d"].toString(),
                        .version = fields["version"].toString(),
                        .author = fields["author"].toString(),
                        .seatNum = fields["seatNum"].toString()};
  std::ranges::copy(options, record.o.begin());
  // The picture is written to, and deleted from, the directory that holds the saves.
  if (const auto image = fields["image"].stringOr(); isPlainPictureName(image))
    record.image = image;
  return record;
}

Json writeRecord(const QuestionRecord& record) {
  return Json::object()
      .set("q", record.q)
      .set("o", Json::arrayOf(record.o))
      .set("a", letterOfAnswer(record.a))
      .set("cat", record.cat)
      .set("n", record.n)
      .set("d", record.d)
      .set("image", record.image)
      .set("version", record.version)
      .set("author", record.author)
      .set("seatNum", record.seatNum);
}

}  // namespace

// The text "X" is what isPlaceholder() looks for, so questionOf() gives null for this record.
QuestionRecord placeholderQuestion(std::string blockName) {
  return {.q = "X",
          .o = {"Answer 1", "Answer 2", "Answer 3", "Answer 4"},
          .cat = std::move(blockName),
          .d = "1"};
}

const QuestionRecord* QuestionList::questionOf(int seatNumber) const {
  const QuestionRecord* record = questions.find(seatNumber);
  return record != nullptr && !record->isPlaceholder() ? record : nullptr;
}

std::optional<int> answerOfLetter(std::string_view letter) {
  const std::size_t index = letters.find(letter);
  // find() gives 0 for an empty text and for "AB" as well, so the length is tested too. "C" lies
  // at index 2 and becomes 3.
  if (letter.size() != 1 || index == std::string_view::npos) return std::nullopt;
  return static_cast<int>(index) + 1;
}

std::string letterOfAnswer(int answer) {
  // at() throws for a number outside 1 to 4; an answer of 0 becomes a huge index, not a negative
  // one.
  return {letters.at(answer - 1)};
}

std::optional<QuestionList> readQuestionList(const Json& document) {
  QuestionList list;
  for (const auto& item : document.numberedItems()) {
    auto record = readRecord(item.value);
    if (!record) return std::nullopt;
    list.questions.append(std::move(*record));
  }
  if (list.questions.empty()) return std::nullopt;

  // An empty list leaves the names unset, and writeQuestionList() then writes no such key.
  if (auto names = document["categories"].strings(); !names.empty()) {
    list.categories = std::move(names);
  }
  for (const auto& [picture, place] : document["layouts"].members()) {
    // A place that is not a number is passed over, where a bad record would end the read.
    if (const auto share = place.toNumber()) list.layouts[picture] = *share;
  }
  return list;
}

Json writeQuestionList(const QuestionList& list) {
  Json document = Json::object();
  // The result is an object keyed by entry number, even for a bank that was read from an array.
  for (const int number : list.questions.numbers()) {
    document.set(std::to_string(number), writeRecord(list.questions[number]));
  }
  if (list.categories) document.set("categories", Json::arrayOf(*list.categories));
  for (const auto& [picture, share] : list.layouts) document.edit("layouts").set(picture, share);
  return document;
}

}  // namespace vantoro
