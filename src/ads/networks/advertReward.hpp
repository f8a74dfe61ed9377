#pragma once

namespace vantoro {

struct AdNetworkParts;

/// How an advert watched for a seat lock lifts it.
enum class LockRelease {
  remove,    ///< The lock goes.
  windBack,  ///< The lock's stamp moves six hours back, longer than any lock lasts.
};

/// Pays for a watched advert of the kind asked for: energy as reward cans, or the lifted lock of
/// the seat that it was asked for; either then draws that kind's rotation afresh and saves. Any
/// other kind pays nothing, and the request stays as it was.
void payWatchedAdvert(const AdNetworkParts& game, LockRelease release);

}  // namespace vantoro
