// The words, step counts and emblems that rise over the seat's warriors: "SAFE", "CAPTURE", "+3", a
// pick-up's or a card's mark.
#include <optional>

#include "core/audio_controller.h"
#include "core/screen_geometry.h"
#include "engine/audio/audio_clip.h"
#include "engine/runtime/templates.h"
#include "engine/time/tween.h"
#include "match/player_controller.h"
#include "powers/power_base.h"
#include "powers/power_directory.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/selection_manager.h"
#include "warriors/warrior_controller.h"

namespace {

constexpr const char* kHealClip = "sound/cards/heal";
constexpr float kIconSeconds = 1;

// Where the world point is seen on the HUD canvas; none without a HUD.
std::optional<QVector2D> HudPoint(QVector3D worldPos) {
    const GameHUD* hud = GameHUD::instance;
    if (!hud) return std::nullopt;
    return hud->selection().CanvasPoint(worldPos);
}

// Rises by `rise` over `seconds`, and is gone when it arrives.
void RiseAndVanish(const engine::Widget& label, float rise, float seconds) {
    label.TweenMoveBy({0, rise}, seconds).Ease(engine::Ease::Linear).OnComplete([label] {
        label.SetAlpha(0);
    });
}

}  // namespace

// The index of the warrior among the seat's warriors still in the game; the first label when none matches.
int PlayerUI::InfoIndex(const QString& warriorId) const {
    if (!_playerController || warriorId.isEmpty()) return 0;
    const std::vector<WarriorController*> inGame = _playerController->GetWarriorsInGame();
    for (int i = 0; i < int(inGame.size()); ++i)
        if (inGame[size_t(i)]->warriorId == warriorId) return i;
    return 0;
}

engine::Widget PlayerUI::InfoLabel(int index, engine::Widget InfoLabels::*kind, const char* kindName) {
    engine::Widget& label = infoLabels[index].*kind;
    if (label) return label;
    const GameHUD* hud = GameHUD::instance;
    label = engine::Widget(engine::Instantiate("FloatingInfo", hud ? hud->infoLayer().node() : node()));
    label.Set("kind", QString(kindName));
    label.SetAlpha(0);
    return label;
}

// A word at the warrior's point plus the offset, mirrored to the warrior's other side when it would not be
// wholly on screen; it swells and rises for `duration` seconds.
void PlayerUI::ShowWordLabel(const engine::Widget& label, const QString& text, QVector3D worldPos,
                             QVector2D offset, float duration) const {
    const std::optional<QVector2D> p = HudPoint(worldPos);
    if (!p) return;
    label.KillTweens();
    label.SetLocalScale(1);
    label.SetAlpha(1);
    label.Set("text", text);
    label.SetPosition(*p + offset);
    if (!CommonGameObjectUtilities::IsFullyVisibleFrom(label))
        label.SetPosition({p->x() - infoOffset->x(), p->y() + infoOffset->y()});
    label.TweenScale(endsize, duration / 2).Ease(engine::Ease::Linear).Loops(2, engine::Loop::Yoyo);
    RiseAndVanish(label, endPos, duration);
}

void PlayerUI::DisplayInfo(const QString& text, QVector3D worldPos, const QString& warriorId,
                           QVector2D overrideOffset, float duration) {
    const engine::Widget label = InfoLabel(InfoIndex(warriorId), &InfoLabels::infoTransform, "info");
    ShowWordLabel(label, text, worldPos, overrideOffset.isNull() ? infoOffset.get() : overrideOffset,
                  duration);
    if (_playerController) _playerController->restrictedVfxdelay += 1;
}

void PlayerUI::DisplayStepInfo(const QString& text, QVector3D worldPos, const QString& warriorId,
                               QVector2D overrideOffset, float duration) {
    const engine::Widget label = InfoLabel(InfoIndex(warriorId), &InfoLabels::stepInfoTransform, "step");
    ShowWordLabel(label, text, worldPos, overrideOffset.isNull() ? infoOffset.get() : -overrideOffset,
                  duration);
}

void PlayerUI::DisplayInfo(const QString& icon, QVector3D worldPos, const QString& warriorId, bool playSFX) {
    if (playSFX)
        if (AudioController* audio = AudioController::con())
            audio->PlayGameSFX(engine::LoadClip(kHealClip), false, false);
    const std::optional<QVector2D> p = HudPoint(worldPos);
    if (!p) return;
    const engine::Widget label = InfoLabel(InfoIndex(warriorId), &InfoLabels::infoImage, "icon");
    label.KillTweens();
    label.SetLocalScale(1);
    label.SetAlpha(1);
    label.Set("icon", icon);
    label.SetPosition(*p + infoOffset.get());
    RiseAndVanish(label, endPos, kIconSeconds);
}

void PlayerUI::DisplayIcon(PowerType card, QVector3D worldPos, const QString& warriorId, bool playSfx) {
    const PowerBase* power = PowerDirectory::Find(card);
    DisplayInfo(power ? power->powerIcon : QString(), worldPos, warriorId, playSfx);
}
