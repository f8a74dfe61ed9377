#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/kinds/infoPopupKind.hpp"
#include "shared/kinds/language.hpp"

namespace vantoro {

class Phrases;

/// The builds that have texts of their own.
struct HostBuild {
  bool isTV = false;
  bool isVideoBuild = false;
};

/// What the host says for a kind, in the language in use; nothing for a kind that never opens.
/// `text` ends the first page of the kinds that take one.
std::vector<std::string> infoPopupPages(InfoPopupKind kind, const Phrases& phrases, HostBuild build,
                                        std::string_view text = {});

/// False for the kinds that are panels.
bool isSpoken(InfoPopupKind kind);
/// The daily and the friends' bonus, whose panels slide in from halfway out.
bool isBonusPanel(InfoPopupKind kind);

/// Of every page of a kind's bubble, on a screen whose shorter side is `shorterSide`.
double speechFontSize(InfoPopupKind kind, Language language, std::string_view font,
                      double shorterSide);

}  // namespace vantoro
