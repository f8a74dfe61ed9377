/*
 * Turns the text of a note list into a NoteList, line by line. NoteListReader splits a line into
 * words and takes it as a setting or a track; for a track it makes a TrackReader, which reads the
 * words in turn and appends notes straight to the list. The first broken line ends the reading
 * with an error. Beats become seconds while a track is read, so a tempo line affects only the
 * tracks below it.
 */
#include "sounds/noteList.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "support/contentError.hpp"

namespace vantoro::content {
namespace {

constexpr double secondsPerMinute = 60;
constexpr size_t none = std::string_view::npos;

// Gives at least one piece: an empty text gives one empty piece, and a doubled separator gives an
// empty one between. parseNumber and parseKey refuse those.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != none; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

double parseNumber(std::string_view text, double least, double most) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The whole text must be used up, so "1.5x" fails, and the negated range test also turns away
  // "nan", for which both comparisons are false.
  if (result.ec != std::errc() || result.ptr != end || !(value >= least && value <= most)) {
    throw ContentError(fmt::format("\"{}\" is not a number from {} to {}", text, least, most));
  }
  return value;
}

/// "C4", "F#5", "Bb2" or the name of a drum.
int parseKey(std::string_view text) {
  if (const auto drum = findDrum(text)) return *drum;
  // A letter's place in this string is its distance from C in semitones, the dots being black
  // keys. "F#5" gives (5 + 1) * 12 + 5 + 1 = 78.
  constexpr std::string_view letters = "C.D.EF.G.A.B";
  const std::string_view accidental = text.size() == 3 ? text.substr(1, 1) : "";
  if (text.size() != 2 + accidental.size() || text[0] < 'A' || text[0] > 'G' || text.back() < '0' ||
      text.back() > '8' || accidental.find_first_not_of("#b") != none) {
    throw ContentError(fmt::format("\"{}\" is not a note", text));
  }
  const int octave = text.back() - '0';
  return (octave + 1) * 12 + static_cast<int>(letters.find(text[0])) + (accidental == "#") -
         (accidental == "b");
}

Contour parseShares(std::string_view text) {
  Contour contour;
  for (const auto point : split(text, '>')) contour.push_back(parseNumber(point, 0, 1));
  return contour;
}

/// Reads the words of one track. Length, velocity, swell and mouth hold until they are changed.
class TrackReader {
public:
  TrackReader(Track& track, double secondsPerBeat)
      : track_(track), secondsPerBeat_(secondsPerBeat) {
    next_.length = secondsPerBeat;
  }

  void read(std::string_view word) {
    if (const size_t equals = word.find('='); equals != none) {
      return set(word.substr(0, equals), word.substr(equals + 1));
    }
    const size_t colon = word.find(':');
    if (colon != none)
      next_.length = parseNumber(word.substr(colon + 1), 0.01, 64) * secondsPerBeat_;
    // "-" is a rest: it adds no note but still moves the start along. At tempo 120 a beat is 0.5
    // seconds, so "C4:3" takes 1.5 seconds, and so does an "E4" after it.
    if (const auto pitches = word.substr(0, colon); pitches != "-") play(pitches);
    next_.start += next_.length;
    if (next_.start > NoteList::maxSeconds) {
      throw ContentError(fmt::format("the sound is longer than {} seconds", NoteList::maxSeconds));
    }
  }

private:
  void set(std::string_view name, std::string_view value) {
    if (name == "v") {
      next_.velocity = static_cast<int>(parseNumber(value, 1, 127));
    } else if (name == "swell") {
      next_.swell = parseShares(value);
    } else if (name == "mouth") {
      next_.mouth = parseShares(value);
    } else {
      throw ContentError(fmt::format("\"{}\" is not v, swell or mouth", name));
    }
  }

  void play(std::string_view pitches) {
    // A copy, so the keys and bend of this note do not reach the next one, while the held values
    // do.
    Note note = next_;
    const auto slide = split(pitches, '>');
    for (const auto key : split(slide.front(), '+')) note.keys.push_back(parseKey(key));
    for (size_t index = 1; index < slide.size(); ++index) {
      // Measured from the first key and applied to the whole chord: "C4+E4>D4" gives keys 60 and
      // 64 and the bend 0, 2.
      note.bend.push_back(parseKey(slide[index]) - note.keys.front());
      if (std::abs(note.bend.back()) > NoteList::maxBend) {
        throw ContentError(fmt::format("\"{}\" slides more than two octaves", pitches));
      }
    }
    track_.notes.push_back(std::move(note));
  }

  Track& track_;
  double secondsPerBeat_;
  Note next_;
};

class NoteListReader {
public:
  void readLine(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    // Only a word that begins with # starts a comment, so "F#5" is read whole. A carriage return
    // counts as white space and drops out.
    for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(word);
    if (words.empty()) return;
    // Comes before the count of words, since a track may have any number of them, even none after
    // its name.
    if (words[0].ends_with(':')) return readTrack(words);
    if (words.size() != 2)
      throw ContentError("expected \"setting value\" or \"instrument: notes\"");
    readSetting(words[0], words[1]);
  }

  const NoteList& list() const { return list_; }

private:
  void readSetting(const std::string& name, const std::string& value) {
    if (name == "tempo") {
      tempo_ = parseNumber(value, 20, 6000);
    } else if (name == "loudness") {
      list_.loudness = parseNumber(value, -50, -6);
    } else if (name == "reverb") {
      list_.reverb = parseNumber(value, 0, 1);
    } else if (name == "length") {
      list_.length = parseNumber(value, 0.02, NoteList::maxSeconds);
    } else {
      throw ContentError(fmt::format("\"{}\" is not tempo, loudness, reverb or length", name));
    }
  }

  void readTrack(const std::vector<std::string>& words) {
    const std::string name = words[0].substr(0, words[0].size() - 1);
    const auto instrument = findInstrument(name);
    if (!instrument) throw ContentError(fmt::format("\"{}\" is not an instrument", name));
    if (list_.tracks.size() == NoteList::maxTracks) {
      throw ContentError(fmt::format("more than {} tracks", NoteList::maxTracks));
    }
    // The reader refers to an element of list_.tracks, so it must not outlive this call: adding
    // another track may move the elements.
    TrackReader reader(list_.tracks.emplace_back(Track{*instrument}), secondsPerMinute / tempo_);
    for (size_t index = 1; index < words.size(); ++index) reader.read(words[index]);
  }

  NoteList list_;
  double tempo_ = 120;
};

}  // namespace

double valueAt(const Contour& contour, double progress) {
  // The contour {0, 4, 0} at progress 0.25 gives position 0.5 and so the value 2. An empty contour
  // would make size() - 1 wrap round. At the last value, the min below keeps the second index
  // inside.
  const double position = std::clamp(progress, 0.0, 1.0) * static_cast<double>(contour.size() - 1);
  const auto index = static_cast<size_t>(position);
  return std::lerp(contour[index], contour[std::min(index + 1, contour.size() - 1)],
                   position - std::floor(position));
}

NoteList parseNoteList(std::string_view text) {
  NoteListReader reader;
  const auto lines = split(text, '\n');
  for (size_t index = 0; index < lines.size(); ++index) {
    try {
      reader.readLine(lines[index]);
    } catch (const ContentError& error) {
      // Lines are counted from 1, with blank lines and comments included, as an editor shows them.
      throw ContentError(fmt::format("line {}: {}", index + 1, error.what()));
    }
  }
  return reader.list();
}

}  // namespace vantoro::content
