#pragma once

// What the content store and the picture store serve: the news file, and the full-size copies of
// the pictures that the player has bought, signed with a key pair that the game server lends. It
// may use the rooms before it, `client/` to `game/`.
