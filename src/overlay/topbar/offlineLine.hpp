#pragma once

#include "platform/display/scope.hpp"

namespace vantoro {

class HeaderItems;
struct Context;

/// Gives the ticker one line each time the network is lost. Only the first for a player whose
/// check-in has failed has any words.
class OfflineLine {
public:
  OfflineLine(const Context& context, HeaderItems& headerItems);

private:
  void raise();

  const Context& context_;
  HeaderItems& headerItems_;
  bool isUp_ = false;
  bool hasToldOfCheckIn_ = false;
  Scope scope_;
};

}  // namespace vantoro
