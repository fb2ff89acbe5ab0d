#pragma once
// The screen of a running challenge, for both kinds: the player's emblem climbs one ledge of a carved stair
// per credited win towards the banner at the top, the clock counts down the run, and a broken or expired
// run ends in lightning and the failure popup. Reaching the top pays the challenge's reward through the
// chest. Progress is checked once, when the screen opens.
#include <vector>

#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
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

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlaceOn(int ledge);
    void ChallengeNoProgress();
    void PlayClimbAnim();
    void PlayFailAnim();
    void ChallengeComplete();
    void ShowTime();
    void ShowReady();
    QVector2D LedgePoint(int ledge) const;
    void PlayClip(const engine::Tuned<QString>& clip) const;

    engine::Widget stair{this, "stair"};
    engine::Widget moveIcon{this, "moveIcon"};
    engine::Picture profileImage{this, "profileImage"};
    engine::Label challengeTimeText{this, "challengeTimeText"};
    engine::Label description{this, "description"};
    engine::Label dialogueText{this, "dialogueText"};
    engine::Widget lightning{this, "lightning"};
    engine::Button backBtn{this, "backBtn"};
    engine::Tuned<QString> kind{this, "challengeKind", "Rudid"};
    engine::Tuned<float> climbAnimDuration{this, "climbAnimDuration", 0.5f};
    engine::Tuned<float> climbAnimDelay{this, "climbAnimDelay", 0.8f};
    engine::Tuned<QString> climpClip{this, "climpClip", "sound/rewards/climb"};
    engine::Tuned<QString> arrowHitClip{this, "arrowHitClip", "sound/cards/arrow_hit"};
    engine::Tuned<QString> lightningClip{this, "lightningClip", "sound/cards/lightning"};
    engine::Tuned<QString> maleScream{this, "maleScream", "sound/voices/arjun_scream"};
    engine::Tuned<QString> femaleScream{this, "femaleScream", "sound/voices/draupadi_scream"};

    ProfileImageGender profileGender = ProfileImageGender::None;
    int currentLedge = 0;
    int climbsLeft = 0;
    bool ended = false;
};

// The failure popup of both challenges: back to the arena map.
class ChallengeFailPopup : public BaseScreen {
protected:
    void Start() override;

private:
    engine::Button backButton{this, "backButton"};
};
