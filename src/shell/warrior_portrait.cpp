#include "shell/warrior_portrait.h"

#include "core/running_match.h"
#include "engine/time/delay.h"

namespace {

const QString kIdle = QStringLiteral("warriorIdle");
const QString kLaugh = QStringLiteral("warriorLaugh_Cut");
const QString kReset = QStringLiteral("Should_Reset");

}  // namespace

void PortraitAnimator::Bind(const engine::Widget& image, engine::Watch watch) {
    picture = image;
    owner = std::move(watch);
}

void PortraitAnimator::SetBool(const QString& name, bool value) {
    if (value)
        flags.insert(name);
    else
        flags.erase(name);
}

void PortraitAnimator::SetTrigger(const QString& name) {
    if (name == kIdle || name == kLaugh) Play(name);
}

// Ends the running clip at its end pose, which is the rest: its moves are relative and return, so the
// portrait's place stays wherever its layout has put it meanwhile.
void PortraitAnimator::Rest() {
    stopping = true;
    running.Kill(/*complete=*/true);
    stopping = false;
    if (!picture) return;
    picture.SetLocalScale(1);
    picture.SetLocalRotation(0);
}

// Three quick chuckles, the head thrown back a little, then a breath before the next clip.
engine::Sequence PortraitAnimator::Laugh() const {
    engine::Sequence laugh(owner);
    laugh.Append(picture.TweenRotation(-6, 0.12f));
    for (int i = 0; i < 3; ++i) {
        laugh.Append(picture.TweenMoveBy({0, 16}, 0.1f).Ease(engine::Ease::OutQuad))
            .Join(picture.TweenScale(1.04f, 0.1f))
            .Append(picture.TweenMoveBy({0, -16}, 0.12f).Ease(engine::Ease::InQuad))
            .Join(picture.TweenScale(1, 0.12f));
    }
    laugh.Append(picture.TweenRotation(0, 0.2f)).AppendInterval(0.6f);
    return laugh;
}

// A slow rise and fall of the chest, for ever.
engine::Sequence PortraitAnimator::Breathe() const {
    engine::Sequence breathe(owner);
    breathe.Append(picture.TweenScale(1.025f, 1.4f).Ease(engine::Ease::InOutSine))
        .Append(picture.TweenScale(1, 1.4f).Ease(engine::Ease::InOutSine))
        .Loops(engine::kForever);
    return breathe;
}

void PortraitAnimator::Play(const QString& name) {
    Rest();
    if (!picture) return;
    playing = name;
    if (name == kIdle) {
        running = Breathe().RealTime();
        return;
    }
    running = Laugh().RealTime().OnComplete([this] {
        // Without the reset flag the warrior keeps laughing now and then.
        if (!stopping) Play(GetBool(kReset) ? kIdle : kLaugh);
    });
}

void WarrirorAnimationUI::Awake() {
    _animatior.Bind(_image, _image.node().watch());
}

void WarrirorAnimationUI::OnEnable() {
    if (_animatior.clip().isEmpty()) _animatior.SetTrigger(kIdle);
}

void WarrirorAnimationUI::PlayAnimation(const QString& name) {
    if (CurrentMatch()) return;
    _animatior.SetTrigger(name);
}

void WarrirorAnimationUI::ResetAndPlay(const QString& name) {
    if (CurrentMatch()) return;
    _animatior.SetBool(kReset, true);
    engine::Delay(2, [this, name] { _animatior.SetTrigger(name); }, {.owner = watch()});
}

ENGINE_BEHAVIOUR(WarrirorAnimationUI);
