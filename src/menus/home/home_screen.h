#pragma once
// The buttons around the arena map: the player's badge (to the profile), the settings, and the features
// that open with wins (daily missions, achievements, the tutorial book, sharing).
#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"

class HomeScreen : public engine::Behaviour {
public:
    void SettingClicked();
    void OpenProfile();

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowPlayer();
    void Open(ScreenNames screen, bool popup) const;

    engine::Button profileButton{this, "profileButton"}, settingButton{this, "settingButton"},
        dailyMissionsButton{this, "dailyMissionsButton"}, achivementButton{this, "achivementButton"},
        tutorialButton{this, "tutorialButton"}, shareButton{this, "homeShareButton"};
    engine::Picture playerAvatar{this, "playerAvatar"};
    engine::Label playerName{this, "playerName"}, playerLevel{this, "playerLevel"},
        playerFlag{this, "playerFlag"};
    double lastSettingsTap = -10;
};
