#pragma once
// The player's card and record: avatar, name, level, gender, flag, id, experience, favourites and totals.
// From here the player edits the profile, signs in or out, and shares a screenshot.
#include <QVariantList>
#include <optional>
#include <utility>

#include "engine/runtime/controls.h"
#include "shell/base_screen.h"
#include "shell/model/player_save_data.h"

class ProfileScreen : public BaseScreen {
public:
    void OpenEditScreen();
    // The signed-in look: the sign-in button hides and the sign-out button shows.
    void EnableLogutButton();
    void CheckLoginState();
    void OnLoginButtonPressed();
    void OnLogoutButtonPressed();
    void ShareScreenshotLink();
    // The games account's achievements, after a sign-in when the account is not signed in yet.
    void ShowAchievement();

protected:
    void Start() override;

private:
    void ShowCard(const PlayerSaveData& model);
    void ShowExperience(const PlayerSaveData& model);
    void ShowFavourites(const PlayerSaveData& model);
    // The picture's address and the name, or nothing yet.
    void ShowFavourite(const engine::Widget& note, const engine::Label& name, const engine::Picture* art,
                       const std::optional<std::pair<QString, QString>>& shown);
    void ShowFavouriteBattlefield(Battlefield field);
    void ShowRecord(const PlayerSaveData& model);

    engine::Picture avatarIcon{this, "avatarIcon"};
    engine::Label levelText{this, "levelText"};
    engine::Label nameText{this, "nameText"};
    engine::Label idText{this, "idText"};
    engine::Label genderText{this, "genderText"};
    engine::Label flagImg{this, "flagImg"};
    engine::Label currentXP{this, "currentXP"};
    engine::Label requiredXP{this, "requiredXP"};
    engine::Slider xpSlider{this, "xpSlider"};
    engine::Picture warriorFav{this, "warriorFav"};
    // The favourite warrior's laughing portrait, made under `warriorFav`.
    engine::Node warriorMesh;
    void ShowFavouriteWarrior(const QString& avatar);
    engine::Picture powerFav{this, "powerFav"};
    engine::Label _warriorFavText{this, "warriorFavText"};
    engine::Label _powerFavText{this, "powerFavText"};
    engine::Label _gameBattlefieldFavText{this, "battlefieldFavText"};
    engine::Picture gameBattlefield{this, "gameBattlefield"};
    // The arenas' art and shown names: a list of {battlefield, name, sprite}.
    engine::Tuned<QVariantList> battlefields{this, "battlefields", {}};
    engine::Widget playMoreTextWarrior{this, "playMoreTextWarrior"};
    engine::Widget playMoreTextPower{this, "playMoreTextPower"};
    engine::Widget playMoreTextBattlefield{this, "playMoreTextBattlefield"};
    engine::Label gamesWon{this, "gamesWon"};
    engine::Label gamesLost{this, "gamesLost"};
    engine::Label powerUpUsed{this, "powerUpUsed"};
    engine::Label GameWarriorCapture{this, "warriorsCaptured"};
    engine::Label GameWarriorLost{this, "warriorsLost"};
    // The record's lines, each of which plays `statsSfx` as a game sound when tapped.
    engine::List<engine::Button> Statsbuttons{this, "statsButtons"};
    engine::Tuned<QString> statsSfx{this, "statsSfx", "sound/ui/tap"};
    engine::Button _editProfileButton{this, "editProfileButton"};
    engine::Button _loginButton{this, "loginButton"};
    engine::Button _logoutButton{this, "logoutButton"};
    engine::Button shareButton{this, "shareButton"};
    engine::Button achievementButton{this, "achievementButton"};
    engine::Button backButton{this, "backButton"};
    engine::ShaderValues _shineMaterial{this, "shineMaterial"};
    engine::Tuned<float> shineDuration{this, "shineDuration", 2.5f};
};
