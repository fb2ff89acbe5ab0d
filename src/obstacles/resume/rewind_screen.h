#pragma once
// The rewind offer after a lost match: for one rewind booster the match starts again from the snapshot five
// entries back; without a booster the button opens the booster purchase; the player may also give up. The
// rewind goes through the connection and absence checks, which call back `ReWind` when the match may go on.
#include "engine/runtime/controls.h"
#include "shell/base_screen.h"

class RewindScreen : public BaseScreen {
public:
    // Shows the booster count and gives the rewind button its action.
    void UpdateRewindData();
    // Restarts the lost match from its snapshot: one booster spent, the level reloaded behind the black
    // screen.
    void ReWind();
    // Abandons the lost match for the menus.
    void GiveUp();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The offer comes in slowly, half a second after the switch: the lost match is still seen behind it.
    GroupFade FadeInOf(const engine::Group& /*group*/) override { return {.delay = 0.5f, .extraTime = 1}; }

private:
    void TryRewind();
    void StartShine();
    void StartButtonShine();

    engine::Button reWind{this, "reWind"};
    engine::Label reWindCount{this, "reWindCount"};
    engine::Button giveUp{this, "giveUp"};
    engine::Label description{this, "description"};
    engine::Widget vuvuvavShine{this, "vuvuvavShine"};
    engine::ShaderValues shineMat{this, "shineMat"};
    engine::Group screenGroup{this, "screenGroup"};
    engine::Tuned<float> vuvuvavShineDuration{this, "vuvuvavShineDuration", 7.5f};
    bool rewound = false;
};
