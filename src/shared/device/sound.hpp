#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio.hpp"
#include "platform/core/numbered.hpp"
#include "shared/kinds/sfx.hpp"

namespace vantoro {

class Platform;
struct Edition;
struct GameConfig;
struct PlayerSettings;

/// The edition's sound effects, all loaded at the start, and the one gate that every sound passes:
/// while `canPlayAudio` is off nothing plays and every play gives nothing.
class Sound {
public:
  Sound(Platform& platform, const GameConfig& config, const PlayerSettings& settings,
        const Edition& unique);

  /// One of the effect's variants, at random.
  std::optional<Playback> play(Sfx effect, PlayOptions options = {});
  std::optional<Playback> play(const SoundHandle& handle, PlayOptions options = {});
  /// The sting of a block that unlocks.
  std::optional<Playback> playCategorySound(int block, PlayOptions options = {});
  /// One of the edition's own `gameSounds`.
  std::optional<Playback> playGameSound(const std::string& key, PlayOptions options = {});

  bool has(Sfx effect) const { return !variants(effect).empty(); }
  const std::vector<SoundHandle>& variants(Sfx effect) const;
  /// The file of the first variant; empty for an effect that the edition lacks.
  std::string fileName(Sfx effect) const;
  /// The extension of this build's sounds: "ogg" or "caf".
  const std::string& getFormat() const { return format_; }

private:
  Platform& platform_;
  const PlayerSettings& settings_;
  std::string format_;
  std::map<Sfx, std::string> fileNames_;
  std::map<Sfx, std::vector<SoundHandle>> effects_;
  Numbered<SoundHandle> categorySounds_;
  std::map<std::string, SoundHandle> gameSounds_;
};

}  // namespace vantoro
