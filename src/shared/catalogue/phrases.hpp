#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/kinds/language.hpp"

namespace vantoro {

class CatList;
class Log;

/// The game's texts in the language in use. They follow the current catalogue, so look a phrase up
/// when it is shown.
///
///     title->setText(context.phrases("locked"));
class Phrases {
public:
  Phrases(const CatList& catList, Log& log) : catList_(catList), log_(log) {}

  Language langInUse() const { return langInUse_; }
  void setLanguage(Language language) { langInUse_ = language; }

  /// A phrase that must exist. Where a downloaded catalogue lacks it the built-in one stands in;
  /// one that neither has is logged as missing content and reads as empty.
  std::string operator()(std::string_view key) const;
  /// The same with "#", and "@" when given, filled in.
  std::string fill(std::string_view key, std::string_view hash, std::string_view at = "@") const;
  std::string fill(std::string_view key, int number) const;

  /// A phrase that the table need not have.
  std::optional<std::string> find(std::string_view key) const;
  std::string findOr(std::string_view key, std::string_view fallback) const;

  /// The texts of a key that holds several; empty, and logged, when it is missing.
  std::vector<std::string> list(std::string_view key) const;

private:
  const CatList& catList_;
  Log& log_;
  Language langInUse_ = Language::en;
};

}  // namespace vantoro
