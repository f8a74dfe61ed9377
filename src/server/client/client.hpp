#pragma once

// How a request to the game server travels: its envelope and enciphered package, its own timer
// and resends, and the records that the methods send and answer. The first of the server's rooms:
// it may use `player` and what lies below it, and no other room.
