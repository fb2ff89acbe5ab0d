#pragma once
// The profile editor: a name, one of the avatars and a country. The first save marks the profile as made
// and leads to the arena map; later saves lead back to the profile screen. It also offers sign-out.
#include "engine/runtime/controls.h"
#include "shell/base_screen.h"

class EditProfile : public BaseScreen {
public:
    static constexpr const char* NamePrompt = "Enter your name";

    void AvatarSelectionChanged(const engine::Toggle& toggle, bool playAudio);
    void SaveAndContinue();
    void SignOutBtnClick();
    void PlayInputAudio();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FillCountries(int selected);
    void SelectionShine(bool profileCreated);
    int ChosenAvatar() const;

    engine::TextEntry inputName{this, "inputName"};
    engine::Dropdown countryDropdown{this, "countryDropdown"};
    engine::List<engine::Toggle> avatarSelected{this, "avatarSelected"};
    engine::Widget particleGlow{this, "particleGlow"};
    engine::Label headerText{this, "headerText"};
    engine::Button saveButton{this, "saveButton"};
    engine::Button signOutButton{this, "signOutButton"};
    engine::ShaderValues _shineMat2P{this, "shineMat"};
    engine::Widget selectionGlow{this, "selectionGlow"};
    engine::Tuned<float> _shineAnimDuration{this, "shineAnimDuration", 1.2f};
    engine::Tuned<QString> avatarSelectAudio{this, "avatarSelectAudio", "sound/ui/select"};
    engine::Tuned<QString> inputClickAudio{this, "inputClickAudio", "sound/ui/tap"};
    engine::Tuned<QString> createHeader{this, "createHeader", "Create Profile"};
    engine::Tuned<bool> firstSelection{this, "isFirstSelection", true};
    bool isFirstSelection = true;
};
