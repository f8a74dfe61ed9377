#pragma once

namespace vantoro {

/// The three places where the game has files.
enum class Directory {
  resources,  ///< Shipped with the game; read only.
  documents,  ///< Saves and downloads that must last.
  temporary,  ///< May be gone at the next start.
};

}  // namespace vantoro
