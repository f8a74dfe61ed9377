/*
 * Texts are looked up by key on every call and nothing is cached here, so a result follows the
 * language and the catalogue of that moment. Required phrases and lists share one template, which
 * falls back to the built-in catalogue, while find() and findOr() consult the current one alone
 * and leave a miss to the caller.
 */
#include "shared/catalogue/phrases.hpp"

#include "platform/core/log.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/util/text.hpp"

namespace vantoro {
namespace {

template <class Value>
Value required(ByName<Value> PhraseRecord::*table, std::string_view key, const CatList& catList,
               Language language, Log& log) {
  // The order decides which text wins: the built-in catalogue is reached when the current one has
  // no entry in this language. An entry that is present but empty counts as found.
  for (const Catalogue* catalogue : {&catList.current(), &catList.builtIn()}) {
    const ByName<Value>& values = catalogue->phrasesIn(language).*table;
    if (const auto found = values.find(key); found != values.end()) return found->second;
  }
  log.missingContent("phrase", key);
  return {};
}

}  // namespace

std::string Phrases::operator()(std::string_view key) const {
  return required(&PhraseRecord::generalPhrases, key, catList_, langInUse_, log_);
}

std::vector<std::string> Phrases::list(std::string_view key) const {
  return required(&PhraseRecord::phraseLists, key, catList_, langInUse_, log_);
}

std::string Phrases::fill(std::string_view key, std::string_view hash, std::string_view at) const {
  return fillPhrase((*this)(key), hash, at);
}

std::string Phrases::fill(std::string_view key, int number) const {
  return fill(key, std::to_string(number));
}

std::optional<std::string> Phrases::find(std::string_view key) const {
  const ByName<std::string>& table = catList_.current().phrasesIn(langInUse_).generalPhrases;
  const auto found = table.find(key);
  return found != table.end() ? std::optional(found->second) : std::nullopt;
}

std::string Phrases::findOr(std::string_view key, std::string_view fallback) const {
  return find(key).value_or(std::string(fallback));
}

}  // namespace vantoro
