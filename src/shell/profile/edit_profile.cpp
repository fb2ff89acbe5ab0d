/*
 * Runs the profile form, both for a first profile and for later edits; the model's
 * `isProfileCreated` tells the two apart. Start fills the name, avatar and country from the stored
 * model and connects the controls. Nothing the player changes is stored until SaveAndContinue,
 * which reads the controls into a copy of the model, hands it to the hub and leaves the screen.
 */
#include "shell/profile/edit_profile.h"

#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "platform/services.h"
#include "shell/profile/profile_tables.h"
#include "shell/signin/engagement.h"
#include "shell/signin/login_manager.h"
#include "shell/signin/shine.h"
#include "shell/user_interface.h"

namespace {
constexpr const char* kShineId = "EditProfileShine";
constexpr const char* kBlankName = "Name can't be blank";
constexpr const char* kNeedsInternet = "This action needs internet...";
}  // namespace

void EditProfile::Start() {
    isFirstSelection = firstSelection.get();
    particleGlow.SetActive(false);
    const std::shared_ptr<const PlayerSaveData> model = UserInterface::instance()->runTimeData();
    // The stored name "You" is shown as the prompt text, and SaveAndContinue looks for that same
    // prompt when it reads the field back.
    inputName.SetText(model->_name == "You" ? QString(NamePrompt) : model->_name);
    // Text that is not a number, an empty id included, converts to 0 and so selects the first
    // avatar; an id outside the list selects none here.
    const int avatar = model->_avatarId.toInt();
    if (avatar >= 0 && size_t(avatar) < avatarSelected.size()) {
        const engine::Toggle chosen = avatarSelected[size_t(avatar)];
        chosen.SetIsOn(true, false);
        // Places the glow on the stored avatar a moment later, with the sound turned off because
        // the player has not tapped anything.
        engine::Delay(0.1f, [this, chosen] { AvatarSelectionChanged(chosen, false); }, {.owner = watch()});
    }
    SelectionShine(model->isProfileCreated);
    // A handle copied out of the list does not carry its listeners along: each is made afresh from its node.
    for (size_t i = 0; i < avatarSelected.size(); ++i)
        engine::Toggle(avatarSelected[i].node())
            .AddListener(
                [this, i](bool on) {
                    // Only the toggle being switched on moves the glow; the one switched off is
                    // ignored.
                    if (on) AvatarSelectionChanged(avatarSelected[i], true);
                },
                watch());
    signin::LogEvent("CreateProfile_Screen_Open");
    if (!model->isProfileCreated) headerText.SetText(createHeader.get());
    FillCountries(model->_country);
    saveButton.AddListener([this] { SaveAndContinue(); }, watch());
    signOutButton.AddListener([this] { SignOutBtnClick(); }, watch());
    inputName.OnEdited([this](const QString&) { PlayInputAudio(); }, watch());
}

void EditProfile::OnDestroy() {
    // The shine is started under this id, so it can be stopped here without a handle to it.
    engine::KillTweens(kShineId);
}

void EditProfile::FillCountries(int selected) {
    QStringList options;
    // Options follow the order of the country table, so the dropdown index is the same number that
    // the model keeps in `_country`.
    for (const auto& country : profile::Countries().country)
        options << profile::Countries().GetFlag(country) + "  " + country._name;
    countryDropdown.SetOptions(options);
    countryDropdown.SetCurrentIndex(selected);
}

void EditProfile::SelectionShine(bool profileCreated) {
    // Only a profile not yet created gets the shine; the glow's endless fade back and forth runs
    // in both cases.
    if (!profileCreated) signin::StartShine(watch(), _shineMat2P, 1.0f, _shineAnimDuration.get(), kShineId);
    selectionGlow.TweenAlpha(0.5f, 0.5f)
        .Ease(engine::Ease::Linear)
        .Loops(engine::kForever, engine::Loop::Yoyo);
}

void EditProfile::AvatarSelectionChanged(const engine::Toggle& toggle, bool playAudio) {
    particleGlow.SetActive(true);
    // The glow is a single object moved under whichever avatar is chosen, then set first among its
    // siblings.
    particleGlow.SetParent(toggle, true);
    particleGlow.SetLocalPosition({0, -28});
    particleGlow.node().SetAsFirstSibling();
    signin::LogEvent("CreateProfile_AvatarClicked");
    if (playAudio && !isFirstSelection) signin::PlayUiSound(avatarSelectAudio.get());
}

int EditProfile::ChosenAvatar() const {
    for (size_t i = 0; i < avatarSelected.size(); ++i)
        if (avatarSelected[i].isOn()) return int(i);
    // No toggle is on; SaveAndContinue turns this into an empty avatar id.
    return -1;
}

void EditProfile::SaveAndContinue() {
    UserInterface& hub = *UserInterface::instance();
    const QString typed = inputName.text();
    if (typed.isEmpty()) {
        hub._ShowAndroidToastMessage(kBlankName);
        signin::PlayUiSound(avatarSelectAudio.get());
        return;
    }
    // Work is done on a copy, so the early return above leaves the save as it was.
    PlayerSaveData model = hub.playerSaveData();
    if (typed != model._name) signin::LogEvent("CreateProfile_NameEntered");
    const int avatar = ChosenAvatar();
    // A prompt left untouched is replaced by a default name rather than stored as the player's
    // own.
    model.UpdateProfile(typed == NamePrompt ? QStringLiteral("QRVX Player") : typed,
                        avatar < 0 ? QString() : QString::number(avatar));
    model._country = countryDropdown.currentIndex();
    // Read before the flag is set below, since it picks the next screen and the event: a first
    // save has false here and goes to level selection, a later one returns to the profile.
    const bool edited = model.isProfileCreated;
    model.isProfileCreated = true;
    hub.SetPlayerSaveData(model);
    hub.SwitchScreen(edited ? ScreenNames::Profile : ScreenNames::LevelSelectionScreen);
    signin::LogEvent(edited ? "EditProfile_SaveButton_Pressed" : "CreateProfile_SaveButton_Pressed");
}

void EditProfile::SignOutBtnClick() {
    // Without a connection the player gets a toast, and neither the sign-out nor its event
    // happens.
    if (!platform::services().reachability().IsReachable()) {
        UserInterface::instance()->_ShowAndroidToastMessage(kNeedsInternet);
        return;
    }
    if (auto* manager = LoginManager::instance()) manager->SignOut();
    signin::LogEvent("user_profile_logout");
}

void EditProfile::PlayInputAudio() {
    signin::PlayUiSound(inputClickAudio.get());
}

ENGINE_BEHAVIOUR(EditProfile);
