// The first card's tip on the hand: the board is darkened behind the hand, a finger points at the last
// card and then at Use, and the tip ends when the card is played. A booster's tip darkens the board the same
// way behind its button.
#include "engine/time/tween.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/power_slot.h"

namespace {

constexpr float kPulse = 0.6f, kPulseScale = 1.2f, kFadeIn = 0.5f, kStroke = 1.2f;
constexpr float kBoxFade = 0.25f, kLabelPulse = 0.65f;
// The finger's tip lies at its upper left: its middle rests below and to the right of what it points at.
const QVector2D kFingerOffset(50, -80);

}  // namespace

void GameHUD::PlayPowerFtue(const engine::Widget& pointed) {
    powerTipShown = true;
    if (powerFtueBG) {
        powerFtueBG.SetActive(true);
        powerFtueBG.SetGroupAlpha(0);
        powerFtueBG.TweenAlpha(1, kFadeIn).RealTime();
    }
    PointAt(pointed, 1);
}

void GameHUD::PointAt(const engine::Widget& target, float scale) {
    if (!cardFinger || !target) return;
    cardFinger.KillTweens();
    cardFinger.node().SetAsLastSibling();
    cardFinger.SetActive(true);
    cardFinger.SetPosition(target.position() + kFingerOffset * scale);
    cardFinger.SetLocalScale(scale);
    cardFinger.TweenScale(scale * kPulseScale, kPulse)
        .Ease(engine::Ease::Linear)
        .Loops(engine::kForever, engine::Loop::Yoyo)
        .RealTime();
}

void GameHUD::PointAtBooster(const engine::Widget& button, bool shown) {
    if (powerFtueBG) powerFtueBG.SetActive(shown);
    if (shown) {
        if (powerFtueBG) {
            powerFtueBG.SetGroupAlpha(0);
            powerFtueBG.TweenAlpha(1, kFadeIn).RealTime();
        }
        PointAt(button, 1);
    } else if (cardFinger) {
        cardFinger.KillTweens();
        cardFinger.SetActive(false);
    }
}

void GameHUD::StopPowerFtue() {
    powerTipShown = false;
    if (powerFtueBG) powerFtueBG.SetActive(false);
    if (cardFinger) {
        cardFinger.KillTweens();
        cardFinger.SetActive(false);
    }
}

void PlayerUI::PlayPowerFtue() {
    ShowHand(true);
    PowerSlot* last = nullptr;
    for (PowerSlot* slot : playerPowers) {
        slot->StartFtueAnimation(false);
        if (!slot->isPlayed() && slot->isPlayable()) last = slot;
    }
    if (!last && !playerPowers.empty()) last = playerPowers.back();
    if (last) last->StartFtueAnimation(true);
    PauseTimer();
}

void PlayerUI::StopPowerFtue() {
    for (PowerSlot* slot : playerPowers) slot->StopFtueAnimation();
    if (GameHUD* hud = GameHUD::instance) hud->StopPowerFtue();
}

void PowerSlot::StartFtueAnimation(bool doAnimate) {
    isFtueRunning = true;
    if (doAnimate)
        if (GameHUD* hud = GameHUD::instance) hud->PlayPowerFtue(rect());
}

void PowerSlot::StopFtueAnimation() {
    isFtueRunning = false;
}

// The scripted match's teaching of a card that is dragged: the same darkening behind the hand, and the
// finger stroking from the card to the play box.
void GameHUD::FadeCardTint(float alpha) {
    if (!powerFtueBG) return;
    powerFtueBG.KillTweens();
    if (alpha > 0) powerFtueBG.SetActive(true);
    powerFtueBG.TweenAlpha(alpha, kFadeIn).OnComplete([bg = powerFtueBG, alpha] {
        if (alpha <= 0) bg.SetActive(false);
    });
}

void GameHUD::StrokeFinger(const engine::Widget& card) {
    if (!cardFinger || !card) return;
    cardFinger.KillTweens();
    cardFinger.node().SetAsLastSibling();
    cardFinger.SetActive(true);
    cardFinger.SetLocalScale(1);
    cardFinger.SetAlpha(0);
    cardFinger.TweenAlpha(1, kFadeIn);
    cardFinger.SetPosition(card.position() + kFingerOffset);
    cardFinger.TweenPosition(PlayBox.position() + kFingerOffset, kStroke)
        .Ease(engine::Ease::Linear)
        .Loops(engine::kForever, engine::Loop::Restart);
    ShowPlayBoxHint();
}

// The play box waits open for the taught card, its line pulsing from white to cyan and back.
void GameHUD::ShowPlayBoxHint() {
    if (!PlayBox) return;
    PlayBox.SetActive(true);
    PlayBox.KillTweens();
    PlayBox.TweenAlpha(1, kBoxFade);
    const engine::Label label = playBoxLabel();
    if (!label) return;
    label.SetActive(true);
    engine::KillTweens("colorAnim");
    if (!playBoxLabelColour.isValid()) playBoxLabelColour = label.color();
    label.SetColor(Qt::white);
    label.TweenColor(QColor::fromRgbF(0, 1, 1, 1), kLabelPulse)
        .Loops(engine::kForever, engine::Loop::Yoyo)
        .Id("colorAnim");
}

engine::Label GameHUD::playBoxLabel() const {
    return PlayBox ? engine::Label(engine::Node(PlayBox.node().Find("playBoxLabel"))) : engine::Label();
}

void GameHUD::StopStroke() {
    if (engine::KillTweens("colorAnim") > 0 && playBoxLabelColour.isValid())
        if (const engine::Label label = playBoxLabel()) label.SetColor(playBoxLabelColour);
    if (!cardFinger || powerTipShown) return;
    cardFinger.KillTweens();
    cardFinger.SetActive(false);
}
