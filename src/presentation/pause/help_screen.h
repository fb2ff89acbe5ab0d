#pragma once
// The help of a running match: a drawing of the battlefield's board with the route a warrior runs playing
// over it, and the board's name. It slides in from the left like the pause menu; the tutorial match always
// explains the tutorial board (entry 0), any other match the entry of its battlefield.
#include <QVariantList>

#include "engine/runtime/controls.h"
#include "shell/base_screen.h"

class HelpScreen : public BaseScreen {
public:
    void BackButton();
    void FingerButton();
    // The entry shown: its board's name.
    QString shownLayout() const { return LayoutTextMesh.text(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void InAnim();
    void SetAnimation();
    void ShowEntry(const QVariantMap& entry);
    void OutAnim(const std::function<void()>& callback);
    void GoBackFromPause();
    static void EndHelpButtonTip();

    engine::Widget root{this, "root"};
    engine::Widget _blurBackGround{this, "blurBackGround"};
    engine::Widget animator{this, "animator"};
    engine::Label LayoutTextMesh{this, "layoutText"};
    engine::Widget fingerImage{this, "fingerImage"};
    engine::ShaderValues shineMat{this, "shineMat"};
    engine::Button backButton{this, "backButton"};
    engine::Tuned<float> endPos{this, "endPos", 1800.0f};
    engine::Tuned<float> animationDuration{this, "animationDuration", 0.3f};
    engine::Tuned<float> _shineAnimDuration{this, "shineAnimDuration", 1.2f};
    engine::Tuned<QVariantList> layoutAnimations{this, "layoutAnimations"};
    engine::Tuned<QString> pauseScreenCloseClip{this, "pauseScreenCloseClip", QString("sound/ui/slide")};
    engine::Tuned<QString> commonClickClip{this, "commonClickClip", QString("sound/ui/back")};
};
