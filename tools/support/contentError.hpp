#pragma once

#include <stdexcept>

namespace vantoro::content {

/// A source that cannot be used, with the reason in words for its author. Whoever runs a recipe
/// catches it and adds the name of the source.
class ContentError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace vantoro::content
