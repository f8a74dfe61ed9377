/*
 * Builds one self-contained SVG text out of a file and those it refers to. Includes are expanded
 * first, as plain text. Then each link of the form "file.svg#id" is pointed at a copy of that
 * file, whose ids get a prefix of their own so that they cannot collide. The copies gather in one
 * string while links are followed, recursively, and go into a <defs> element at the end of the
 * root.
 */
#include "pictures/svgLoader.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "support/contentError.hpp"

namespace vantoro::content {
namespace {

constexpr size_t none = std::string::npos;
// Includes nested deeper than this are taken for a cycle, which would otherwise recurse without
// end.
constexpr int maxIncludeDepth = 16;

/// Drops each stretch from `open` to `close` but keeps its line breaks, for the sake of the line
/// numbers in error messages.
void blankOut(std::string& text, std::string_view open, std::string_view close) {
  // The search resumes at the same place, as only line breaks are left there. A stretch that is
  // not closed stays as it is.
  for (size_t begin = 0; (begin = text.find(open, begin)) != none;) {
    const size_t end = text.find(close, begin);
    if (end == none) return;
    const auto lines = std::ranges::count(std::string_view(text).substr(begin, end - begin), '\n');
    text.replace(begin, end + close.size() - begin, lines, '\n');
  }
}

/// Where each value of the attribute begins; `name` ends with its equals sign.
std::vector<size_t> findValues(std::string_view text, std::string_view name) {
  std::vector<size_t> starts;
  // Starting at 1 keeps text[at - 1] within the text. The white space required there stops "id="
  // from matching inside "grid=", and "href=" inside "xlink:href=".
  for (size_t at = 1; (at = text.find(name, at)) != none; at += name.size()) {
    const size_t start = at + name.size() + 1;
    const bool isWholeName = std::isspace(static_cast<unsigned char>(text[at - 1]));
    if (isWholeName && start < text.size()) starts.push_back(start);
  }
  return starts;
}

// Reads up to the next quote or closing bracket, which serves both href="#a" and url(#a). If there
// is none, substr clamps the length to the rest of the text.
std::string valueAt(std::string_view text, size_t start) {
  return std::string(text.substr(start, text.find_first_of("\"')", start) - start));
}

/// Whether the '#' begins the id of a link within the file, rather than a colour or a link out.
bool isLocalLink(std::string_view text, size_t hash) {
  // One quote may stand between the '#' and what introduces it, so url(#a), url('#a') and
  // href="#a" count, but fill="#fff" does not.
  std::string_view before = text.substr(0, hash);
  if (before.ends_with('"') || before.ends_with('\'')) before.remove_suffix(1);
  return before.ends_with("href=") || before.ends_with("url(");
}

// Serves a single load: the lenders and their text build up in the members and are not reset.
class SvgLoader {
public:
  explicit SvgLoader(Path contentFolder) : contentFolder_(std::move(contentFolder)) {}

  std::string load(const Path& file) {
    std::string text = readWithIncludes(file, 0);
    localiseLinks(text, file);
    if (const size_t end = text.rfind("</svg"); end != none && !borrowedText_.empty()) {
      text.insert(end, "<defs>" + borrowedText_ + "</defs>");
    }
    return text;
  }

private:
  struct Lender {
    std::string prefix;
    std::set<std::string> ids;
  };

  // The folder of the file that names it wins over the content folder. Normalising the path gives
  // "a/../b.svg" and "b.svg" the same key in lenders_, so that the file is copied once.
  Path locate(const std::string& name, const Path& user) const {
    for (const Path& folder : {user.parent_path(), contentFolder_}) {
      if (is_regular_file(folder / name)) return (folder / name).lexically_normal();
    }
    throw ContentError(fmt::format("it refers to \"{}\", which does not exist", name));
  }

  std::string readWithIncludes(const Path& file, int depth) const {
    if (depth > maxIncludeDepth) throw ContentError(file.filename().string() + " includes itself");
    std::string text = readFile(file);
    blankOut(text, "<!--", "-->");
    // An XML declaration is legal only at the very start of a document, so it must go before the
    // text is pasted into another. Closing include tags go too, which lets the loop below replace
    // just the opening ones.
    blankOut(text, "<?xml ", "?>");
    blankOut(text, "</xi:include", ">");
    for (size_t begin = 0; (begin = text.find("<xi:include", begin)) != none;) {
      const std::string tag = text.substr(begin, text.find('>', begin) + 1 - begin);
      const auto names = findValues(tag, "href=");
      if (names.empty()) throw ContentError("an <xi:include> has no href");
      // The pasted text has its own includes expanded already, but its links are still untouched.
      // They are resolved later as if they stood in the including file.
      text.replace(begin, tag.size(),
                   readWithIncludes(locate(valueAt(tag, names[0]), file), depth + 1));
    }
    return text;
  }

  /// Turns each "file.svg#id" into a link to our copy of that file.
  void localiseLinks(std::string& text, const Path& file) {
    constexpr std::string_view mark = ".svg#";
    for (size_t at = 0; (at = text.find(mark, at)) != none;) {
      const size_t begin = text.find_last_of("\"'(", at) + 1;
      const size_t hash = at + mark.size() - 1;
      const std::string name = text.substr(begin, hash - begin);
      const std::string id = valueAt(text, hash + 1);
      const Lender& lender = borrow(locate(name, file));
      // With icons.svg as the first lender, "icons.svg#star" becomes "#borrowed1-star". The
      // reference to the lender outlives further borrowing because a std::map does not move its
      // entries.
      if (!lender.ids.contains(id)) {
        throw ContentError(fmt::format("\"{}\" has nothing with the id \"{}\"", name, id));
      }
      text.replace(begin, hash + 1 - begin, "#" + lender.prefix);
      at = begin;
    }
  }

  // Copies a file on its first use and returns the same entry afterwards. The entry, its prefix
  // and its ids must be complete before localiseLinks recurses: two files that borrow from each
  // other then find the entry and stop, instead of copying each other for ever.
  const Lender& borrow(const Path& file) {
    const auto [entry, isNew] = lenders_.try_emplace(file);
    Lender& lender = entry->second;
    if (!isNew) return lender;

    std::string text = readWithIncludes(file, 0);
    lender.prefix = fmt::format("borrowed{}-", lenders_.size());
    renameIds(text, lender);
    localiseLinks(text, file);
    borrowedText_ += text;
    return lender;
  }

  // Puts the prefix before each id and each local link to one of them; links to ids that the file
  // lacks stay as they are.
  static void renameIds(std::string& text, Lender& lender) {
    std::vector<size_t> starts = findValues(text, "id=");
    for (const size_t start : starts) lender.ids.insert(valueAt(text, start));
    for (size_t hash = 0; (hash = text.find('#', hash)) != none; ++hash) {
      if (isLocalLink(text, hash) && lender.ids.contains(valueAt(text, hash + 1))) {
        starts.push_back(hash + 1);
      }
    }
    // Inserting from the back keeps the smaller offsets valid, since an insertion shifts only what
    // follows it.
    std::ranges::sort(starts, std::greater());
    for (const size_t start : starts) text.insert(start, lender.prefix);
  }

  Path contentFolder_;
  std::map<Path, Lender> lenders_;
  std::string borrowedText_;
};

}  // namespace

std::string loadSvg(const Path& file, const Path& contentFolder) {
  return SvgLoader(contentFolder).load(file);
}

}  // namespace vantoro::content
