/*
 * Fills and toggles the widgets of one versus card. SetUpPlayerInfo writes the face and shows the
 * card's root, but leaves the content and the loading icon alone, so filling a card and revealing
 * it are separate steps.
 */
#include "menus/versus/versus_card.h"

#include "shell/profile/profile_tables.h"

ENGINE_BEHAVIOUR(VersusCard);

void VersusCard::SetUpPlayerInfo(const Face& face) {
    const auto& sprites = profile::Sprites();
    avatarIcon.SetSource(sprites.GetAvatar(face.avatarId));
    playerName.SetText(face.name);
    const auto warrior = sprites.GetWarriorData(face.warrior);
    warriorSelected.SetSource(warrior.avatar);
    warriorFrame.Set("tone", warrior.color);
    cardRoot.SetActive(true);
    // hideFlag takes the badge and the flag away; an empty flag hides just the flag.
    badge.SetActive(!face.hideFlag);
    flagImage.SetActive(!face.hideFlag && !face.flag.isEmpty());
    flagImage.SetText(face.flag);
    warriorCharcName.SetActive(!face.bonusLevel);
    warriorCharcName.SetText("-  " + warrior.name + "  -");
}

void VersusCard::EnableProfileObject() {
    _playerObject.SetActive(true);
    loadingIcon.SetActive(false);
}

void VersusCard::HideContent() {
    _playerObject.SetActive(false);
}

void VersusCard::HideWarrior() {
    warriorFrame.Set("opacity", 0.0);
}
