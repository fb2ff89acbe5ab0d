/*
 * Turns three events into banners that differ only in their data. Each handler fills a Banner from
 * the bound fields and passes it to Play, which opens the backdrop, drops the word, holds, then
 * closes both. Handlers are subscribed only while the component is enabled.
 */
#include "presentation/banners/stomp_banner.h"

#include "core/audio_controller.h"
#include "core/event_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/sequence.h"
#include "engine/time/tween.h"
#include "presentation/effects/common_vfx_effect.h"

ENGINE_BEHAVIOUR(StompEffectTextAnimationController);

void StompEffectTextAnimationController::OnEnable() {
    EventManager::StompEffectTextAnimEvent.Subscribe(
        this, &StompEffectTextAnimationController::PlayTolvaneAnimation);
    EventManager::GoHeavenTextAnimEvent.Subscribe(
        this, &StompEffectTextAnimationController::PlayGotoHeavenAnimation);
    EventManager::TurnTextAnimEvent.Subscribe(this, &StompEffectTextAnimationController::PlayTurnAnimation);
}

void StompEffectTextAnimationController::OnDisable() {
    EventManager::StompEffectTextAnimEvent.Unsubscribe(
        this, &StompEffectTextAnimationController::PlayTolvaneAnimation);
    EventManager::GoHeavenTextAnimEvent.Unsubscribe(
        this, &StompEffectTextAnimationController::PlayGotoHeavenAnimation);
    EventManager::TurnTextAnimEvent.Unsubscribe(this, &StompEffectTextAnimationController::PlayTurnAnimation);
}

void StompEffectTextAnimationController::PlayTolvaneAnimation() {
    // The values are matched to Banner's members by position, so the order must follow the struct;
    // swapping two neighbouring floats would still compile. Here the word lands at scale 0.8 and
    // the hold is 1.25 s.
    Play({tolvanePos, tolvaneShineMat, tolvaneSprite, tolvanePos, _backgroundSprite, _backgroundFinalSize,
          0.8f, animSpeed, swordsSfx, true, 1.25f, _backgroundAnimDuraton});
}

void StompEffectTextAnimationController::PlayGotoHeavenAnimation() {
    Play({goHeavenPos, goHeavenShineMat, goHeavenSprite, goHeavenPos, _backgroundSprite,
          _backgroundFinalSizegoHeaven, 0.8f, animSpeed, swordsSfx, true, 1.75f, _backgroundAnimDuraton});
}

void StompEffectTextAnimationController::PlayTurnAnimation(int turnAnim) {
    const QString& word = turnAnim == 1   ? finalTurnSprite.get()
                          : turnAnim == 0 ? tieBreakerSprite.get()
                                          : secondLastTurnSprite.get();
    // The turn banner gives its backdrop a position of its own, lands at full scale and runs no
    // shine sweep.
    Play({turnTextPos, goHeavenShineMat, word, turnTextbackGroundPos, _backgroundSpriteTurnText,
          _backgroundFinalSizeturnAnim, 1, animSpeedTurnText, metalSfx, false, 1.75f,
          _backgroundAnimDuratonTurnText});
}

void StompEffectTextAnimationController::Play(const Banner& b) {
    const engine::Widget word = tolvaneImage, backdrop = backgroundImage;
    const engine::ShaderValues shine = tolvaneShine;
    word.SetAnchoredPosition(b.position);
    word.SetActive(true);
    word.Set("look", b.look);
    word.Set("word", b.word);
    word.TweenAlpha(1, 0.25f);
    // A sweep left over from an earlier banner would go on writing the shine location during this
    // one.
    engine::KillTweens(kShineId);

    backdrop.SetAnchoredPosition(b.backdropPosition);
    backdrop.Set("look", b.backdrop);
    backdrop.SetActive(true);
    backdrop.TweenSize(b.openSize, _backgroundAnimDuraton);

    const QString sound = b.sound;
    const bool sweep = b.sweep;
    // Sound and shine wait for the word to land. The shine location is reset even without a sweep,
    // so no half-finished shine stays on the word.
    word.TweenScale(b.dropScale, b.dropTime).OnComplete([shine, sound, sweep] {
        CommonVfxEffect::SetCustomMatPara(shine, "_ShineLocation", 0);
        if (auto* audio = AudioController::con())
            audio->PlayClipOnExtraSource1(engine::LoadClip(sound.toStdString()), false, 1);
        if (sweep) CommonVfxEffect::LerpCustomMatPara(shine, "_ShineLocation", 0, 1, 1).Id(kShineId);
    });

    const QVector2D closed = _backgroundInitSize;
    const float closeTime = b.closeTime;
    // The hold is counted from the start of Play, so it includes the drop. With a hold of 1.25 s,
    // the word starts fading at 1.25 and is gone at 1.75.
    engine::Sequence(watch()).AppendInterval(b.hold).AppendCallback([word, backdrop, closed, closeTime] {
        backdrop.TweenSize(closed, closeTime);
        word.TweenAlpha(0, 0.5f).OnComplete([word] {
            // The next drop tweens from whatever scale the word has, so it is sent back to 10
            // here, out of sight.
            word.TweenScale(10, 0.5f);
            word.SetActive(false);
        });
    });
}
