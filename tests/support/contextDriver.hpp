#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "shared/sharedServices.hpp"
#include "support/screenDriver.hpp"

namespace vantoro {

/// The files of an edition in tests/editions, for TestOptions::resources.
std::map<std::string, std::string> testEdition(std::string_view name);

/// The shared services alone on a test platform, for a module that needs only a Context. Unlike the
/// game it holds no turn back.
class ContextDriver : public ScreenDriver {
public:
  explicit ContextDriver(TestOptions testOptions = {});

  /// Another one after each restart.
  Context& context() const { return services_->context(); }
  SharedServices& services() const { return *services_; }
  /// The blocks of the venue as the edition ships it, which the player's seating is read from.
  int shippedBlocks() const;

private:
  void onStart() override;
  void onStop() override;
  void startServices();

  std::unique_ptr<SharedServices> services_;
};

}  // namespace vantoro
