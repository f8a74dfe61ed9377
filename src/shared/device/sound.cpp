/*
 * The constructor settles the file format, merges the edition's effects over the common ones and
 * loads every handle; afterwards the play methods just choose a handle. Effects, block stings and
 * game sounds have separate tables, but their playback meets in the overload that takes a handle,
 * where the player's setting is checked.
 */
#include "shared/device/sound.hpp"

#include "platform/core/random.hpp"
#include "platform/files/files.hpp"
#include "platform/platform.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/device/soundFiles.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/playerSettings.hpp"
#include "shared/util/text.hpp"

namespace vantoro {

Sound::Sound(Platform& platform, const GameConfig& config, const PlayerSettings& settings,
             const Edition& unique)
    : platform_(platform), settings_(settings) {
  const auto isShipped = [&](const std::string& file) {
    return platform.files.exists(file, Directory::resources);
  };
  // A common effect serves as the probe: if its "ogg" file is shipped, all sounds built from
  // `format_` use that extension. Windows Phone gets "ogg" whatever the probe finds.
  format_ = isShipped("audio/SFX_Buy.ogg") || config.isWindowsPhone() ? "ogg" : "caf";
  const auto pathOf = [&](const std::string& name) { return "audio/" + name + "." + format_; };

  // An edition that ships without one of its own effects keeps the common one.
  SoundFiles names = baseSoundFiles();
  for (const auto& [effect, own] : editionSoundFiles(unique.quizName)) {
    // The projection turns each name into its path before the check. A single absent variant
    // rejects the edition's whole list for that effect, so common and edition variants are never
    // mixed.
    if (std::ranges::all_of(own, isShipped, pathOf)) names[effect] = own;
  }
  for (const auto& [effect, variantNames] : names) {
    fileNames_[effect] = pathOf(variantNames.front());
    for (const std::string& name : variantNames) {
      effects_[effect].push_back(platform.audio.load(pathOf(name)));
    }
  }

  std::map<std::string, SoundHandle> stings;  // Several blocks share each.
  for (const std::string& file : unique.categorySounds) {
    const auto [sting, isNew] = stings.try_emplace(file);
    // A file seen for the first time is loaded here; a repeat reuses the handle. The append below
    // still runs for each block, which keeps the positions in step with the block numbers.
    if (isNew) sting->second = platform.audio.load(replaceAll(file, ".wav", "." + format_));
    categorySounds_.append(sting->second);
  }
  for (const auto& [key, file] : unique.gameSounds) gameSounds_[key] = platform.audio.load(file);
}

std::optional<Playback> Sound::play(Sfx effect, PlayOptions options) {
  // The check comes first so that pick() is not handed an empty list.
  if (!has(effect)) return std::nullopt;
  return play(platform_.random.pick(variants(effect)), std::move(options));
}

std::optional<Playback> Sound::play(const SoundHandle& handle, PlayOptions options) {
  // The setting is held by reference and read at each play, so a change applies from the next
  // sound on. It does not stop one already playing.
  if (!settings_.canPlayAudio) return std::nullopt;
  return platform_.audio.play(handle, std::move(options));
}

std::optional<Playback> Sound::playCategorySound(int block, PlayOptions options) {
  if (!categorySounds_.has(block)) return std::nullopt;
  return play(categorySounds_[block], std::move(options));
}

std::optional<Playback> Sound::playGameSound(const std::string& key, PlayOptions options) {
  if (!gameSounds_.contains(key)) return std::nullopt;
  return play(gameSounds_.at(key), std::move(options));
}

const std::vector<SoundHandle>& Sound::variants(Sfx effect) const {
  // The result is a reference, so the empty list must outlive the call.
  static const std::vector<SoundHandle> none;
  return effects_.contains(effect) ? effects_.at(effect) : none;
}

std::string Sound::fileName(Sfx effect) const {
  return fileNames_.contains(effect) ? fileNames_.at(effect) : std::string();
}

}  // namespace vantoro
