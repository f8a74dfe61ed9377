#pragma once

#include <string>

#include "overlay/host/hostPresentation.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

struct HostModules;

/// A few words on a plain panel, which a touch or the centre key closes.
class PlainPanel final : public HostPresentation {
public:
  PlainPanel(const HostModules& game, Group& parent, const std::string& text);

  void step(Milliseconds elapsed) override;
  void touch(TouchPhase phase) override;
  void layOut() override;

private:
  const HostModules& game_;
  Ref<Group> group_;
  bool isComplete_ = false;
  bool touchMayClose_ = false;
};

}  // namespace vantoro
