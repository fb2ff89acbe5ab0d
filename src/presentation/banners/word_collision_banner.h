#pragma once
// The match-start title: two words fly in from either side and collide over an opening backdrop; a flash
// flares behind them, their ghosts drift apart and a shine runs over each word; then the flash burns out
// through its ghost values, the backdrop closes and the words fade. The controller answers the event; the
// view owns the six objects and plays the timeline from the values of its data (the template's).
#include <QVector2D>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "engine/time/sequence.h"

class WordCollisionTextAnimationView : public engine::Behaviour {
public:
    void InitValueSetUp();
    void InitAnimeSetUp();
    void AnimateIn();
    void AnimeOut();
    void ToggleAnimation(bool isEnable);

private:
    engine::Widget _background{this, "background"};
    engine::Widget _flash{this, "flash"};
    engine::Widget _leftTextImgObj{this, "leftTextImgObj"};
    engine::Widget _rightTextImgObj{this, "rightTextImgObj"};
    engine::Widget _leftFadeTextImgObj{this, "leftFadeTextImgObj"};
    engine::Widget _rightFadeTextImgObj{this, "rightFadeTextImgObj"};
    engine::ShaderValues _flashMaterial{this, "flashMaterial"};
    engine::ShaderValues _leftMaterial{this, "leftMaterial"};
    engine::ShaderValues _rightMaterial{this, "rightMaterial"};

    engine::Tuned<QVector2D> leftTextSize{this, "leftTextSize"}, rightTextSize{this, "rightTextSize"};
    engine::Tuned<QVector2D> leftTextInitPos{this, "leftTextInitPos"},
        leftTextFinalPos{this, "leftTextFinalPos"};
    engine::Tuned<QVector2D> rightTextInitPos{this, "rightTextInitPos"},
        rightTextFinalPos{this, "rightTextFinalPos"};
    engine::Tuned<QVector2D> flashInitSize{this, "flashInitSize"};
    engine::Tuned<QVector2D> backgroundInitSize{this, "backgroundInitSize"},
        backgroundFinalSize{this, "backgroundFinalSize"};
    engine::Tuned<float> backgroundAnimDuraton{this, "backgroundAnimDuraton"};
    engine::Tuned<float> msgAlphaAnimDuration{this, "msgAlphaAnimDuration"};
    engine::Tuned<float> msgMoveAnimDuration{this, "msgMoveAnimDuration"};
    engine::Tuned<float> fadeMsgMoveDistance{this, "fadeMsgMoveDistance"};
    engine::Tuned<float> fadeMsgMoveAnimDuration{this, "fadeMsgMoveAnimDuration"};
    engine::Tuned<float> fadeMsgAplhaMax{this, "fadeMsgAplhaMax"};
    engine::Tuned<float> flashAplhaMin{this, "flashAplhaMin"}, flashAplhaMax{this, "flashAplhaMax"};
    engine::Tuned<float> flashAplhaAnimDuration{this, "flashAplhaAnimDuration"};
    engine::Tuned<float> flashDieAnimDuration{this, "flashDieAnimDuration"};
    engine::Tuned<float> textDisplayDuration{this, "textDisplayDuration"};
    engine::Tuned<float> ghostBoostMin{this, "ghostBoostMin"}, ghostBoostMax{this, "ghostBoostMax"};
    engine::Tuned<float> ghostBlendMin{this, "ghostBlendMin"}, ghostBlendMax{this, "ghostBlendMax"};
    engine::Tuned<float> ghostTransparencyMin{this, "ghostTransparencyMin"},
        ghostTransparencyMax{this, "ghostTransparencyMax"};
    engine::Tuned<float> ghostMatAnimDuraton{this, "ghostMatAnimDuraton"};
    engine::Tuned<QString> sound{this, "sound", QString("sound/screens/gong")};
};

class WordCollisionTextAnimationController : public engine::Behaviour {
public:
    void Init();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
