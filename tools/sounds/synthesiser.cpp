/*
 * Plays a NoteList into memory with FluidSynth. The constructor sets up a synthesiser and loads
 * the sound font; play gives each track the channel of its own index, then goes on block by block:
 * follow sends what a note wants at that moment, and renderBlock appends the sound. Each call of
 * synthesise makes a synthesiser of its own, so no controller setting or ringing note passes from
 * one sound to the next.
 */
#include "sounds/synthesiser.hpp"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "support/contentError.hpp"
#include "support/handle.hpp"

namespace vantoro::content {
namespace {

/// The synthesiser takes new orders only this often.
constexpr size_t blockSize = 64;
constexpr double ringOutSeconds = 2;

constexpr int expressionController = 11;
constexpr int reverbController = 91;
constexpr int maxControllerValue = 127;
constexpr int allEffectGroups = -1;
// The middle of the pitch wheel's range, which runs from 0 to 16383.
constexpr int unbent = 8192;

/// A closed mouth lowers the instrument's filter by so many cents, and a mouth that moves makes the
/// filter ring by so many centibels, which the ear takes for a vowel.
constexpr double closedMouthCutOff = -6400;
constexpr float mouthResonance = 90;

int toController(double share) {
  return static_cast<int>(std::lround(share * maxControllerValue));
}

// A length in the list wins, even if it cuts notes off. Otherwise the latest end over all tracks
// counts, with the ring-out added.
double endOf(const NoteList& list) {
  if (list.length) return *list.length;
  double end = 0;
  for (const Track& track : list.tracks) {
    for (const Note& note : track.notes) end = std::max(end, note.start + note.length);
  }
  return end + ringOutSeconds;
}

class Synthesiser {
public:
  explicit Synthesiser(const Path& soundFont) {
    // The library sets up its shared tables with the first synthesiser, without a lock.
    static std::mutex creation;
    const std::lock_guard lock(creation);
    // With an empty list no audio driver is registered; the sound goes to memory and needs no
    // device.
    const char* noDrivers[] = {nullptr};
    fluid_audio_driver_register(noDrivers);

    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", sampleRate);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
    synth_.reset(new_fluid_synth(settings_.get()));
    font_ = synth_ && is_regular_file(soundFont)
                ? fluid_synth_sfload(synth_.get(), soundFont.c_str(), 0)
                : FLUID_FAILED;
    if (font_ == FLUID_FAILED)
      throw ContentError("cannot load the sound font " + soundFont.string());
  }

  Samples play(const NoteList& list) {
    // Some instruments bring reverberation of their own, whatever their channel asks for.
    fluid_synth_reverb_on(synth_.get(), allEffectGroups, list.reverb > 0);
    const int channels = static_cast<int>(list.tracks.size());
    for (int channel = 0; channel < channels; ++channel) {
      prepare(channel, list.tracks[channel].instrument, list.reverb);
    }
    Samples samples;
    // Whole blocks are made, so the result can run past the end: 1 second is 44100 samples and
    // gives 690 blocks, or 44160 samples.
    for (const size_t end = samplesIn(endOf(list)); samples.size() < end;) {
      for (int channel = 0; channel < channels; ++channel) {
        for (const Note& note : list.tracks[channel].notes)
          follow(channel, note, samples.size() / blockSize);
      }
      renderBlock(samples);
    }
    return samples;
  }

private:
  void prepare(int channel, Instrument instrument, double reverb) {
    if (fluid_synth_program_select(synth_.get(), channel, font_, instrument.bank,
                                   instrument.program) != FLUID_OK) {
      throw ContentError("the sound font lacks program " + std::to_string(instrument.program));
    }
    // Makes a full turn of the wheel two octaves, which is why shape divides the bend by maxBend.
    fluid_synth_pitch_wheel_sens(synth_.get(), channel, NoteList::maxBend);
    fluid_synth_cc(synth_.get(), channel, reverbController, toController(reverb));
  }

  /// Does whatever the note asks for in this block.
  void follow(int channel, const Note& note, size_t block) {
    // Times become block numbers, each block lasting about 1.5 milliseconds. A note ends in the
    // block where the next one on its track begins; as notes are followed in order, its noteoff
    // goes out before the next noteon. The other way round, a repeated key would be silenced at
    // once.
    const size_t first = samplesIn(note.start) / blockSize;
    const size_t last = samplesIn(note.start + note.length) / blockSize;
    if (block < first || block > last) return;
    // Leaving out the last block keeps the divisor above zero for a note that starts and ends in
    // one block. Shaping comes before noteon, so a longer note starts with its own bend and
    // volume.
    if (block < last)
      shape(channel, note, static_cast<double>(block - first) / static_cast<double>(last - first));
    for (const int key : note.keys) {
      if (block == first) fluid_synth_noteon(synth_.get(), channel, key, note.velocity);
      if (block == last) fluid_synth_noteoff(synth_.get(), channel, key);
    }
  }

  void shape(int channel, const Note& note, double progress) {
    const double bend = valueAt(note.bend, progress) / NoteList::maxBend;
    // A bend of 12 is half of maxBend: 0.5 * 8191 rounds to 4096 and gives 12288. The - 1 keeps a
    // bend of 24 at 16383, the top of the range.
    fluid_synth_pitch_bend(synth_.get(), channel,
                           unbent + static_cast<int>(std::lround(bend * (unbent - 1))));
    fluid_synth_cc(synth_.get(), channel, expressionController,
                   toController(valueAt(note.swell, progress)));
    const double closed = 1 - valueAt(note.mouth, progress);
    // The filter offsets stay on the channel, so they are sent even when they are 0; otherwise a
    // note would keep the mouth of the one before.
    fluid_synth_set_gen(synth_.get(), channel, GEN_FILTERFC,
                        static_cast<float>(closed * closedMouthCutOff));
    fluid_synth_set_gen(synth_.get(), channel, GEN_FILTERQ,
                        note.mouth.size() > 1 ? mouthResonance : 0);
  }

  void renderBlock(Samples& samples) {
    std::array<float, blockSize> left{};
    std::array<float, blockSize> right{};
    fluid_synth_write_float(synth_.get(), blockSize, left.data(), 0, 1, right.data(), 0, 1);
    for (size_t index = 0; index < blockSize; ++index)
      samples.push_back(left[index] + right[index]);
  }

  // Declared before synth_ and so destroyed after it, since the synthesiser needs its settings for
  // as long as it lives.
  Handle<fluid_settings_t, delete_fluid_settings> settings_;
  Handle<fluid_synth_t, delete_fluid_synth> synth_;
  int font_ = FLUID_FAILED;
};

}  // namespace

Samples synthesise(const NoteList& list, const Path& soundFont) {
  return Synthesiser(soundFont).play(list);
}

}  // namespace vantoro::content
