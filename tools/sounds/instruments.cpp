/*
 * Turns the names used in note lists into MIDI numbers by searching two fixed tables, one of
 * programs and one of drum keys. An unknown name gives nullopt, which leaves the wording of the
 * error to the caller.
 */
#include "sounds/instruments.hpp"

#include <span>

namespace vantoro::content {
namespace {

constexpr int percussionBank = 128;

struct Entry {
  std::string_view name;
  int number;
};

constexpr Entry programs[] = {
    {"piano", 0},       {"celesta", 8},   {"glockenspiel", 9},  {"musicBox", 10},
    {"vibraphone", 11}, {"marimba", 12},  {"xylophone", 13},    {"bells", 14},
    {"guitar", 24},     {"bass", 32},     {"pizzicato", 45},    {"harp", 46},
    {"timpani", 47},    {"strings", 48},  {"voice", 53},        {"trumpet", 56},
    {"trombone", 57},   {"tuba", 58},     {"mutedTrumpet", 59}, {"horn", 60},
    {"brass", 61},      {"bassoon", 70},  {"clarinet", 71},     {"flute", 73},
    {"whistle", 78},    {"ocarina", 79},  {"kalimba", 108},     {"woodblock", 115},
    {"breath", 121},    {"applause", 126}};

// parseKey looks here before it reads a text as a note, whatever the track's instrument, so a row
// named "C4" would hide that note.
constexpr Entry drums[] = {{"kick", 36},   {"stick", 37},   {"snare", 38},      {"clap", 39},
                           {"hiHat", 42},  {"crash", 49},   {"tambourine", 54}, {"splash", 55},
                           {"cabasa", 69}, {"maracas", 70}, {"claves", 75},     {"triangle", 81}};

std::optional<int> find(std::span<const Entry> table, std::string_view name) {
  for (const Entry& entry : table) {
    if (entry.name == name) return entry.number;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Instrument> findInstrument(std::string_view name) {
  // The kit has no row in the table: it is program 0, the default, of the percussion bank, while
  // the programs below keep bank 0.
  if (name == "drums") return Instrument{.bank = percussionBank};
  if (const auto program = find(programs, name)) return Instrument{*program};
  return std::nullopt;
}

std::optional<int> findDrum(std::string_view name) {
  return find(drums, name);
}

}  // namespace vantoro::content
