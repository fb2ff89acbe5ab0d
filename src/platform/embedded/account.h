#pragma once
// The embedded games service and authentication service. Accounts live in the cloud file; which games
// account this device uses, and who is signed in, live in the data folder.
#include "platform/embedded/backend.h"
#include "platform/services/account.h"

namespace platform {

class EmbeddedGames : public GamesService {
public:
    explicit EmbeddedGames(Backend& backend) : backend(backend) {}
    bool IsAuthenticated() const override;
    void SignIn(Completion<> done) override;
    void AuthenticateSilently(Completion<> done) override;
    QString ServerAuthCode() override;
    void SignOut() override;
    void ReportScore(const QString& leaderboard, int64_t score, Completion<> done) override;
    void UnlockAchievement(const QString& achievement, Completion<> done) override;
    void ShowLeaderboard(const QString& leaderboard) override;
    void ShowAchievements() override;

    // The games account of this device, made on its first sign-in. Two devices given one name are one
    // player on two phones.
    QString DeviceAccount() const;
    void SetDeviceAccount(const QString& player);
    std::vector<std::pair<QString, int64_t>> Leaderboard(const QString& leaderboard) const;
    bool HasAchievement(const QString& achievement) const;

private:
    Backend& backend;
};

class EmbeddedAuth : public AuthService {
public:
    explicit EmbeddedAuth(Backend& backend) : backend(backend) {}
    void SignInWithGamesCode(const QString& serverAuthCode, Completion<AuthUser> done) override;
    void SignInAnonymously(Completion<AuthUser> done) override;
    void SignOut() override;
    std::optional<AuthUser> CurrentUser() const override;

private:
    Result<AuthUser> Start(const QString& userId, bool anonymous);
    Backend& backend;
};

}  // namespace platform
