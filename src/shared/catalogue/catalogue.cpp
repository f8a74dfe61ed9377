/*
 * Looks up catalogue texts and entries by key, handing out references or pointers into the
 * catalogue, not copies.
 */
#include "shared/catalogue/catalogue.hpp"

namespace vantoro {
namespace {

template <class Texts>
const Texts& textsOrNone(const std::map<Language, Texts>& byLanguage, Language language) {
  // Static, since the reference returned for a missing language must outlive the call.
  static const Texts none;
  const auto found = byLanguage.find(language);
  return found != byLanguage.end() ? found->second : none;
}

}  // namespace

const EditionTexts& CatalogueEntry::in(Language language) const {
  return textsOrNone(texts, language);
}

const CatalogueEntry* Catalogue::entry(std::string_view editionKey) const {
  // The map's transparent comparator takes the view without building a string.
  const auto found = entries.find(editionKey);
  return found != entries.end() ? &found->second : nullptr;
}

const PhraseRecord& Catalogue::phrasesIn(Language language) const {
  return textsOrNone(phraseRecords, language);
}

}  // namespace vantoro
