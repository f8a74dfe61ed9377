#pragma once

#include <string>

#include "screens/settings/subPage.hpp"
#include "shared/kinds/editionKey.hpp"

namespace vantoro {

class Phrases;
class SettingsActions;

/// The edition's legal notices and the line on trade marks. A missing phrase reads as empty.
std::string legalText(EditionKey edition, const Phrases& phrases);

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

  Ref<ShadowText> version_;
};

}  // namespace vantoro
