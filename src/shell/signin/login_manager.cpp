/*
 * Carries a sign-in from the platform account or a guest session through to an installed save and
 * the next screen. The games path runs from the service's code to a user, then to the cloud copy,
 * InstallDocument and SwitchScreenAfterLogin. The guest path shares the choice and installation of
 * data but ends by updating the profile, without moving the UI. The steps are asynchronous, so the
 * callbacks that use the manager test its watch before touching it.
 */
#include "shell/signin/login_manager.h"

#include "core/all_engagement_events.h"
#include "core/dev_settings.h"
#include "platform/services.h"
#include "shell/base_screen.h"
#include "shell/model/cloud_paths.h"
#include "shell/model/data_manager.h"
#include "shell/model/save_store.h"
#include "shell/profile/profile_screen.h"
#include "shell/signin/engagement.h"
#include "shell/signin/login_screen.h"
#include "shell/signin/sign_in_wallet.h"
#include "shell/user_interface.h"

namespace {

constexpr const char* kCancelledEvent = "GPGS_LoginFailedORCancelled_FromProfileScreen";

UserInterface* Hub() {
    return UserInterface::instance();
}

platform::Services& Services() {
    return platform::services();
}

}  // namespace

void LoginManager::Awake() {
    SingletonBaseClass::Awake();
    // A duplicate manager must not replace the hooks of the real one.
    if (!IsInstance()) return;
    if (auto* data = DataManager::instance()) {
        data->startGuestSignIn = [this] { OnAnonumyousLoginBackend(); };
        data->renewGamesSignIn = [this] { InitiateGooglePlayGames(); };
    }
}

void LoginManager::OnDestroy() {
    // The same test keeps a dying duplicate from clearing the live hooks. The real instance must
    // clear them, since they hold a bare pointer to it.
    if (!IsInstance()) return;
    if (auto* data = DataManager::instance()) {
        data->startGuestSignIn = {};
        data->renewGamesSignIn = {};
    }
}

void LoginManager::SetRequester(BaseScreen* requester) {
    screen = requester;
    screenAlive = requester ? requester->watch() : engine::Watch{};
}

// The raw pointer is never reset when its screen dies; the watch taken with it turns it into null
// here.
BaseScreen* LoginManager::requester() const {
    return screenAlive ? screen : nullptr;
}

bool LoginManager::MatchUnderway() {
    return Hub() && Hub()->isGameStarted;
}

// ---- The games-account sign-in ----

void LoginManager::OnGooglePlayServiceLogin() {
    // No sign-in will start and so no answer will come, which is why the requester is released at
    // once.
    if (Services().games().IsAuthenticated() || MatchUnderway()) {
        ReleaseRequester();
        return;
    }
    Services().games().SignIn([alive = watch(), this](const platform::Result<>& result) {
        if (alive) OnGamesSignIn(result.status);
    });
}

void LoginManager::OnGamesSignIn(platform::Status status) {
    // A cancellation is logged and then handled like any other failure below.
    if (status == platform::Status::Cancelled) signin::LogEvent(kCancelledEvent);
    if (status != platform::Status::Ok) {
        ReleaseRequester();
        return;
    }
    OnGooglePlayServicesFirebaseLogin(Services().games().ServerAuthCode());
    if (!Hub()) return;
    // The cast gives null when the profile screen is not there, and the sign-in goes on without
    // this step.
    if (auto* profile = dynamic_cast<ProfileScreen*>(Hub()->GetCurrentScreen(ScreenNames::Profile))) {
        profile->EnableLogutButton();
        signin::LogEvent(AllEngagementEvents::GA_playGames_Popup_loginEvent);
    }
}

void LoginManager::OnGooglePlayServicesFirebaseLogin(const QString& serverCode) {
    Services().auth().SignInWithGamesCode(
        serverCode, [alive = watch(), this](const platform::Result<platform::AuthUser>& user) {
            if (!alive) return;
            if (!user.ok()) return AbandonSignIn();
            getDataFromServer(user.value.userId, true);
            GetTimeFromServer(user.value.userId);
        });
}

void LoginManager::getDataFromServer(const QString& userId, bool isGoogleLogin) {
    if (!Hub()) return;
    Hub()->saves().ReadCloudCopy(
        userId, [alive = watch(), this, userId, isGoogleLogin](SaveStore::CloudRead read) {
            if (!alive) return;
            if (read.outcome == SaveStore::CloudCopy::Failed) return AbandonSignIn();
            // A match may have begun during the read; installing a document now would replace the
            // model under it.
            if (MatchUnderway()) return;
            SaveData document = ChooseDocument(read.outcome == SaveStore::CloudCopy::Found
                                                   ? std::optional<SaveData>(read.document)
                                                   : std::nullopt);
            // Written over whichever copy was chosen, so the save belongs to the user who has just
            // signed in.
            document.playerSaveData.userId = userId;
            document.isLoggedIn = true;
            // InitiateGooglePlayGames reads this flag from the saved document to decide whether to
            // renew the sign-in.
            if (isGoogleLogin) document.isGooglePlayAuthValid = true;
            // Must come before the screen switch, which reads the player's name from the installed
            // model.
            if (!InstallDocument(document)) return AbandonSignIn();
            SwitchScreenAfterLogin();
        });
}

