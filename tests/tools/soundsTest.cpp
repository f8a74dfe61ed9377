/*
 * Checks the reading of note lists on short texts, then measures the game's own sound files. For
 * those, decode turns a file into samples and peakOf gives the loudest of a stretch, so the folder
 * of built sounds has to exist.
 */
#include <gmock/gmock.h>
#include <sndfile.h>

#include <span>

#include "sounds/noteList.hpp"
#include "sounds/samples.hpp"
#include "support/contentError.hpp"
#include "support/files.hpp"
#include "support/handle.hpp"

namespace vantoro::content {
namespace {

using testing::ElementsAre;

float peakOf(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

Samples decode(const Path& file) {
  SF_INFO info{};
  const Handle<SNDFILE, sf_close> sound(sf_open(file.c_str(), SFM_READ, &info));
  if (!sound) return {};
  // Counts the samples of all channels. The resize then drops what the file did not deliver.
  Samples samples(info.frames * info.channels);
  samples.resize(sf_read_float(sound.get(), samples.data(), std::ssize(samples)));
  return samples;
}

TEST(NoteListTest, ReadsChordsRestsSlidesAndSettingsThatHold) {
  const NoteList list =
      parseNoteList("tempo 60\nharp: C4+F#4 -:0.5 v=40 Bb3>C4>A3 # Down.\ndrums: clap");
  ASSERT_EQ(list.tracks.size(), 2);
  const auto& notes = list.tracks[0].notes;
  ASSERT_EQ(notes.size(), 2);
  EXPECT_THAT(notes[0].keys, ElementsAre(60, 66));
  EXPECT_EQ(notes[1].start, 1.5);
  // The 0.5 given to the rest holds for the slide too. At tempo 60 the chord lasts one second and
  // the rest half, hence the start at 1.5.
  EXPECT_EQ(notes[1].length, 0.5);
  EXPECT_EQ(notes[1].velocity, 40);
  EXPECT_THAT(notes[1].keys, ElementsAre(58));
  // Bends count semitones from the first key, Bb3: C4 is +2 halfway and A3 is -1 at the end, so
  // three quarters of the way gives 0.5.
  EXPECT_EQ(valueAt(notes[1].bend, 0.75), 0.5);
  EXPECT_EQ(list.tracks[1].notes.at(0).start, 0);
}

TEST(NoteListTest, RefusesWhatItCannotPlay) {
  for (const char* text :
       {"kazoo: C4", "harp: C", "harp: Cx4", "harp: C4+", "harp: C4:0", "harp: C4:nan",
        "harp: C2>C6", "harp: v=200", "harp: C4:64 C4", "tempo", "speed 3"}) {
    EXPECT_THROW(parseNoteList(text), ContentError) << text;
  }
}

TEST(GameSoundsTest, AllDecodeStartPromptlyAndNeitherClipNorClick) {
  int count = 0;
  for (const Path& file :
       std::filesystem::recursive_directory_iterator(VANTORO_RESOURCE_DIR "/audio")) {
    if (!is_regular_file(file)) continue;
    SCOPED_TRACE(file);
    ++count;
    const Samples decoded = decode(file);
    const std::span samples(decoded);
    // Stops here for a file that did not decode, as the spans below need that many samples.
    ASSERT_GT(samples.size(), samplesIn(0.06));
    EXPECT_THAT(peakOf(samples), testing::AllOf(testing::Gt(0.1), testing::Lt(0.9)));
    EXPECT_GT(peakOf(samples.first(samplesIn(0.06))), 0.01);
    // A sound that starts or ends away from zero would be heard as a click.
    EXPECT_LT(peakOf(samples.first(8)), 0.003);
    EXPECT_LT(peakOf(samples.last(8)), 0.003);
  }
  // Without this, an empty folder would pass.
  EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace vantoro::content
