#pragma once

// Who the player is: `LoginOwner`, through which alone the log-in state changes, its keys of the
// profile, and the one wait that the log-ins and the save choice share. It may use `client/` and
// `sync/` beside `player` and what lies below it.