// A damaged cloud copy was set aside by the store; the local data stands in for it, as for a missing one.
SaveData LoginManager::ChooseDocument(const std::optional<SaveData>& cloud) {
    if (cloud) return *cloud;
    UserInterface& hub = *Hub();
    const BoosterCounts counts = signin::PrepareWallet(hub.saves());
    return SaveData(hub.playerSaveData(), counts);
}

// Stops at the first failure: the wallet changes only after both the document and the model are
// accepted. If the model is refused, the document has already been written.
bool LoginManager::InstallDocument(const SaveData& document) {
    UserInterface& hub = *Hub();
    if (!hub.saves().WriteDocument(document)) return false;
    if (!hub.SetPlayerSaveData(document.playerSaveData)) return false;
    signin::InstallWallet(document.boosterCounts);
    return true;
}

// ---- The guest sign-ins ----

void LoginManager::OnAnonumyousLoginBackend() {
    // Lets one guest sign-in run at a time. The flag spans both the sign-in and the cloud read, so
    // each way out of either step in a living manager has to clear it.
    if (isAuthenticating) return;
    isAuthenticating = true;
    Services().auth().SignInAnonymously(
        [alive = watch(), this](const platform::Result<platform::AuthUser>& user) {
            if (!alive) return;
            if (!user.ok()) {
                isAuthenticating = false;
                return;
            }
            getDataFromServerBackend(user.value.userId);
            GetTimeFromServer(user.value.userId);
        });
}

void LoginManager::getDataFromServerBackend(const QString& userId) {
    if (!Hub()) {
        isAuthenticating = false;
        return;
    }
    Hub()->saves().ReadCloudCopy(userId, [alive = watch(), this, userId](SaveStore::CloudRead read) {
        if (!alive) return;
        // A failed read installs nothing and keeps the local data, yet the profile is still
        // updated and the flag cleared below.
        if (read.outcome != SaveStore::CloudCopy::Failed && Hub()) {
            SaveData document = ChooseDocument(read.outcome == SaveStore::CloudCopy::Found
                                                   ? std::optional<SaveData>(read.document)
                                                   : std::nullopt);
            document.playerSaveData.userId = userId;
            document.playerSaveData.isGuestLoggedin = true;
            InstallDocument(document);
        }
        profiles.UpdateProfile();
        isAuthenticating = false;
    });
}

// ---- Where the player goes next ----

void LoginManager::SwitchScreenAfterLogin() {
    UserInterface* hub = Hub();
    if (!hub || MatchUnderway()) return;
    BaseScreen* asked = requester();
    const auto toMap = [hub] { hub->SwitchScreen(ScreenNames::LevelSelectionScreen); };
    const auto firstProfileOrMap = [this, hub, toMap] {
        // An empty name means the player has no profile yet, so one is created before the map is
        // shown.
        if (hub->playerSaveData()._name.isEmpty())
            profiles.CreateProfile();
        else
            toMap();
    };
    // With no living requester the UI goes straight to the map, or leaves a flag on the hub if a
    // transition is running.
    if (!asked) {
        if (hub->isInTransition)
            hub->hasAutoLoggedIn = true;
        else
            toMap();
        return;
    }
    if (!asked->popupRoot()) {
        firstProfileOrMap();
        return;
    }
    // Both tests are taken before the popup closes, because closing it may change which screens
    // count as shown.
    const bool overMenu = hub->IsScreenShown(ScreenNames::LevelSelectionScreen) ||
                          hub->IsScreenShown(ScreenNames::ChooseWarrior) ||
                          hub->IsScreenShown(ScreenNames::HintBuyPopup);
    const bool overLogin = hub->IsScreenShown(ScreenNames::Login);
    asked->ClosePopup(false);
    if (overMenu)
        toMap();
    else if (overLogin)
        firstProfileOrMap();
}

void LoginManager::ReleaseRequester() {
    UserInterface* hub = Hub();
    if (!hub) return;
    // Works from what the hub shows, not from the stored requester: the front screen is reset if
    // it is the login screen, then the current popup is closed if it is active.
    const std::vector<BaseScreen*> screens = hub->ShownScreens();
    if (!screens.empty())
        if (auto* login = dynamic_cast<LoginScreen*>(screens.front())) login->ResetScreen();
    for (BaseScreen* popup : hub->OpenPopups()) {
        if (popup->node() == hub->currentPopUp && popup->node().activeInHierarchy()) {
            popup->ClosePopup(false);
            break;
        }
    }
}

void LoginManager::AbandonSignIn() {
    // While the games service stays authenticated, OnGooglePlayServiceLogin returns early, so a
    // retry would never reach the authentication step.
    Services().games().SignOut();
    ReleaseRequester();
}

// ---- Sign-out and the silent renewal ----

void LoginManager::InitiateGooglePlayGames() {
    // Renews only for a player whose saved document records a games sign-in; guests are left
    // alone.
    if (!Hub() || !Hub()->saves().ReadDocument().isGooglePlayAuthValid) return;
    if (Services().games().IsAuthenticated()) return;
    Services().games().AuthenticateSilently([](const platform::Result<>&) {});
}

void LoginManager::SignOut() {
    Services().games().SignOut();
    Services().auth().SignOut();
    // Clears every stored preference, not just those of the sign-in.
    Services().preferences().DeleteAll();
    if (Hub()) Hub()->SwitchScreen(ScreenNames::Login);
}
