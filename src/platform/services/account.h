#pragma once
// Signing in: the platform's games service (the games account, its server auth code, achievements and
// leaderboards) and the authentication service that turns a games credential, or nothing at all for a
// guest, into a user id.
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/services/result.h"

namespace platform {

class GamesService {
public:
    virtual ~GamesService() = default;
    virtual bool IsAuthenticated() const = 0;
    // The interactive sign-in: Ok, Failed, or Cancelled by the player.
    virtual void SignIn(Completion<> done) = 0;
    // Signs the device's games account in again without asking; fails when it never signed in here.
    virtual void AuthenticateSilently(Completion<> done) = 0;
    // A fresh one-time code for the authentication service; empty when not signed in or when it fails.
    virtual QString ServerAuthCode() = 0;
    virtual void SignOut() = 0;

    virtual void ReportScore(const QString& leaderboard, int64_t score, Completion<> done) = 0;
    virtual void UnlockAchievement(const QString& achievement, Completion<> done) = 0;
    virtual void ShowLeaderboard(const QString& leaderboard) = 0;
    // The platform's own view of the achievements the account has unlocked.
    virtual void ShowAchievements() = 0;
};

struct AuthUser {
    QString userId;
    bool anonymous = false;
};

class AuthService {
public:
    virtual ~AuthService() = default;
    virtual void SignInWithGamesCode(const QString& serverAuthCode, Completion<AuthUser> done) = 0;
    virtual void SignInAnonymously(Completion<AuthUser> done) = 0;
    virtual void SignOut() = 0;
    virtual std::optional<AuthUser> CurrentUser() const = 0;
};

}  // namespace platform
