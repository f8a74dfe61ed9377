#pragma once

#include <optional>
#include <vector>

#include "platform/json/json.hpp"
#include "shared/catalogue/catalogue.hpp"

namespace vantoro {

class Platform;

/// Turns catalogue documents into catalogues, and knows the built-in one that mends them.
class CatalogueReader {
public:
  /// Puts the built-in document together from "catalogue/" and the settings.
  explicit CatalogueReader(const Platform& platform);

  const Catalogue& builtIn() const { return builtIn_; }
  /// In the form that the content store serves.
  const Json& builtInDocument() const { return builtInDocument_; }

  /// A field that is absent stays absent. One of the wrong type, a `rechargeTime` that is not above
  /// 0, a language without phrases and a missing piece of the timeline take the built-in value, and
  /// file names that are not plain picture names are dropped.
  Catalogue read(Json document) const;

private:
  Json builtInDocument_;
  Catalogue builtIn_;
};

/// Leaves out the rows whose picture has no plain picture name.
std::vector<AdvertRow> readAdvertRows(const Json& rows);

}  // namespace vantoro
