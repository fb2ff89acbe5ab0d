#pragma once
// The one sign-in manager. It signs the player in with the games account (the games service gives a server
// code, the authentication service turns it into a user) or, in the background, as a guest; reads the
// player's cloud copy once, chooses between it and the local data, installs the result as the model and the
// wallet, and moves the UI on. It also signs out, renews a lapsed games sign-in, reads the server time stamp,
// keeps the turn clock of an interrupted match and posts the experience leaderboard.
//
// Whatever the outcome, the screen or popup that asked is released: a sign-in that fails, is cancelled,
// meets a fault of the authentication or the cloud, or cannot start at all never leaves it waiting.
#include <QDateTime>
#include <QString>
#include <functional>

#include "core/singleton.h"
#include "engine/core/lifetime.h"
#include "engine/runtime/fields.h"
#include "platform/services/result.h"
#include "shell/model/player_save_data.h"
#include "shell/profile/create_random_profile.h"

class BaseScreen;

class LoginManager : public SingletonBaseClass<LoginManager> {
public:
    // The screen or popup that starts a sign-in stores itself here first.
    void SetRequester(BaseScreen* screen);
    BaseScreen* requester() const;
    CreateRandomProfile& _randomProfileGenerator() { return profiles; }

    void OnGooglePlayServiceLogin();
    void OnAnonumyousLoginBackend();
    void SwitchScreenAfterLogin();
    void InitiateGooglePlayGames();
    void SignOut();
    void GetTimeFromServer(const QString& userId);

    // The turn clock of an interrupted match.
    void GetTimeFromServerMultiplayer(const QString& userId);
    void CheckFetchSucess();
    QString GetTimeSuffix() const;
    bool IsTimePassed();

    static void ShowLeaderboard();
    void UpdateLeaderboardScore(int score);

    bool isAuthenticating = false;
    bool isTurnTimeUTC = false;
    bool isfetched = false;
    QDateTime dateTime;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnGamesSignIn(platform::Status status);
    void OnGooglePlayServicesFirebaseLogin(const QString& serverCode);
    void getDataFromServer(const QString& userId, bool isGoogleLogin);
    void getDataFromServerBackend(const QString& userId);
    // The cloud copy when there is one, else the local model and wallet.
    SaveData ChooseDocument(const std::optional<SaveData>& cloud);
    bool InstallDocument(const SaveData& document);
    // The login screen back to ready and the open popup closed, as after a failed sign-in.
    void ReleaseRequester();
    // After a fault past the games sign-in: only the games service signs out, so that a retry can work.
    void AbandonSignIn();
    static bool MatchUnderway();

    engine::Tuned<QString> randomName{this, "randomName", "You"};
    BaseScreen* screen = nullptr;
    engine::Watch screenAlive;
    CreateRandomProfile profiles = CreateRandomProfile([this] { return randomName.get(); });
};
