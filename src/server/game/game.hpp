#pragma once

// The game server's client, `RemoteConnect`: the check-in, the save choice, the progress, service,
// promo-code and advert methods, the log-outs and the friends' timeline. It may use the rooms
// before it, and reaches the log-ins above it only through `NetworkLogins`.
