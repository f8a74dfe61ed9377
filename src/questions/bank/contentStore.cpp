/*
 * Downloads a list of picture names, then the pictures it names, as background requests tied to
 * the caller's scope. The second step starts only from the first one's callback and reads the list
 * back from where it was saved.
 */
#include "questions/bank/contentStore.hpp"

#include <fmt/format.h>

#include <set>

#include "platform/display/scope.hpp"
#include "platform/files/fileNames.hpp"
#include "platform/json/json.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/context.hpp"
#include "shared/storage/jsonHandler.hpp"

namespace vantoro {
namespace {

constexpr const char* assetListFile = "assetList_v1.json";

void fetchListedPictures(const Context& context, Scope& scope, Milliseconds timeout) {
  std::set<std::string> asked;  // A list that names a picture again asks for it once.
  for (const std::string& name : context.jsonHandler.loadFile(assetListFile).strings()) {
    const std::string file = fmt::format("{}{}.jpg", name, toText(context.phrases.langInUse()));
    // The name check runs first, so a rejected name reaches neither the set nor a path.
    if (!isPlainPictureName(file) || !asked.insert(file).second) continue;
    const auto url = context.downloads.contentUrl(questionDataPath(context, "img/" + file));
    context.downloads.fetchPicture(scope, {.url = url, .file = file, .timeout = timeout});
  }
}

}  // namespace

std::string questionDataPath(const Context& context, const std::string& file) {
  // For key k and file img/a.jpg, the path handed on is /k/qData/img/a.jpg.
  return context.downloads.inS3Folder(fmt::format("/{}/qData/{}", context.unique.key(), file));
}

void fetchQuestionPictures(const Context& context, Scope& scope, Milliseconds timeout) {
  const auto url = context.downloads.freshContentUrl(questionDataPath(context, assetListFile));
  // The callback keeps references to context and scope, so both must outlive the request.
  context.downloads.fetchJson(scope, {.url = url, .file = assetListFile, .timeout = timeout},
                              [&context, &scope, timeout](bool isSaved) {
                                // Without a newly saved list no picture is requested, even if an
                                // earlier list is still stored.
                                if (isSaved) fetchListedPictures(context, scope, timeout);
                              });
}

}  // namespace vantoro
