// The warrior's effects and voices, its cannot-move cue, and the landing strips that light the road ahead.
#include <algorithm>

#include "core/engagement_manager.h"
#include "core/event_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"
#include "match/board/cell_handler.h"
#include "warriors/capture_vfx.h"
#include "warriors/warrior_controller.h"
#include "warriors/warrior_rules.h"
#include "warriors/warrior_sounds.h"

using namespace warrior_rules;
using warrior_sounds::Channel;

namespace {
// The effect nodes are optional in the template, so a cue whose node was not authored is skipped
// instead of being called on an empty node.
void Show(const engine::Node3D& fx, bool on) {
    if (fx) fx.SetActive(on);
}
}  // namespace

// One-shot heal cue: the effect and the sound start together and a timer hides the effect after 4
// seconds. ShowHealEffect and PlayReviveVFXForLongTime switch the same node without a timer.
void WarriorController::PlayReviveVFX() {
    Show(healVfx, true);
    warrior_sounds::Play(Channel::Extra, warrior_sounds::kRevive);
    engine::Delay(4, [this] { Show(healVfx, false); }, {.owner = watch()});
}

// No timer and no sound here: the effect stays as set, so a call with true needs a later call that
// hides it.
void WarriorController::PlayReviveVFXForLongTime(bool isEnable) {
    Show(healVfx, isEnable);
}
void WarriorController::PlayTolvaneVFX(bool isEnable) {
    Show(levelUpVfx, isEnable);
}
void WarriorController::PlayCoinShowerVFX(bool isEnabled) {
    Show(CoinShowerVfxEffect, isEnabled);
}
void WarriorController::ShowHealEffect() {
    Show(healVfx, true);
}

// Swaps the level-up effect for the finishing one, holds that for duration and hides it.
// isTolvaned is set inside the first callback, so it changes when the sequence plays that step and
// not when this method is called. delay and canPlayClip have no influence on the result.
engine::Sequence WarriorController::PlayTolvaneDoneVFX(float delay, float duration, bool canPlayClip) {
    (void)delay;
    (void)canPlayClip;
    engine::Sequence s(watch());
    s.AppendCallback([this] {
        PlayTolvaneVFX(false);
        Show(superUpVfx, true);
        warrior_sounds::Play(Channel::Extra, warrior_sounds::kCastleComplete);
        isTolvaned = true;
    });
    s.AppendInterval(duration);
    s.AppendCallback([this] { Show(superUpVfx, false); });
    return s;
}

// Returns the first effect made for the weapon, or null when the template has none for it, so
// callers must test the result.
CaptureVfx* WarriorController::CaptureVfxOf(WeaponType weapon) const {
    for (CaptureVfx* fx : captureVfxs)
        if (fx && fx->weaponType() == weapon) return fx;
    return nullptr;
}

void WarriorController::PlayCaptureVFX(CellHandler* cell, WarriorController* enemy) {
    (void)cell;
    // The weapon comes from the skin selected for the match, not from this warrior's seat. Without
    // an effect for that skin the cue is left out.
    CaptureVfx* fx = CaptureVfxOf(match()->selectedWeaponSkin);
    if (!fx) return;
    fx->Show(true);
    fx->AnimateGada(enemy);
}

void WarriorController::HideCaptureVfxs() {
    // Hides the effects of all weapon skins, so it need not know which one was played. The stars
    // go off with them; their delay of 0 is not used when switching off.
    for (CaptureVfx* fx : captureVfxs)
        if (fx) fx->Show(false);
    PlayStarsOnHeadVFX(false, 0);
}

void WarriorController::PlayStarsOnHeadVFX(bool isEnabled, float audioDelay) {
    Show(starsOnHeadVfxEffect, isEnabled);
    if (isEnabled)
        engine::Delay(audioDelay, [] { warrior_sounds::Play(Channel::Extra, warrior_sounds::kStun); },
                      {.owner = watch()});
}

void WarriorController::PlayKickSFX() {
    warrior_sounds::Play(Channel::Game, warrior_sounds::kKick);
}

void WarriorController::CellExpandSFX(const CellHandler* cell) {
    // A castle cell expands without this sound.
    if (!Is(cell, CellType::TOLVANE)) warrior_sounds::Play(Channel::Extra1, warrior_sounds::kCellExpand);
}

