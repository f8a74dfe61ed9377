#pragma once

namespace vantoro {

inline constexpr const char* venueSceneName = "game";
inline constexpr const char* editorSceneName = "editScene";
/// The empty scene that the game passes through to have the others built afresh.
inline constexpr const char* bounceSceneName = "debugTempScene";

}  // namespace vantoro
