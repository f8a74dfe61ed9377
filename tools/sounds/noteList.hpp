#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "sounds/instruments.hpp"

namespace vantoro::content {

/// Values spread evenly over the length of a note, joined by straight lines. Never empty.
using Contour = std::vector<double>;

/// The value at `progress`, from 0 to 1.
double valueAt(const Contour& contour, double progress);

/// Keys struck together. Times are in seconds.
struct Note {
  double start = 0;
  double length = 0;
  std::vector<int> keys;  ///< MIDI numbers: 60 is middle C.
  int velocity = 90;
  Contour bend{0};   ///< Semitones away from the keys.
  Contour swell{1};  ///< Share of the full volume.
  Contour mouth{1};  ///< From 0, muffled like "oo", to 1, the instrument's own tone.
};

struct Track {
  Instrument instrument;
  std::vector<Note> notes;  ///< One after the other.
};

/// One sound, as written in a ".notes" file; docs/content.md describes the format.
struct NoteList {
  static constexpr int maxTracks = 16;
  static constexpr int maxBend = 24;
  static constexpr double maxSeconds = 30;

  double loudness = -18;         ///< Decibels below full scale, over the loudest fifth of a second.
  double reverb = 0.2;           ///< From 0, dry, to 1.
  std::optional<double> length;  ///< Seconds at most; otherwise it rings until it has died away.
  std::vector<Track> tracks;
};

/// Throws ContentError, naming the line.
NoteList parseNoteList(std::string_view text);

}  // namespace vantoro::content
