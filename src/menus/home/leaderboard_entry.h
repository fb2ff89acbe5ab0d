#pragma once
// The way to the leaderboard, from the home screen's button and from the tab bar: the board itself for a
// player signed in with the games account, else the offer to sign in. Offline it says so and opens nothing.

namespace menus {

// False when offline (the connection check has shown its notice); the caller plays its refusal.
bool OpenLeaderboard();

}  // namespace menus
