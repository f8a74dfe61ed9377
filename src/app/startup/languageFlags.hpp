#pragma once

#include <functional>
#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"
#include "shared/kinds/language.hpp"

namespace vantoro {

struct Context;

/// The six flags of a translated edition's first start, each of which shakes now and then.
class LanguageFlags {
public:
  /// `onChosen` may destroy the flags.
  LanguageFlags(Context& context, const Bounds& room,
                const std::function<void(Language)>& onChosen);

  const std::vector<Ref<DisplayObject>>& buttons() const { return group_->children(); }

private:
  void shakeLater(const Ref<Image>& flag);

  Context& context_;
  Owned<Group> group_;
  Scope scope_;
};

}  // namespace vantoro
