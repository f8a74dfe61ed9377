/*
 * Cleans a raw sound and sets its level, in an order that matters. Rumble goes first, so that it
 * counts neither towards the peak nor the loudness; then the quiet end is cut and both ends are
 * faded, and the gain is worked out from what is left. The lead-in of silence comes last, so the
 * fade falls on the sound itself.
 */
#include "sounds/mastering.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "support/contentError.hpp"

namespace vantoro::content {
namespace {

constexpr double rumbleHertz = 50;
constexpr double silence = -100;   // Decibels of full scale.
constexpr double inaudible = -50;  // Decibels below the peak.
/// Leaves room for the overshoot of lossy encoding.
constexpr double peakCeiling = -3;
constexpr size_t loudnessWindow = samplesIn(0.2);
constexpr size_t fadeInLength = samplesIn(0.002);
/// Lossy encoding smears a sharp attack backwards, which would click on the very first sample.
constexpr size_t leadInLength = samplesIn(0.006);
constexpr double fadeOutShare = 0.25;

double amplitude(double decibels) {
  return std::pow(10, decibels / 20);
}

double peakOf(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// The root mean square of the loudest window.
double levelOf(const Samples& samples) {
  double energy = 0;
  double most = 0;
  for (size_t index = 0; index < samples.size(); ++index) {
    energy += std::pow(samples[index], 2);
    // Keeps a running sum over the last 8820 samples. A shorter sound is still divided by the full
    // window, so 0.1 seconds of steady tone measures about 3 decibels lower than 0.2 seconds.
    if (index >= loudnessWindow) energy -= std::pow(samples[index - loudnessWindow], 2);
    most = std::max(most, energy);
  }
  return std::sqrt(most / loudnessWindow);
}

// rumble follows the slow part of the signal, moving about 0.7% of the way to each sample; taking
// it away leaves the faster part.
void removeRumble(Samples& samples) {
  constexpr double rate = 2 * std::numbers::pi * rumbleHertz / sampleRate;
  double rumble = 0;
  for (float& sample : samples) {
    rumble += rate * (sample - rumble);
    sample -= static_cast<float>(rumble);
  }
}

// The factor climbs from 0 along half a cosine wave, through 0.5 midway. Given a reverse iterator,
// it fades the end out.
void fadeIn(auto first, size_t length) {
  for (size_t index = 0; index < length; ++index, ++first) {
    const double progress = static_cast<double>(index) / static_cast<double>(length);
    *first *= static_cast<float>((1 - std::cos(std::numbers::pi * progress)) / 2);
  }
}

}  // namespace

Samples mastered(Samples samples, double loudness) {
  removeRumble(samples);
  const double rawPeak = peakOf(samples);
  // An empty sound has peak 0 and is refused here too, so the loop below has a last sample to look
  // at; it stops at the loudest one at the latest.
  if (rawPeak < amplitude(silence)) throw ContentError("it makes no sound");
  while (std::abs(samples.back()) < rawPeak * amplitude(inaudible)) samples.pop_back();

  fadeIn(samples.begin(), std::min(fadeInLength, samples.size()));
  fadeIn(samples.rbegin(), static_cast<size_t>(fadeOutShare * static_cast<double>(samples.size())));

  // The smaller gain wins. With loudness -18, a level of 0.05 asks for 2.52, but a peak of 0.5
  // allows only 1.42, so the sound stays quieter than asked.
  const double gain =
      std::min(amplitude(loudness) / levelOf(samples), amplitude(peakCeiling) / peakOf(samples));
  for (float& sample : samples) sample *= static_cast<float>(gain);
  samples.insert(samples.begin(), leadInLength, 0);
  return samples;
}

}  // namespace vantoro::content
