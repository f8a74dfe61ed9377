/*
 * Walks the content folder and makes a Source of each entry whose name has a known ending, be it a
 * file or an atlas folder. The walk starts with an empty prefix and calls itself for subfolders,
 * adding to one list, so a subfolder's sources stand where the folder itself was listed.
 * frameFiles looks inside an atlas, which the walk leaves closed.
 */
#include "pipeline/sources.hpp"

#include <algorithm>
#include <array>

namespace vantoro::content {
namespace {

constexpr std::string_view sharedDrawingsFolder = "parts";
constexpr std::string_view fontTableName = "fonts.json";

struct Ending {
  std::string_view text;
  SourceKind kind;
};

/// The first match holds.
constexpr std::array endings{Ending{".jpg.svg", SourceKind::jpegPicture},
                             Ending{".normal.svg", SourceKind::heightMap},
                             Ending{".svg", SourceKind::picture},
                             Ending{".atlas", SourceKind::atlas},
                             Ending{".json", SourceKind::json},
                             Ending{".glsl", SourceKind::shader},
                             Ending{".mp3.notes", SourceKind::mp3Sound},
                             Ending{".notes", SourceKind::oggSound},
                             Ending{".html", SourceKind::page}};

void collect(const Path& folder, const std::string& prefix, std::vector<Source>& sources) {
  for (const Path& path : listFolder(folder)) {
    const std::string name = prefix + path.filename().string();
    // Endings are tried before the folder test, so "walk.atlas" becomes one source and its frames
    // are not collected as pictures.
    const auto* ending = std::ranges::find_if(
        endings, [&](const Ending& each) { return name.ends_with(each.text); });
    if (ending != endings.end()) {
      // The name includes the folders, so only a fonts.json at the top is the font table;
      // "menu/fonts.json" is plain json.
      sources.push_back({name == fontTableName ? SourceKind::fontTable : ending->kind, path, name,
                         name.substr(0, name.size() - ending->text.size())});
    } else if (name != sharedDrawingsFolder && is_directory(path)) {
      // Likewise only the top parts folder is skipped: "images/parts" is entered.
      collect(path, name + "/", sources);
    }
  }
}

}  // namespace

std::vector<Source> findSources(const Path& contentFolder) {
  std::vector<Source> sources;
  collect(contentFolder, "", sources);
  return sources;
}

std::vector<Path> frameFiles(const Source& atlas) {
  std::vector<Path> files = listFolder(atlas.path);
  std::erase_if(files, [](const Path& file) { return file.extension() != ".svg"; });
  return files;
}

}  // namespace vantoro::content
