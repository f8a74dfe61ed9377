/*
 * Looks a block's title up first in the edition's texts for the language in use, then among the
 * context's own categories, and falls back to the bare number.
 */
#include "progression/base/blockTitle.hpp"

#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/context.hpp"

namespace vantoro {

std::string blockTitle(const Context& context, int block) {
  const EditionTexts& texts = context.catList.ownEntry().in(context.phrases.langInUse());
  if (texts.blocks.has(block)) return texts.blocks[block];
  if (context.unique.categories.has(block)) return context.unique.categories[block];
  return std::to_string(block);
}

}  // namespace vantoro
