#pragma once
// An animated warrior portrait of the menus. The portrait's animator plays a clip when a trigger names it
// ("warriorLaugh_Cut" laughs, "warriorIdle" breathes) and otherwise breathes gently; with the flag
// "Should_Reset" set, a clip that ends goes back to breathing, and without it the laugh comes again now and
// then. Nothing plays while a match runs.
#include <QString>
#include <set>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/time/sequence.h"

// The clips of a portrait, played on its picture's pose (offset, tilt and squash around its rest).
class PortraitAnimator {
public:
    void Bind(const engine::Widget& picture, engine::Watch owner);
    void SetTrigger(const QString& name);
    void SetBool(const QString& name, bool value);
    bool GetBool(const QString& name) const { return flags.contains(name); }
    QString clip() const { return playing; }

private:
    void Play(const QString& name);
    void Rest();
    engine::Sequence Laugh() const;
    engine::Sequence Breathe() const;

    engine::Widget picture;
    engine::Watch owner;
    engine::Sequence running;
    std::set<QString> flags;
    QString playing;
    bool stopping = false;
};

class WarrirorAnimationUI : public engine::Behaviour {
public:
    void PlayAnimation(const QString& name);
    void ResetAndPlay(const QString& name);
    void SetBool(const QString& name, bool value) { _animatior.SetBool(name, value); }
    const PortraitAnimator& animator() const { return _animatior; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Picture _image{this, "_image"};
    PortraitAnimator _animatior;
};
