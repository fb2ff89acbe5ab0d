#pragma once
// The first profile of a new player, made without asking: the default name and avatar, the tutorial marked
// done, a fresh wallet, and on to the onboarding match (or the profile editor once that match is behind).
#include <QString>
#include <functional>

class CreateRandomProfile {
public:
    static constexpr const char* DefaultAvatar = "0";

    explicit CreateRandomProfile(std::function<QString()> randomName) : name(std::move(randomName)) {}

    void CreateProfile();
    // The guest defaults again, after a background guest sign-in. A player who already has a name keeps
    // it, and the avatar with it.
    void UpdateProfile();

    QString _randomName() const { return name(); }

private:
    std::function<QString()> name;
};
