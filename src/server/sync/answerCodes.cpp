/*
 * Translates between a seat's four marks and the server's number for them, using one table for
 * both directions so that the two cannot drift apart.
 */
#include "server/sync/answerCodes.hpp"

#include <algorithm>
#include <array>

namespace vantoro {
namespace {

using enum Mark;

/// Code n is entry n - 1.
constexpr std::array<std::array<Mark, answersPerQuestion>, 19> codes{{
    {untried, untried, untried, right},   {untried, untried, right, untried},
    {untried, right, untried, untried},   {right, untried, untried, untried},
    {untried, untried, untried, untried}, {untried, untried, untried, wrong},
    {untried, untried, wrong, untried},   {untried, wrong, untried, untried},
    {wrong, untried, untried, untried},   {untried, untried, wrong, wrong},
    {untried, wrong, wrong, untried},     {wrong, wrong, untried, untried},
    {untried, wrong, untried, wrong},     {wrong, untried, wrong, untried},
    {wrong, untried, untried, wrong},     {untried, wrong, wrong, wrong},
    {wrong, untried, wrong, wrong},       {wrong, wrong, untried, wrong},
    {wrong, wrong, wrong, untried},
}};

}  // namespace

int answerCode(const AnswerMarks& marks) {
  // All four marks must match an entry. A lone wrong mark in first place is found at index 8,
  // which gives code 9.
  const auto found = std::ranges::find(codes, marks.marks);
  return found == codes.end() ? untriedAnswerCode : static_cast<int>(found - codes.begin()) + 1;
}

std::optional<AnswerMarks> decodeSeatAnswer(int code) {
  // The range is checked before the table is indexed. Callers pass 0 for a number they could not
  // read, so 0 must stay outside the codes.
  if (code < 1 || code > static_cast<int>(codes.size())) return {};
  return AnswerMarks{codes[code - 1]};
}

}  // namespace vantoro
