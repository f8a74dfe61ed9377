#pragma once

// The log-ins to an account: the social network's on either road, with its chain, permissions and
// the friends who play with their pictures, and the game networks'; the offer to log in, its code
// pop-up and invitations. The last of the server's rooms, it may use every room before it.
