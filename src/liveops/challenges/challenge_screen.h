#pragma once
// The screen of a running challenge, for both kinds: the player's emblem climbs one ledge of a carved stair
// per credited win towards the chest at the top, the clock ticks and counts down the run, and a broken or
// expired run ends in lightning and the failure popup. Reaching the top pays the challenge's reward through
// the chest. The first opening of a run shows the jump from the waiting place onto the lowest ledge; progress
// is checked once per opening.
#include <vector>

#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "engine/time/sequence.h"
#include "liveops/challenges/challenges.h"
#include "shell/base_screen.h"

// The run's rules line and the narrator's line for the wins still to go.
QString ChallengeDescription(const ChallengeBase& run);
QString ChallengeDialogue(ChallengeType type, int winsLeft);

class ChallengeScreen : public BaseScreen {
public:
    ChallengeBase* challenge() const;
    int ledge() const { return currentLedge; }
    bool climbing() const { return climbsLeft > 0; }
    // Shows the narrator's bubble for three and a half seconds.
    void DisplayDialogue();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool rudid() const;
    void Subscribe(bool on);
    void OpenAgain(ChallengeBase& run);
    void OpenFirstTime(ChallengeBase& run);
    void CheckOrComplete();
    void PlaceOn(int ledge);
    void JumpTo(int ledge, std::function<void()> landed);
    void ChallengeNoProgress();
    void PlayClimbAnim();
    void Climb(int next);
    void PlayFailAnim();
    void ChallengeComplete();
    void SetCountDown();
    void StartClockNeedle();
    void ShowTime();
    void ShowReady();
    QVector2D LedgePoint(int ledge) const;
    float LedgeScale(int ledge) const;
    void PlayClip(const engine::Tuned<QString>& clip) const;

    engine::Widget stair{this, "stair"};
    engine::Widget moveIcon{this, "moveIcon"};
    engine::Picture profileImage{this, "profileImage"};
    engine::Label challengeTimeText{this, "challengeTimeText"};
    engine::Label description{this, "description"};
    engine::Button iconBtn{this, "iconBtn"};
    engine::Button goldBtn{this, "goldBtn"};
    engine::Group dialogueCanvas{this, "dialogueCanvas"};
    engine::Label dialogueText{this, "dialogueText"};
    engine::Widget clockNeedle{this, "clockNeedle"};
    engine::ShaderValues shineMat{this, "shineMat"};
    engine::ShaderValues dissolveMat{this, "dissolveMat"};
    engine::Widget lightning{this, "lightning"};
    engine::Widget shineImage{this, "shineImage"};
    engine::Button backBtn{this, "backBtn"};
    engine::Tuned<QString> kind{this, "challengeKind", "Rudid"};
    engine::Tuned<float> moveIconInitialScale{this, "moveIconInitialScale", 1};
    engine::Tuned<float> climbAnimDuration{this, "climbAnimDuration", 0.5f};
    engine::Tuned<float> climbAnimDelay{this, "climbAnimDelay", 0.8f};
    engine::Tuned<float> shineAnimDuration{this, "shineAnimDuration", 6};
    engine::Tuned<QString> clockNeedleEase{this, "clockNeedleEase", "OutBack"};
    engine::Tuned<QString> challengeScreenSFX{this, "challengeScreenSFX", "sound/ui/opponent_found"};
    engine::Tuned<QString> timerSfx{this, "timerSfx", "sound/ui/tick_loop"};
    engine::Tuned<QString> climpClip{this, "climpClip", "sound/rewards/climb"};
    engine::Tuned<QString> climpCompleteClip{this, "climpCompleteClip", "sound/rewards/climb_done"};
    engine::Tuned<QString> arrowHitClip{this, "arrowHitClip", "sound/cards/arrow_hit"};
    engine::Tuned<QString> lightningClip{this, "lightningClip", "sound/cards/lightning"};
    engine::Tuned<QString> maleScream{this, "maleScream", "sound/voices/arjun_scream"};
    engine::Tuned<QString> femaleScream{this, "femaleScream", "sound/voices/draupadi_scream"};

    ProfileImageGender profileGender = ProfileImageGender::None;
    engine::Sequence tweenSeq;
    int currentLedge = 0;
    int climbsLeft = 0;
    bool ended = false;
};
