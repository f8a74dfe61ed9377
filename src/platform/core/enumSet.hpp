#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace vantoro {

/// A set of the enumerators of an enum whose values run from 0 to `last`, walked in the order of
/// the enumerators. It is a word of bits, so it costs nothing to copy or compare.
///
///     using SavedFiles = EnumSet<SavedFile, SavedFile::unlockData>;
template <class Enum, Enum last>
class EnumSet {
public:
  /// How many enumerators it can hold.
  static constexpr std::size_t capacity = static_cast<std::size_t>(last) + 1;
  static_assert(capacity <= 64, "An EnumSet holds at most 64 enumerators.");

  /// Walks the members in the order of the enumerators.
  class Iterator {
  public:
    using value_type = Enum;
    using difference_type = std::ptrdiff_t;

    constexpr Iterator() = default;
    constexpr Enum operator*() const { return static_cast<Enum>(index_); }
    constexpr Iterator& operator++() {
      index_ = next(bits_, index_ + 1);
      return *this;
    }
    constexpr Iterator operator++(int) {
      const Iterator before = *this;
      ++*this;
      return before;
    }
    friend constexpr bool operator==(const Iterator&, const Iterator&) = default;

  private:
    friend class EnumSet;
    constexpr Iterator(std::uint64_t bits, std::size_t index) : bits_(bits), index_(index) {}

    std::uint64_t bits_ = 0;
    std::size_t index_ = capacity;
  };

  constexpr EnumSet() = default;
  constexpr EnumSet(std::initializer_list<Enum> members) {
    for (const Enum member : members) insert(member);
  }

  constexpr bool contains(Enum member) const { return (bits_ & bit(member)) != 0; }
  constexpr bool containsAny(EnumSet other) const { return (bits_ & other.bits_) != 0; }
  constexpr bool empty() const { return bits_ == 0; }

  constexpr void insert(Enum member) { bits_ |= bit(member); }
  constexpr void erase(Enum member) { bits_ &= ~bit(member); }
  constexpr void clear() { bits_ = 0; }

  constexpr EnumSet& operator|=(EnumSet other) {
    bits_ |= other.bits_;
    return *this;
  }
  constexpr EnumSet& operator&=(EnumSet other) {
    bits_ &= other.bits_;
    return *this;
  }
  friend constexpr EnumSet operator|(EnumSet one, EnumSet other) { return one |= other; }
  friend constexpr EnumSet operator&(EnumSet one, EnumSet other) { return one &= other; }
  friend constexpr bool operator==(EnumSet, EnumSet) = default;

  constexpr Iterator begin() const { return {bits_, next(bits_, 0)}; }
  constexpr Iterator end() const { return {bits_, capacity}; }

private:
  static constexpr std::uint64_t bit(Enum member) {
    return std::uint64_t{1} << static_cast<std::size_t>(member);
  }
  static constexpr std::size_t next(std::uint64_t bits, std::size_t from) {
    while (from < capacity && (bits & (std::uint64_t{1} << from)) == 0) ++from;
    return from;
  }

  std::uint64_t bits_ = 0;
};

}  // namespace vantoro
