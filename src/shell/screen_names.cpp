/*
 * One table of value and text pairs serves both directions, each by a linear search in which the
 * first match wins. The two functions are inverses for listed values only: a value outside the
 * table is written as its number, and that number is not read back. ScreenHolder relies on the
 * reading side when it turns line-up addresses into templates.
 */
#include "shell/screen_names.h"

#include <array>
#include <utility>

namespace {

using Entry = std::pair<ScreenNames, const char*>;
// The texts are what line-ups and templates contain, so a changed spelling here makes existing
// entries unreadable, odd spellings such as "AchivementScreen" included. A new screen needs its
// own entry before an address can name it. The array takes its length from the list, so there is
// no count to keep in step.
constexpr std::array kNames = {
    Entry{ScreenNames::None, "None"},
    Entry{ScreenNames::Login, "Login"},
    Entry{ScreenNames::Profile, "Profile"},
    Entry{ScreenNames::Home, "Home"},
    Entry{ScreenNames::ChooseWarrior, "ChooseWarrior"},
    Entry{ScreenNames::Loading, "Loading"},
    Entry{ScreenNames::GameScreen, "GameScreen"},
    Entry{ScreenNames::ProfileEdit, "ProfileEdit"},
    Entry{ScreenNames::CreateProfile, "CreateProfile"},
    Entry{ScreenNames::PauseScreen, "PauseScreen"},
    Entry{ScreenNames::GameOver, "GameOver"},
    Entry{ScreenNames::RateUS, "RateUS"},
    Entry{ScreenNames::Onboarding, "Onboarding"},
    Entry{ScreenNames::MenuTutorial, "MenuTutorial"},
    Entry{ScreenNames::HelpScreen, "HelpScreen"},
    Entry{ScreenNames::GoogleSignIn, "GoogleSignIn"},
    Entry{ScreenNames::ProfileLoginScreen, "ProfileLoginScreen"},
    Entry{ScreenNames::GoogleSignInLeaderBoards, "GoogleSignInLeaderBoards"},
    Entry{ScreenNames::SettingPopup, "SettingPopup"},
    Entry{ScreenNames::LevelSelectionScreen, "LevelSelectionScreen"},
    Entry{ScreenNames::FtueScreen, "FtueScreen"},
    Entry{ScreenNames::JigSawGameScreen, "JigSawGameScreen"},
    Entry{ScreenNames::JigSawLevelSelectionScreen, "JigSawLevelSelectionScreen"},
    Entry{ScreenNames::AchivementScreen, "AchivementScreen"},
    Entry{ScreenNames::ProfileLogoutScreen, "ProfileLogoutScreen"},
    Entry{ScreenNames::ReWind, "ReWind"},
    Entry{ScreenNames::Black, "Black"},
    Entry{ScreenNames::TutorialPopupScreen, "TutorialPopupScreen"},
    Entry{ScreenNames::Reward, "Reward"},
    Entry{ScreenNames::BoosterBuyPopup, "BoosterBuyPopup"},
    Entry{ScreenNames::DailyMissions, "DailyMissions"},
    Entry{ScreenNames::ShopScreen, "ShopScreen"},
    Entry{ScreenNames::MissionsSignInPopup, "MissionsSignInPopup"},
    Entry{ScreenNames::ShopLoginPopup, "ShopLoginPopup"},
    Entry{ScreenNames::LoginBlockerPopup, "LoginBlockerPopup"},
    Entry{ScreenNames::AdLoadingPopup, "AdLoadingPopup"},
    Entry{ScreenNames::BlackPopup, "BlackPopup"},
    Entry{ScreenNames::StreakChallenge, "StreakChallenge"},
    Entry{ScreenNames::StreakChallengeStartPopup, "StreakChallengeStartPopup"},
    Entry{ScreenNames::StreakChallengeFailPopup, "StreakChallengeFailPopup"},
    Entry{ScreenNames::ChallengeLoginPopup, "ChallengeLoginPopup"},
    Entry{ScreenNames::LevelRoadScreen, "LevelRoadScreen"},
    Entry{ScreenNames::AutoLoginPopup, "AutoLoginPopup"},
    Entry{ScreenNames::WarriorBuyPopup, "WarriorBuyPopup"},
    Entry{ScreenNames::RudidChallenge, "RudidChallenge"},
    Entry{ScreenNames::RudidChallengeFailPopup, "RudidChallengeFailPopup"},
    Entry{ScreenNames::CollectionScreen, "CollectionScreen"},
    Entry{ScreenNames::StoryPuzzleScreen, "StoryPuzzleScreen"},
    Entry{ScreenNames::HintBuyPopup, "HintBuyPopup"},
    Entry{ScreenNames::StoryHelpPopup, "StoryHelpPopup"},
    Entry{ScreenNames::LeaderboardLoginPopup, "LeaderboardLoginPopup"},
    Entry{ScreenNames::WarriorLevelPopup, "WarriorLevelPopup"},
    Entry{ScreenNames::RemoveAdsBuyPopup, "RemoveAdsBuyPopup"},
    Entry{ScreenNames::MidGameAdpopup, "MidGameAdpopup"},
    Entry{ScreenNames::DailyRewardPopup, "DailyRewardPopup"},
    Entry{ScreenNames::ZuzuvidRoulette, "ZuzuvidRoulette"},
    Entry{ScreenNames::OfferZone, "OfferZone"},
    Entry{ScreenNames::InternetUnavailable, "InternetUnavailable"},
    Entry{ScreenNames::OfferZoneInfo, "OfferZoneInfo"},
};

}  // namespace

QString ScreenNameText(ScreenNames name) {
    for (const auto& [value, text] : kNames)
        if (value == name) return text;
    // A value without an entry still gives a distinct text, its number in decimal, so a value of
    // 99 would become "99".
    return QString::number(int(name));
}

std::optional<ScreenNames> ScreenNameFromText(const QString& text) {
    // The match is exact and case-sensitive: "Login" is found, while "login" or "Login " gives
    // nothing.
    for (const auto& [value, name] : kNames)
        if (text == QLatin1String(name)) return value;
    return std::nullopt;
}