namespace {
// The character voice of a warrior type: laugh and scream clips, and whether they use the heroines' channel.
struct Voice {
    const char* laugh;
    const char* scream;
};
// Gives bare clip names; the callers add the folder. Black and White mix two sets, for example
// White laughs with the Red clip and screams with the Bue one. Types not listed, NA included, take
// the same pair as Bue.
Voice VoiceOf(WarriorType type) {
    switch (type) {
        case WarriorType::Red: return {"duryodhan_laugh", "duryodhan_scream"};
        case WarriorType::Bue: return {"arjun_laugh", "arjun_scream"};
        case WarriorType::Green:
        case WarriorType::Purple: return {"gandhari_laugh", "gandhari_scream"};
        case WarriorType::Yellow: return {"draupadi_laugh", "draupadi_scream"};
        case WarriorType::Black: return {"zuzuvid_laugh", "duryodhan_scream"};
        case WarriorType::White: return {"duryodhan_laugh", "arjun_scream"};
        default: return {"arjun_laugh", "arjun_scream"};
    }
}
}  // namespace

QString WarriorController::VoiceClip(const char* cry) const {
    // The heroines speak in the female voice, the elders and the rivals in the deep one.
    const WarriorType type = player ? player->warriorType : WarriorType::NA;
    // The starting value serves the types that no case names, such as Bue, and a warrior without a
    // seat. This grouping is separate from the one in VoiceOf, so a new type has to be considered
    // in both.
    const char* voice = "male";
    switch (type) {
        case WarriorType::Yellow:
        case WarriorType::Purple:
        case WarriorType::Green: voice = "female"; break;
        case WarriorType::Red:
        case WarriorType::White:
        case WarriorType::Black:
        case WarriorType::Pink:
        case WarriorType::Grey: voice = "deep"; break;
        case WarriorType::Teal:
        case WarriorType::Cream: voice = "bright"; break;
        default: break;
    }
    // The cry comes first and the voice second: "wee" for a Yellow warrior gives
    // "sound/voices/wee_female".
    return QString("sound/voices/%1_%2").arg(cry, voice);
}

void WarriorController::PlayLaughSFX(WarriorSeat* seat) {
    // Silent during a seat's power-up move. The clip follows the seat passed in, which may differ
    // from this warrior's own, while the sound comes from this warrior's audio source.
    if (!seat || seat->isPowerupTurnMove) return;
    PlayOnVoice(QString("sound/voices/") + VoiceOf(seat->warriorType).laugh);
}

void WarriorController::PlayScreamSFX(WarriorSeat* seat) {
    if (!seat || seat->isPowerupTurnMove) return;
    PlayOnVoice(QString("sound/voices/") + VoiceOf(seat->warriorType).scream);
}

void WarriorController::PlayOnVoice(const QString& clip, float volume) {
    // Until the seat has assigned an audio source, the clip goes to the shared Extra channel at
    // the same volume.
    if (!warriorAudioSource) return warrior_sounds::Play(Channel::Extra, clip, volume);
    warriorAudioSource->PlayOneShot(engine::LoadClip(clip.toStdString()), volume);
}

// Plays one of two cues. While canPlayExclam is set, an enabling call gives the exclamation and
// returns; otherwise the restricted effect is set by whether the warrior is held. Outside the
// tutorial the exclamation clears the flag, so the next call reaches the second cue. In the
// tutorial the flag stays set and the hint repeats with each such call.
void WarriorController::PlayRestrictedVFX(bool isEnable, bool isAutoDisable) {
    WarriorMatch* m = match();
    if (isEnable && canPlayExclam) {
        if (m->tutorialMatch) {
            player->DisplayInfo("NEED 4<br>TO WIN",
                                infoPosition ? infoPosition.position() : self().position(), QString(),
                                {200, 0}, 2);
            if (EngagementManager* e = EngagementManager::instance())
                e->LogFirebaseAnalytics("FTUE_NEED_4TO_WIN");
            PlayOnVoice(warrior_sounds::kExclaim);
        } else if (state != WarriorState::TolvaneDone) {
            Show(ExclamVfxEffect, true);
            engine::Delay(restrictedVFXDuration, [this] { Show(ExclamVfxEffect, false); },
                          {.owner = watch()});
            PlayOnVoice(warrior_sounds::kExclaim);
            canPlayExclam = false;
        }
        return;
    }
    if (isEnable && state != WarriorState::TolvaneDone) PlayOnVoice(warrior_sounds::kSnore, 0.5f);
    // Being imprisoned or frozen overrides isEnable: a call with false still leaves the effect
    // showing while the warrior is held.
    const bool held = isImprisoned || isFrozen;
    SetRestrictedVFXPos(held);
    Show(RestrictedVfxEffect, held || isEnable);
    if (!held && isAutoDisable)
        engine::Delay(restrictedVFXDuration,
                      [this] {
                          // Tested again when the timer fires, because the warrior may have been
                          // imprisoned or frozen during the wait and must then keep the effect.
                          if (!isImprisoned && !isFrozen) Show(RestrictedVfxEffect, false);
                      },
                      {.owner = watch()});
    // The old countdown is stopped first, so that two routines do not both lower remainingTime.
    StopRestrictedVFXCountdown();
    countdownCoroutine = StartRoutine(RestrictedVFX());
}

