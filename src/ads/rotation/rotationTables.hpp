#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/rotation/rotationDocument.hpp"

namespace vantoro {

struct Context;

/// The four rotations: which source serves energy adverts, seat-lock adverts, the adverts after a
/// question paid with an ad token, and the venue's billboards.
enum class RotationKind { energy, lock, adToken, billboards };

/// How a rotation differs from the others.
struct RotationMember {
  std::string_view file;  ///< Its document, in the documents directory and in the content store.
  bool hasFreshQuery;     ///< Its address gets a random query, so that no cache answers.
  bool isThrottled;       ///< It asks at most once in `throttle`.
  bool hasDebugTable;     ///< Debug builds draw from a built-in table instead of downloading.
};

const RotationMember& rotationMember(RotationKind kind);

/// The edition, the device's country and the shop key that the rotation reads its document for.
RotationPlace rotationPlace(RotationKind kind, const Context& context);
/// What getCurrent() gives when the list drawn has no source at the cursor.
std::string defaultSource(RotationKind kind, const Context& context);
/// What is drawn when the document has no lists for the place.
std::vector<std::string> fallbackSources(RotationKind kind, const Context& context);

/// What a stored document that cannot be read is replaced by.
RotationConfig startUpTable(RotationKind kind, const RotationPlace& place);
/// What debug builds draw from, for the rotations that have such a table.
RotationConfig debugTable(RotationKind kind, const RotationPlace& place);

}  // namespace vantoro
