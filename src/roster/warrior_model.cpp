/*
 * Wires the card's two buttons to callbacks its owner assigns, and turns each state handed in into
 * flags, images and tweens on the card. ShowPicked and SetupLevelButton read isUnlocked and
 * isAvaiable, so set those fields before calling either; SetupLevelButton also needs the
 * warriorType that Dress stores. The badge, lock and resting states share StatusImage, so the
 * order of those calls matters.
 */
#include "roster/warrior_model.h"

#include "engine/time/tween.h"
#include "roster/roster_rules.h"
#include "shell/signin/shine.h"

ENGINE_BEHAVIOUR(WarriorModel);

void WarriorModel::Awake() {
    button.AddListener(
        [this] {
            // Read at the press, so the owner may assign or replace the callback after Awake; an
            // empty one is ignored.
            if (onPressed) onPressed();
        },
        watch());
    levelButton.AddListener(
        [this] {
            if (onLevelPressed) onLevelPressed();
        },
        watch());
    // Each card has its own shine item, so each runs its own loop; the shared id stops them all.
    signin::StartShineLoop(
        watch(), levelButtonShineMat,
        {.delay = 1, .duration = 1, .id = "WarriorLevelShine_ChooseHero", .realTime = true});
}

void WarriorModel::Dress(WarriorType type, const QString& name, const QString& portrait, const QColor& tone) {
    warriorType = type;
    nameDisplay.SetText(name);
    warriorImage.SetSource(portrait);
    root().Set("tone", tone);
    const QString id = "warrior" + QString::fromUtf8(Name(type));
    button.Set("objectName", id);
    levelButton.Set("objectName", id + "Level");
    static_cast<const engine::Widget&>(selectionShine).Set("objectName", id + "Frame");
    sleepVfx.Set("objectName", id + "Sleep");
}

void WarriorModel::ShowPicked(bool picked) const {
    root().Set("picked", picked);
    // A locked or unavailable warrior can be picked, but then shows no tick.
    tickImage.SetActive(picked && isUnlocked && isAvaiable);
}

void WarriorModel::ShowBadge(bool badge) const {
    StatusImage.SetActive(badge);
    if (!badge) return;
    StatusImage.SetSource("art/ui/sparkle");
    StatusImage.TweenShakeRotation(12, 1, 10, 0).Loops(engine::kForever);
}

void WarriorModel::ShowLocked() const {
    root().Set("locked", true);
    // The badge's shake loops forever, and killing it can leave the picture tilted, so the angle
    // is reset before the lock appears.
    StatusImage.KillTweens();
    StatusImage.SetLocalRotation(0);
    StatusImage.SetSource("art/ui/icons/lock");
    StatusImage.SetActive(true);
}

void WarriorModel::ShowResting(bool resting) const {
    root().Set("resting", resting);
    sleepVfx.SetActive(resting);
    if (resting) StatusImage.SetActive(false);
}

void WarriorModel::SetupLevelButton(const PlayerSaveData& model) {
    // Ends the pulse of an earlier call, which may have stopped at any scale between its two ends.
    levelButton.KillTweens();
    levelButton.SetLocalScale(1);
    levelButton.SetActive(isUnlocked);
    if (!isUnlocked) return;
    const LevelButtonLook look =
        LevelButtonFor(const_cast<PlayerSaveData&>(model).FindWarrior(warriorType), isAvaiable);
    levelButton.SetLabel(look.text);
    levelButton.Set("style", look.pulse ? "primary" : "secondary");
    // With the default values the button grows from 1 to 1.12 in half a second and shrinks back in
    // the next.
    if (look.pulse)
        levelButton.TweenScale(levelButtonAnimValue, levelButtonAnimDuration)
            .Loops(engine::kForever, engine::Loop::Yoyo);
}

void WarriorModel::SetInteractable(bool on) const {
    button.SetInteractable(on);
    levelButton.SetInteractable(on);
}