// Held warriors show the cue on their right, at half speed.
void WarriorController::SetRestrictedVFXPos(bool isVfxRight) {
    if (!RestrictedVfxEffect) return;
    // Only x is replaced, which keeps the height and depth authored in the template.
    QVector3D at = RestrictedVfxEffect.localPosition();
    at.setX(isVfxRight ? 1.2f : -1.2f);
    RestrictedVfxEffect.SetLocalPosition(at);
    RestrictedVfxEffect.Set("speed", isVfxRight ? 0.5 : 1.0);
}

// Only keeps remainingTime running down in steps of 0.1 and ends once it is below zero. Hiding the
// effect is the job of the separate delay in PlayRestrictedVFX.
engine::Routine WarriorController::RestrictedVFX() {
    remainingTime = restrictedVFXDuration;
    while (remainingTime >= 0) {
        remainingTime -= 0.1f;
        co_await engine::GameTime(0.1);
    }
}

void WarriorController::StopRestrictedVFXCountdown() {
    countdownCoroutine.Stop();
}

// Draws nothing itself: it is a timed step that waits for delay and then runs the callback, if
// there is one. isVisible does not change the result.
engine::Sequence WarriorController::Dissolve(bool isVisible, float delay, std::function<void()> callback) {
    (void)isVisible;
    engine::Sequence s(watch());
    s.AppendInterval(0.001f);
    s.Delay(delay);
    if (callback) s.OnComplete(std::move(callback));
    return s;
}

// Finds where the current roll would land, for the destination markers. Going forward there can be
// several cells, since each candidate route through the warrior's cell is followed; going backward
// there is at most one, taken from currentPath. Spring and Revive moves count as forward even when
// the seat is moving backwards.
CellPath WarriorController::GetPathLastCell() {
    CellPath cells;
    const bool backwards =
        player->isBackwards && !_isSpring && player->playerCurrentPowerClicked != PowerType::Revive;
    // A release lands on the route's first cell, whatever the roll (see ReleasePath).
    if (ReleasedBy(playerDiceValue) && !Dev().autoRelease && !match()->isBonusLevel)
        return CellAt(currentPath, 1) ? CellPath{CellAt(currentPath, 1)} : cells;
    if (!backwards) {
        for (const CellPath& path : paths) {
            // A route counts only if it holds the warrior's cell at the same index; otherwise
            // adding the roll to warCurrentIndex would point into a road the warrior is not on.
            if (!SameCell(CellAt(path, warCurrentIndex), currentCell)) continue;
            const int at = warCurrentIndex + playerDiceValue;
            // A roll that reaches or passes the end is cut to the last cell. From index 10 a roll
            // of 4 gives 14: a route of 20 cells yields its cell 14, a route of 13 cells its last
            // one.
            if (at < int(path.size()) - 1) {
                // Routes that still share their road at this index yield one marker instead of one
                // each.
                if (std::ranges::none_of(cells,
                                         [&](CellHandler* c) { return SameCell(c, path[size_t(at)]); }))
                    cells.push_back(path[size_t(at)]);
            } else if (!path.empty()) {
                cells.push_back(path.back());
            }
        }
        return cells;
    }
    // A back move that would pass the start stops on the route's first cell: from index 3 a roll
    // of 5 gives -2, so the front cell is returned.
    if (warCurrentIndex - playerDiceValue < 0)
        return currentPath.empty() ? cells : CellPath{currentPath.front()};
    // A castle on the way ends the back move. From index 12 with a roll of 4 and a castle at index
    // 10, the second step returns cell 10 and not cell 8.
    for (int k = 1; k <= playerDiceValue; ++k)
        if (CellHandler* c = CellAt(currentPath, warCurrentIndex - k); Is(c, CellType::TOLVANE)) return {c};
    if (CellHandler* c = CellAt(currentPath, warCurrentIndex - playerDiceValue)) cells.push_back(c);
    return cells;
}

