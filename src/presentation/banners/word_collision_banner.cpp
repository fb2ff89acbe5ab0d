/*
 * Plays the match-start title as two chained timelines. The controller's Init switches the view's
 * objects on, resets them and starts AnimateIn, whose last callback calls AnimeOut, which switches
 * the objects off when it completes. The reset must come before AnimateIn, since the tweens are
 * given only end values and start from the current state.
 */
#include "presentation/banners/word_collision_banner.h"

#include "core/audio_controller.h"
#include "core/event_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/tween.h"
#include "presentation/effects/common_vfx_effect.h"

ENGINE_BEHAVIOUR(WordCollisionTextAnimationView);
ENGINE_BEHAVIOUR(WordCollisionTextAnimationController);

using CommonVfxEffect::LerpCustomMatPara;
using CommonVfxEffect::SetCustomMatPara;

void WordCollisionTextAnimationView::InitValueSetUp() {
    ToggleAnimation(true);
}

void WordCollisionTextAnimationView::ToggleAnimation(bool isEnable) {
    for (const engine::Widget* w : {&_background, &_flash, &_leftTextImgObj, &_rightTextImgObj,
                                    &_leftFadeTextImgObj, &_rightFadeTextImgObj})
        w->SetActive(isEnable);
}

// Puts back the sizes, positions, alphas and ghost values that the timelines change, so that the
// title can play again.
void WordCollisionTextAnimationView::InitAnimeSetUp() {
    _background.SetSize(backgroundInitSize);
    _flash.SetSize(flashInitSize);
    _leftTextImgObj.SetSize(leftTextSize);
    _leftFadeTextImgObj.SetSize(leftTextSize);
    _rightTextImgObj.SetSize(rightTextSize);
    _rightFadeTextImgObj.SetSize(rightTextSize);
    _leftTextImgObj.SetAnchoredPosition(leftTextInitPos);
    _rightTextImgObj.SetAnchoredPosition(rightTextInitPos);
    // Both ghosts start at their anchor and drift apart from there, by the same distance to either
    // side.
    _leftFadeTextImgObj.SetAnchoredPosition({});
    _rightFadeTextImgObj.SetAnchoredPosition({});
    // The boost starts at its maximum and the other two at their minimum, because AnimeOut lowers
    // the first while it raises the others.
    SetCustomMatPara(_flashMaterial, "_GhostColorBoost", ghostBoostMax);
    SetCustomMatPara(_flashMaterial, "_GhostBlend", ghostBlendMin);
    SetCustomMatPara(_flashMaterial, "_GhostTransparency", ghostTransparencyMin);
    _flash.SetAlpha(flashAplhaMin);
    _leftTextImgObj.SetAlpha(0);
    _rightTextImgObj.SetAlpha(0);
    _leftFadeTextImgObj.SetAlpha(fadeMsgAplhaMax);
    _rightFadeTextImgObj.SetAlpha(fadeMsgAplhaMax);
}

void WordCollisionTextAnimationView::AnimateIn() {
    // The closing wait is t - f - b, so the display time should exceed the other two together.
    // With t = 3, f = 1 and b = 0.4 it adds 1.6 s after the last step placed before it.
    const float b = backgroundAnimDuraton, f = fadeMsgMoveAnimDuration, t = textDisplayDuration;
    if (auto* audio = AudioController::con())
        audio->PlayClipOnTurnTextSource(engine::LoadClip(sound->toStdString()), false, 1);
    engine::Sequence seq(watch());
    seq.Insert(0, _background.TweenSize(backgroundFinalSize, b));
    // The words set off when the backdrop is half open: at 0.2 s for an opening of 0.4 s.
    seq.Insert(b / 2, _leftTextImgObj.TweenAlpha(1, msgAlphaAnimDuration))
        .Insert(b / 2, _leftTextImgObj.TweenAnchoredPosition(leftTextFinalPos, msgMoveAnimDuration))
        .Insert(b / 2, _rightTextImgObj.TweenAlpha(1, msgAlphaAnimDuration))
        .Insert(b / 2, _rightTextImgObj.TweenAnchoredPosition(rightTextFinalPos, msgMoveAnimDuration));
    // Read at this point, the length is the end of the slowest step so far, which is when the
    // words have met. With b = 0.4, a fade of 0.2 and a move of 0.3, it is 0.2 + 0.3 = 0.5.
    // Inserting anything longer above this line delays the flash and the ghosts.
    const float drift = seq.Length();
    const engine::ShaderValues left = _leftMaterial, right = _rightMaterial;
    seq.Insert(drift, _leftFadeTextImgObj.TweenAnchoredPosition({-fadeMsgMoveDistance, 0}, f))
        .Insert(drift, _rightFadeTextImgObj.TweenAnchoredPosition({fadeMsgMoveDistance, 0}, f))
        .Insert(drift, _flash.TweenAlpha(flashAplhaMax, flashAplhaAnimDuration))
        .InsertCallback(drift, [left, f] { LerpCustomMatPara(left, "_ShineLocation", 0, 1, f); })
        .InsertCallback(f, [right, f] { LerpCustomMatPara(right, "_ShineLocation", 0, 1, f); })
        .InsertCallback(b + f,
                        [this] {
                            // This callback's time, b + f, counts from the start of the sequence,
                            // not from the drift.
                            _leftFadeTextImgObj.SetAlpha(0);
                            _rightFadeTextImgObj.SetAlpha(0);
                        })
        .AppendInterval(t - f - b)
        .AppendCallback([this] { AnimeOut(); });
}

void WordCollisionTextAnimationView::AnimeOut() {
    const float g = ghostMatAnimDuraton;
    const engine::ShaderValues flash = _flashMaterial;
    engine::Sequence seq(watch());
    // The three lerps are started from a callback and add no length to the sequence, so the
    // interval of g keeps the flash from fading before they are done. flashDieAnimDuration serves
    // as a start time: the backdrop closes and the words fade from that moment, alongside the
    // burn-out.
    seq.InsertCallback(0,
                       [this, flash, g] {
                           LerpCustomMatPara(flash, "_GhostColorBoost", ghostBoostMax, ghostBoostMin, g);
                           LerpCustomMatPara(flash, "_GhostBlend", ghostBlendMin, ghostBlendMax, g);
                           LerpCustomMatPara(flash, "_GhostTransparency", ghostTransparencyMin,
                                             ghostTransparencyMax, g);
                       })
        .AppendInterval(g)
        .Append(_flash.TweenAlpha(flashAplhaMin, 0.2f))
        .Insert(flashDieAnimDuration, _background.TweenSize(backgroundInitSize, backgroundAnimDuraton))
        .Insert(flashDieAnimDuration, _leftTextImgObj.TweenAlpha(0, msgAlphaAnimDuration / 1.5f))
        .Insert(flashDieAnimDuration, _rightTextImgObj.TweenAlpha(0, msgAlphaAnimDuration / 1.5f))
        .OnComplete([this] { ToggleAnimation(false); });
}

void WordCollisionTextAnimationController::OnEnable() {
    EventManager::WordCollisionTextAnimEvent.Subscribe(this, &WordCollisionTextAnimationController::Init);
}

void WordCollisionTextAnimationController::OnDisable() {
    EventManager::WordCollisionTextAnimEvent.Unsubscribe(this, &WordCollisionTextAnimationController::Init);
}

void WordCollisionTextAnimationController::Init() {
    auto* view = Get<WordCollisionTextAnimationView>();
    // Without a view to play on, the event is ignored.
    if (!view) return;
    view->InitValueSetUp();
    view->InitAnimeSetUp();
    view->AnimateIn();
}
