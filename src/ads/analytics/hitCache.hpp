#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/time.hpp"
#include "platform/net/url.hpp"

namespace vantoro {

class Json;

/// A hit that could not be delivered, kept to be sent again.
struct CachedHit {
  std::uint64_t id = 0;  ///< Within the run; not saved.
  FormFields fields;
  EpochTime cachetime;      ///< When its first send failed.
  bool isInFlight = false;  ///< Being sent again now; not saved.
};

/// The hits that wait to be sent again, oldest first, as the file keeps them: an array of objects
/// of the hit's fields and its `cachetime` in epoch seconds.
///
/// It is bounded: a long time offline neither grows the file without end nor resends stale hits.
class HitCache {
public:
  /// A failed hit beyond this many drops the oldest.
  static constexpr std::size_t capacity = 1001;
  /// Older hits are dropped, unsent, when the cache is read.
  static constexpr Seconds maxAge = 48h;

  /// Replaces the cache with the hits of a saved file that are no older than `maxAge`. An entry
  /// that is no object, has no `cachetime`, or holds a field that is not a known name with a text
  /// or a number, is dropped.
  void read(const Json& document, EpochTime now);
  /// What the file holds, also when that is no hit at all.
  Json document() const;

  void add(FormFields fields, EpochTime failedAt);
  /// Marks the oldest hits that are not in flight as in flight, until `maxInFlight` are, and
  /// returns their ids. A hit in flight is never handed out again.
  std::vector<std::uint64_t> takeForResend(int maxInFlight);
  /// Null once it has gone.
  const CachedHit* find(std::uint64_t id) const;
  void delivered(std::uint64_t id);
  /// It keeps its place and its time, and may be sent again later.
  void failedAgain(std::uint64_t id);

  const std::vector<CachedHit>& hits() const { return hits_; }
  bool empty() const { return hits_.empty(); }

private:
  std::vector<CachedHit> hits_;
  std::uint64_t lastId_ = 0;
};

}  // namespace vantoro