// Only stores the total strip time for the layout and player count; it starts no animation. A
// layout without a case keeps the earlier value.
void WarriorController::SetLandStripAnimationDelay() {
    const WarriorMatch* m = match();
    const bool two = m->levelMode == LevelMode::TwoPlayer;
    switch (m->layout) {
        case LayoutType::YLayout: totalLandinStripAnimationSeqDuration = two ? 1.85f : 2.5f; break;
        case LayoutType::Circuit: totalLandinStripAnimationSeqDuration = two ? 1.85f : 3.75f; break;
        case LayoutType::Sprint:
            totalLandinStripAnimationSeqDuration =
                m->levelMode != LevelMode::ThreePlayer && m->battlefield != Battlefield::Devurod ? 2.45f
                                                                                                 : 2.5f;
            break;
        case LayoutType::Collision2P: totalLandinStripAnimationSeqDuration = 2.5f; break;
        default: break;
    }
}

// Lights the cells one after another. delayCounter is both input and output: with a start of 0 and
// a glowDelay of 0.1, three cells light at 0.1, 0.2 and 0.3, and the caller's counter is left at
// 0.3. A second strip built on the same counter therefore follows the first.
engine::Sequence WarriorController::CreateLandingStripAnimSeq(const CellPath& pathList, float& delayCounter,
                                                              float glowDelay, float blink,
                                                              bool doFtueAction) {
    WarriorMatch* m = match();
    engine::Sequence strip(watch());
    for (CellHandler* cell : pathList) {
        delayCounter += glowDelay;
        // Castle and END cells get a glow value of their own, 0.35, in place of the blink given by
        // the caller.
        const bool bright = Is(cell, CellType::TOLVANE) || Is(cell, CellType::END);
        const float glow = bright ? 0.35f : blink;
        if (m->layout == LayoutType::Sprint && Is(cell, CellType::TOLVANE))
            strip.InsertCallback(delayCounter, [this] { player->HitCastleOverlay(); });
        strip.InsertCallback(delayCounter,
                             [cell, glow, this] { cell->GlowDestinationPathCells(glow, *this); });
    }
    strip.OnComplete([m, doFtueAction] {
        if (doFtueAction && Dev().OftueEnabled && m->tutorialMatch) m->ShowWinBanner();
    });
    return strip;
}

// One strip after a delay on real time, with a delay counter of its own or the warrior's.
void WarriorController::StripAfter(float seconds, const CellPath& cells, bool ownCounter, bool doFtueAction) {
    // The cells are captured by copy, since callers pass temporary slices that are gone when the
    // delay ends.
    engine::Delay(seconds,
                  [this, cells, ownCounter, doFtueAction] {
                      float counter = 0;
                      // The shared counter is read when the delay ends, not when it is set, so
                      // strips built earlier on sequenceDelay push this one back. A strip with its
                      // own counter starts from 0.
                      CreateLandingStripAnimSeq(cells, ownCounter ? counter : sequenceDelay,
                                                nextCellGlowDelay, blinkspeed, doFtueAction);
                  },
                  {.owner = watch()});
}

