/*
 * Checks the connection first and the account second; the result reflects only the connection.
 */
#include "menus/home/leaderboard_entry.h"

#include "core/common_utilities.h"
#include "shell/model/data_manager.h"
#include "shell/signin/login_manager.h"
#include "shell/user_interface.h"

namespace menus {

bool OpenLeaderboard() {
    if (!CommonUtilities::CheckInternetConnection()) return false;
    auto* data = DataManager::instance();
    // A guest login is not enough here, unlike in HomeScreen::SignedIn.
    if (data && data->_saveData().isGooglePlayAuthValid) {
        LoginManager::ShowLeaderboard();
        return true;
    }
    if (auto* hub = UserInterface::instance()) hub->ShowPopup(ScreenNames::LeaderboardLoginPopup, {}, true);
    return true;
}

}  // namespace menus
