#pragma once

#include <initializer_list>
#include <ranges>
#include <utility>
#include <vector>

namespace vantoro {

/// A list numbered from 1, as seats, blocks, rows and achievements are everywhere.
template <class T>
class Numbered {
public:
  using value_type = T;

  Numbered() = default;
  explicit Numbered(int count, const T& value = T()) : items_(count, value) {}
  explicit Numbered(std::vector<T> items) : items_(std::move(items)) {}
  Numbered(std::initializer_list<T> items) : items_(items) {}

  int size() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }
  bool has(int number) const { return number >= 1 && number <= size(); }
  /// 1 to size(), for a loop.
  auto numbers() const { return std::views::iota(1, size() + 1); }

  /// The number must exist; use find() for one that came from outside.
  decltype(auto) operator[](int number) { return items_.at(number - 1); }
  decltype(auto) operator[](int number) const { return items_.at(number - 1); }
  T* find(int number) { return has(number) ? &items_[number - 1] : nullptr; }
  const T* find(int number) const { return has(number) ? &items_[number - 1] : nullptr; }

  decltype(auto) append(T item) { return items_.emplace_back(std::move(item)); }
  /// Lengthens the list to `count`; a longer one is left as it is.
  void padTo(int count, const T& value = T()) {
    if (count > size()) items_.resize(count, value);
  }
  void clear() { items_.clear(); }
  /// The later items move up one number.
  void erase(int number) { items_.erase(items_.begin() + (number - 1)); }
  /// Drops the items beyond `count`, or adds copies of `value` up to it.
  void resize(int count, const T& value = T()) { items_.resize(count, value); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  friend bool operator==(const Numbered&, const Numbered&) = default;

private:
  std::vector<T> items_;
};

}  // namespace vantoro