void WarriorController::PathIndicatorOnWarriorUnlocked() {
    WarriorMatch* m = match();
    sequenceDelay = 0;
    engine::Delay(0, [this] { player->ShowDialogue(true, "Ready to raid", 2.1f); }, {.owner = watch()});
    // A normal release stands on index 1. Under autoRelease other rolls release too, so the real
    // index is looked up.
    const int s = Dev().autoRelease ? GetCellIndexOfPath(currentPath, targetPlayer, currentCell) : 1;
    auto upTo = [&](const CellPath& p, CellType type) { return FirstIndexOfType(p, type); };
    const bool two = m->levelMode == LevelMode::TwoPlayer;
    switch (m->layout) {
        case LayoutType::YLayout: {
            const int center = upTo(currentPath, CellType::CENTER);
            // Past the centre the fork is already decided and the current route is followed;
            // before it, the first candidate is shown.
            const CellPath& first = center < s || paths.empty() ? currentPath : paths.front();
            StripAfter(1, Slice(first, s, upTo(currentPath, CellType::TOLVANE)), false, false);
            // The second arm is lit only if the fork still lies ahead and there are at least two
            // opponents. It needs its own counter: the first strip has by then added all its cells
            // to sequenceDelay, and sharing it would make this arm wait for them.
            if (s < center && m->GetOtherPlayers(player->userId).size() >= 2 && paths.size() > 1)
                StripAfter(
                    m->tutorialMatch ? 1.75f : 1.37f,
                    Slice(paths[1], upTo(paths[1], CellType::CENTER), upTo(paths[1], CellType::TOLVANE)),
                    true, false);
            return;
        }
        case LayoutType::Circuit:
            if (two) {
                const int castle = upTo(currentPath, CellType::TOLVANE);
                // With the castle ahead the strip stops there; once it is behind the start index,
                // the strip leads on to END.
                StripAfter(0.75f,
                           Slice(currentPath, s, castle > s ? castle : upTo(currentPath, CellType::END)),
                           false, false);
            } else {
                StripAfter(0, Slice(currentPath, s, upTo(currentPath, CellType::END)), false, false);
            }
            return;
        case LayoutType::Sprint:
        case LayoutType::Collision2P: {
            const CellPath& main = m->layout == LayoutType::Sprint ? path1 : currentPath;
            const int castle = upTo(main, CellType::TOLVANE);
            StripAfter(0.75f, Slice(main, s, castle > s ? castle : upTo(main, CellType::END)), false, false);
            const bool second =
                m->layout == LayoutType::Collision2P || m->levelMode == LevelMode::ThreePlayer;
            // The place on the current route where path2 has its first centre cell, which is where
            // the second strip begins.
            const int c = IndexOf(currentPath, CellAt(path2, upTo(path2, CellType::CENTER)));
            if (second && c >= s) {
                const float step = m->layout == LayoutType::Sprint ? 0.065f : 0.05f;
                // The second strip waits longer the farther off the fork is. With s at 1 and c at
                // 9, Sprint gives 0.75 + 0.065 * 8 = 1.27 seconds and Collision2P 1.15.
                StripAfter(0.75f + step * float(c - s), Slice(path2, c, upTo(main, CellType::TOLVANE)), true,
                           false);
            }
            return;
        }
        default: StripAfter(0.75f, Slice(currentPath, s, upTo(currentPath, CellType::END)), false, false);
    }
}

// Lights the way home after a raid. It relies on warCurrentIndex still being the index before the
// move: 10 with a roll of 4 starts the strip at 14. Once the index has been moved on, the roll
// would be counted twice.
void WarriorController::PathIndicatorOnTolvane() {
    WarriorMatch* m = match();
    sequenceDelay = 0;
    // The landing index of the raiding move: the index found before it plus its roll.
    const int e = warCurrentIndex + playerDiceValue;
    const int mIndex = LastIndexOfType(currentPath, CellType::TOLVANECENTER);
    const CellPath home = Slice(currentPath, e, int(currentPath.size()));
    const bool split = m->layout == LayoutType::Collision2P ||
                       (m->layout == LayoutType::Sprint && m->levelMode == LevelMode::ThreePlayer) ||
                       m->battlefield == Battlefield::Devurod;
    // Both ways home are shown only while the middle castle cell is at or beyond the landing
    // index.
    if (split && mIndex >= e) {
        StripAfter(0.75f, Slice(path1, e, e + int(home.size())), true, false);
        // This strip waits 0.1 seconds for each cell between the landing and the fork: with e at
        // 14 and mIndex at 18 it starts after 1.15 seconds. The end index works out to the length
        // of currentPath.
        StripAfter(0.75f + 0.1f * float(mIndex - e),
                   Slice(path2, mIndex, mIndex + int(currentPath.size()) - mIndex), true, false);
        return;
    }
    // A split board gets here only with the fork behind the warrior, so the last argument is true
    // just for boards without a split, and only they can bring up the tutorial's win banner.
    CreateLandingStripAnimSeq(home, sequenceDelay, nextCellGlowDelay, blinkspeed, !(split && mIndex < e));
}
