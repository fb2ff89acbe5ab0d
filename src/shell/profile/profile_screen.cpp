/*
 * Start wires the buttons and then fills the card from one snapshot of the player's data, which
 * the hub hands out as a shared model. Four Show methods read that model and write it to the
 * labels, pictures and slider, changing nothing in the save. The button handlers pass work on:
 * screen changes and popups go to UserInterface, achievements to the platform's games service.
 * Work that can finish later, such as the sign-in answer or the sharing routine, carries watch(),
 * the token that tells whether this screen still lives.
 */
#include "shell/profile/profile_screen.h"

#include <algorithm>
#include <array>

#include "core/audio_controller.h"
#include "core/common_utilities.h"
#include "engine/runtime/templates.h"
#include "engine/time/routine.h"
#include "platform/services.h"
#include "shell/model/save_store.h"
#include "shell/profile/profile_tables.h"
#include "shell/signin/engagement.h"
#include "shell/signin/shine.h"
#include "shell/user_interface.h"
#include "shell/warrior_portrait.h"

namespace {

// Indexed by the numeric value of PlayerSaveData::GENDER, so the order here has to follow that
// enum.
constexpr std::array kGenderNames = {"NA", "MALE", "FEMALE", "OTHER"};

QString GenderName(PlayerSaveData::GENDER gender) {
    // The cast turns a negative value into a huge index, so one bounds test catches both ends: a
    // stored value of 7 or -1 reads as "NA".
    const auto index = size_t(gender);
    return index < kGenderNames.size() ? kGenderNames[index] : kGenderNames[0];
}

}  // namespace

void ProfileScreen::Start() {
    CheckLoginState();
    // The listeners are added before the hub is looked up, so the buttons are wired even when
    // there is no hub and the card stays unfilled.
    _editProfileButton.AddListener([this] { OpenEditScreen(); }, watch());
    _loginButton.AddListener([this] { OnLoginButtonPressed(); }, watch());
    _logoutButton.AddListener([this] { OnLogoutButtonPressed(); }, watch());
    shareButton.AddListener([this] { ShareScreenshotLink(); }, watch());
    achievementButton.AddListener([this] { ShowAchievement(); }, watch());
    backButton.AddListener([this] { GoBackScreen(); }, watch());
    for (const engine::Button& stat : Statsbuttons)
        stat.AddListener(
            [this] {
                // The sound's address is read at each tap, not at Start. Without an audio
                // controller the tap is silent.
                if (auto* audio = AudioController::con())
                    audio->PlayGameSFX(engine::LoadClip(statsSfx->toStdString()), false, false);
            },
            watch());
    auto* hub = UserInterface::instance();
    if (!hub) return;
    // The local shared pointer keeps the model alive through all four calls, even if the hub
    // replaces its own in between.
    const std::shared_ptr<const PlayerSaveData> model = hub->runTimeData();
    ShowCard(*model);
    ShowExperience(*model);
    ShowFavourites(*model);
    ShowRecord(*model);
}

// Runs only after Start has found a hub, because the instance is used below without another check.
void ProfileScreen::ShowCard(const PlayerSaveData& model) {
    avatarIcon.SetSource(profile::Sprites().GetAvatar(model._avatarId));
    levelText.SetText(model._levelNumber);
    nameText.SetText(model._name);
    genderText.SetText(GenderName(model._gender));
    flagImg.SetText(profile::Countries().GetFlag(model._country));
    // The flag comes from the saved document, not from the model. When it is set, the id is
    // wrapped in uppercase tags and followed by (UID); the id in the model keeps its own case.
    const bool gamesAccount = UserInterface::instance()->saves().ReadDocument().isGooglePlayAuthValid;
    idText.SetText(gamesAccount ? "<uppercase>" + model.userId + "</uppercase> (UID)" : model.userId);
}

// The score counts from the start of the current level. With a level base of 300, 200 required and
// a score of 50, the labels read "TOTAL XP 350" and "XP left 150" and the slider stands at 0.25.
void ProfileScreen::ShowExperience(const PlayerSaveData& model) {
    const LevelSystem& levels = profile::Levels();
    const int level = model._levelNumber;
    const int required = levels.GetRequiredXP(level);
    currentXP.SetText(QString("TOTAL XP %1").arg(levels.GetXPForLevel(level) + model._xpScore));
    requiredXP.SetText(QString("XP left %1").arg(required - model._xpScore));
    // A level that requires nothing gives an empty bar instead of a division by zero, and the
    // clamp keeps a score above the requirement at a full bar.
    xpSlider.SetValue(required > 0 ? std::clamp(float(model._xpScore) / float(required), 0.0f, 1.0f) : 0.0f);
}

// A favourite shows its art and name, or, when there is none yet, the note asking to play more.
void ProfileScreen::ShowFavourite(const engine::Widget& note, const engine::Label& name,
                                  const engine::Picture* art,
                                  const std::optional<std::pair<QString, QString>>& shown) {
    // The note and the name are opposites, so exactly one of them is active. The art follows the
    // name and may be null for a favourite that has no picture.
    note.SetActive(!shown);
    name.SetActive(bool(shown));
    if (art) art->SetActive(bool(shown));
    // The optional is empty from here on for a player without a favourite, so it must not be
    // dereferenced below.
    if (!shown) return;
    if (art) art->SetSource(shown->first);
    name.SetText(shown->second);
}

