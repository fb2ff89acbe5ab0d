#pragma once
// The hub with the real sign-in and profile screens, on the embedded services of a temporary data folder.
#include "../hub_fixture.h"
#include "shell/model/player_save_data.h"

class LoginManager;

namespace signin_test {

class SigninTest : public shell_test::HubTest {
protected:
    // Opens the hub and lets its first screen settle.
    UserInterface& OpenSignin();
    LoginManager& manager() const;
    // The stored model and document, read fresh.
    PlayerSaveData StoredModel() const;
    SaveData StoredDocument() const;
    // The login screen's buttons, as the player sees them.
    bool Visible(const QString& name) const;
    QString LabelOf(const QString& name) const;
    std::vector<QString> Toasts();
};

}  // namespace signin_test
