#pragma once
// The stomp banners: a word that drops from large onto its size over an opening backdrop, with a clash of
// metal. The castle raid ("Tolvane!"), a warrior's finish, and the last turns of a match (second-last turn,
// final turn, tie breaker) share one word and one backdrop, so a banner inside another's hold is ended by
// the earlier one's steps. The word rests at scale 10, hidden, between banners.
#include <QVector2D>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"

class StompEffectTextAnimationController : public engine::Behaviour {
public:
    void PlayTolvaneAnimation();
    void PlayGotoHeavenAnimation();
    // 1: the final turn; 0: a tie-breaker turn; anything else: the second-last turn.
    void PlayTurnAnimation(int turnAnim);

    static constexpr const char* kShineId = "TOLVNESHINEANIM";

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Banner {
        QVector2D position;
        QString look;  // the word's colouring: "raid" or "gold"
        QString word;
        QVector2D backdropPosition;
        QString backdrop;  // the backdrop's style
        QVector2D openSize;
        float dropScale, dropTime;
        QString sound;
        bool sweep;
        float hold, closeTime;
    };
    void Play(const Banner& banner);

    engine::Widget tolvaneImage{this, "tolvaneImage"};
    engine::ShaderValues tolvaneShine{this, "tolvaneShine"};
    engine::Widget backgroundImage{this, "backgroundImage"};
    engine::Tuned<QString> tolvaneSprite{this, "tolvaneSprite"};
    engine::Tuned<QString> goHeavenSprite{this, "goHeavenSprite"};
    engine::Tuned<QString> secondLastTurnSprite{this, "secondLastTurnSprite"};
    engine::Tuned<QString> finalTurnSprite{this, "finalTurnSprite"};
    engine::Tuned<QString> tieBreakerSprite{this, "tieBreakerSprite"};
    engine::Tuned<QString> _backgroundSprite{this, "backgroundSprite"};
    engine::Tuned<QString> _backgroundSpriteTurnText{this, "backgroundSpriteTurnText"};
    // The raid's banner stands below the middle: the camera frames the raided castle there, and its
    // "CHECK POINT" rises above it.
    engine::Tuned<QVector2D> tolvanePos{this, "tolvanePos"};
    engine::Tuned<QVector2D> goHeavenPos{this, "goHeavenPos"};
    engine::Tuned<QVector2D> turnTextPos{this, "turnTextPos"};
    engine::Tuned<QVector2D> turnTextbackGroundPos{this, "turnTextbackGroundPos"};
    engine::Tuned<QVector2D> _backgroundInitSize{this, "backgroundInitSize"};
    engine::Tuned<QVector2D> _backgroundFinalSize{this, "backgroundFinalSize"};
    engine::Tuned<QVector2D> _backgroundFinalSizegoHeaven{this, "backgroundFinalSizegoHeaven"};
    engine::Tuned<QVector2D> _backgroundFinalSizeturnAnim{this, "backgroundFinalSizeturnAnim"};
    engine::Tuned<float> _backgroundAnimDuraton{this, "backgroundAnimDuraton"};
    engine::Tuned<float> _backgroundAnimDuratonTurnText{this, "backgroundAnimDuratonTurnText"};
    engine::Tuned<float> animSpeed{this, "animSpeed"};
    engine::Tuned<float> animSpeedTurnText{this, "animSpeedTurnText"};
    engine::Tuned<QString> tolvaneShineMat{this, "tolvaneShineMat"};
    engine::Tuned<QString> goHeavenShineMat{this, "goHeavenShineMat"};
    engine::Tuned<QString> swordsSfx{this, "swordsSfx"};
    engine::Tuned<QString> metalSfx{this, "metalSfx"};
};