void ProfileScreen::ShowFavourites(const PlayerSaveData& model) {
    using Shown = std::optional<std::pair<QString, QString>>;
    const CommonSpriteDirectiory& sprites = profile::Sprites();
    const WarriorType warrior = model.GetFavWarriore();
    ShowFavourite(playMoreTextWarrior, _warriorFavText, &warriorFav,
                  warrior == WarriorType::NA
                      ? Shown()
                      : Shown({sprites.GetWarriorData(warrior).avatar, sprites.GetWarriorName(warrior)}));
    // Has to follow ShowFavourite, which sets the flat picture that the portrait then clears. In
    // the other order the picture would come back beneath the portrait.
    if (warrior != WarriorType::NA) ShowFavouriteWarrior(sprites.GetWarriorData(warrior).avatar);
    const PowerType power = model.GetFavPower();
    ShowFavourite(
        playMoreTextPower, _powerFavText, &powerFav,
        power == PowerType::NA ? Shown() : Shown({sprites.GetPowerIcon(power), model.GetFavPowerText()}));
    ShowFavouriteBattlefield(model.GetFavBattlefield());
}

// The arena's art from the table; none yet leaves the frame empty, and an arena the table lacks shows a
// blank picture with no name.
void ProfileScreen::ShowFavouriteBattlefield(Battlefield field) {
    const bool known = field != Battlefield::NA;
    playMoreTextBattlefield.SetActive(!known);
    _gameBattlefieldFavText.SetActive(known);
    // The picture is hidden through its alpha and stays active, unlike the name label above.
    gameBattlefield.SetAlpha(known ? 1 : 0);
    if (!known) return;
    const std::string_view wanted = Name(field);
    QString sprite, name;
    // Entries are matched by the arena's name as text, and the first match wins. Without a match
    // both strings stay empty and are still set below, so an earlier arena's art cannot linger.
    for (const QVariant& item : battlefields.get()) {
        const QVariantMap entry = item.toMap();
        if (entry["battlefield"].toString().toStdString() != wanted) continue;
        sprite = entry["sprite"].toString();
        name = entry["name"].toString();
        break;
    }
    gameBattlefield.SetSource(sprite);
    _gameBattlefieldFavText.SetText(name);
}

void ProfileScreen::ShowFavouriteWarrior(const QString& avatar) {
    // The earlier portrait goes first, so a repeated call leaves one portrait under the picture,
    // not a stack of them.
    warriorMesh.Destroy();
    warriorMesh = engine::Instantiate("WarriorPortrait", warriorFav.node());
    warriorMesh.get()->setProperty("source", avatar);
    // The size is copied once, here; the portrait does not follow a later resize of the picture.
    warriorMesh.get()->setProperty("width", warriorFav.size().x());
    warriorMesh.get()->setProperty("height", warriorFav.size().y());
    warriorFav.SetSource(QString());  // the portrait shows the face now
    if (auto* portrait = warriorMesh.Get<WarrirorAnimationUI>()) {
        portrait->PlayAnimation("warriorLaugh_Cut");
        portrait->SetBool("Should_Reset", false);
    }
}

// The save keeps its counts per mode and per power, so the totals are summed on each call. Losses
// of 3 and 2 in two modes give 5, or 6 when the oftueGameLost flag adds its one game.
void ProfileScreen::ShowRecord(const PlayerSaveData& model) {
    int won = 0, lost = 0, captured = 0, warriorsLost = 0, cards = 0;
    for (const auto& mode : model._levelPerModeData) {
        won += mode._gameWon;
        lost += mode._gameLost;
        captured += mode._warirorsCaptured;
        warriorsLost += mode._warriorsLost;
    }
    for (const auto& power : model._powerData) cards += power.powerupUsed;
    gamesWon.SetText(model.oftueGameWon ? won + 1 : model.totalWins);
    gamesLost.SetText(lost + (model.oftueGameLost ? 1 : 0));
    GameWarriorCapture.SetText(captured);
    GameWarriorLost.SetText(warriorsLost);
    powerUpUsed.SetText(cards);
}

void ProfileScreen::CheckLoginState() {
    // Only the signed-in look is applied here; otherwise the two buttons stay as they were.
    if (platform::services().games().IsAuthenticated()) EnableLogutButton();
    signin::StartShine(watch(), _shineMaterial, 0, shineDuration.get());
}

void ProfileScreen::EnableLogutButton() {
    _loginButton.SetActive(false);
    _logoutButton.SetActive(true);
}

void ProfileScreen::OpenEditScreen() {
    if (auto* hub = UserInterface::instance()) hub->SwitchScreen(ScreenNames::ProfileEdit);
    signin::LogEvent("profile_editbutton_pressed");
}

void ProfileScreen::OnLoginButtonPressed() {
    if (!CommonUtilities::CheckInternetConnection()) return;
    if (auto* hub = UserInterface::instance()) hub->ShowPopup(ScreenNames::ProfileLoginScreen, {}, true);
}

void ProfileScreen::OnLogoutButtonPressed() {
    if (!CommonUtilities::CheckInternetConnection()) return;
    if (auto* hub = UserInterface::instance()) hub->ShowPopup(ScreenNames::ProfileLogoutScreen, {}, true);
}

void ProfileScreen::ShowAchievement() {
    if (!CommonUtilities::CheckInternetConnection()) return;
    platform::GamesService& games = platform::services().games();
    if (games.IsAuthenticated()) return games.ShowAchievements();
    // A refused or failed sign-in leaves everything as it was.
    games.SignIn([alive = watch()](const platform::Result<>& signedIn) {
        if (alive.Alive() && signedIn.ok()) platform::services().games().ShowAchievements();
    });
}

void ProfileScreen::ShareScreenshotLink() {
    // The routine is started with this screen's token. The event below is logged even when there
    // is no hub to take the picture.
    if (auto* hub = UserInterface::instance()) engine::Start(watch(), hub->TakeScreenshotAndShare());
    signin::LogEvent("app_sharebutton_profilepage_pressed");
}

ENGINE_BEHAVIOUR(ProfileScreen);
