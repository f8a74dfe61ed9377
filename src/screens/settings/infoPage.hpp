#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "screens/settings/subPage.hpp"
#include "shared/kinds/editionKey.hpp"

namespace vantoro {

class SettingsActions;

/// A phrase by its key; empty when the catalogue has none.
using PhraseLookup = std::function<std::string(std::string_view)>;

/// The edition's legal notices and the line on trade marks. A phrase that the catalogue lacks is
/// left out with its line break, so no blank lines stand where it would have been.
std::string legalText(EditionKey edition, const PhraseLookup& phrase);

/// The way to the privacy policy, the legal text and the version.
class InfoPage : public SubPage {
public:
  InfoPage(const Context& gameContext, Group& parent, const Bounds& box, SettingsActions& actions);

  /// Adds the catalogue's version.
  void refresh() override;

private:
  Ref<ShadowText> addSmallPrint(std::string text, double fontSize, Vec2 position, double anchorX,
                                double wrapWidth = 0) const;
  /// Gives the y of its lower edge.
  double addSupplierCredit(double top) const;
  void addDisplayFigures(double top) const;
  std::string versionText() const;

  const SettingsActions& actions_;
  Ref<ShadowText> version_;
};

}  // namespace vantoro
