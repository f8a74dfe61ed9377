/*
 * Reads the user's folders and language from environment variables, and the pictures folder from
 * user-dirs.dirs in the config folder. Folders that are not set fall back to usual places in the
 * home.
 */
#include "platform/desktop/environment.hpp"

#include <cstdlib>
#include <sstream>

#include "platform/crypto/crypto.hpp"
#include "platform/files/diskFile.hpp"

namespace vantoro {
namespace {

namespace fs = std::filesystem;

fs::path inHome(std::string_view folder) {
  const fs::path home = environmentValue("HOME");
  // Without a home the result stays empty, not a path relative to the working folder.
  return home.empty() ? home : home / folder;
}

fs::path baseFolder(const char* variable, std::string_view fallbackInHome) {
  const fs::path folder = environmentValue(variable);
  // A relative value counts as unset, so “data” still gives the fallback.
  return folder.is_absolute() ? folder : inHome(fallbackInHome);
}

}  // namespace

std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

fs::path userDataFolder() {
  return baseFolder("XDG_DATA_HOME", ".local/share");
}

fs::path userConfigFolder() {
  return baseFolder("XDG_CONFIG_HOME", ".config");
}

fs::path userPicturesFolder() {
  constexpr std::string_view key = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view home = "$HOME/";
  std::istringstream lines(readDiskFile(userConfigFolder() / "user-dirs.dirs").value_or(""));
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(key)) continue;
    // Takes what lies between the quotes: "$HOME/Bilder" gives Bilder in the home. Other relative
    // values are skipped.
    const std::string folder = line.substr(key.size(), line.rfind('"') - key.size());
    if (folder.starts_with(home)) return inHome(folder.substr(home.size()));
    if (folder.starts_with('/')) return folder;
  }
  return inHome("Pictures");
}

Locale userLocale() {
  // The first variable that is not empty decides, so LC_ALL overrides LANG.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string name = environmentValue(variable);
    if (!name.empty()) return Locale::fromPosixName(name);
  }
  return {};
}

std::string deviceIdOfMachine() {
  return crypto::toHex(crypto::hmacSha1(readDiskFile("/etc/machine-id").value_or(""), "vantoro"));
}

}  // namespace vantoro
