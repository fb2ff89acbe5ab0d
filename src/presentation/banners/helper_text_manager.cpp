/*
 * Shows one line of text per power kind as a timed banner, driven through static functions. Start
 * copies this object's bound fields into shared state and fills the text map, so it has to run
 * before a banner can show. PlayHelperTextAnime then updates the map, reads the text back and
 * hands over to Animate, whose last callback hides the elements. The completion flag goes false
 * when a banner starts and true when it ends, is skipped, or the object is destroyed.
 */
#include "presentation/banners/helper_text_manager.h"

#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/delay.h"
#include "engine/time/sequence.h"
#include "engine/time/tween.h"

ENGINE_BEHAVIOUR(HelperTextManager);

// The array holds exactly 23 rows, so a new kind needs a row here and a larger size in the header.
// The bound key need not match the kind's name: Fence reads "lockText" and Arrows reads
// "arrowText".
HelperTextManager::HelperTextManager()
    : lines{{{PowerType::Release, {this, "releaseText", QString()}},
             {PowerType::Revive, {this, "reviveText", QString()}},
             {PowerType::Arrows, {this, "arrowText", QString()}},
             {PowerType::Shield, {this, "shieldText", QString()}},
             {PowerType::Fence, {this, "lockText", QString()}},
             {PowerType::Doubler, {this, "doublerText", QString()}},
             {PowerType::Tripler, {this, "triplerText", QString()}},
             {PowerType::Twice, {this, "twiceText", QString()}},
             {PowerType::Odd, {this, "oddText", QString()}},
             {PowerType::Even, {this, "evenText", QString()}},
             {PowerType::High, {this, "highText", QString()}},
             {PowerType::Low, {this, "lowText", QString()}},
             {PowerType::Steal, {this, "stealText", QString()}},
             {PowerType::Swap, {this, "swapText", QString()}},
             {PowerType::Thrice, {this, "thriceText", QString()}},
             {PowerType::Immune, {this, "immuneText", QString("Immune for 2 turns")}},
             {PowerType::PlusThree, {this, "plusThreeText", QString()}},
             {PowerType::PlusSix, {this, "plusSixText", QString()}},
             {PowerType::Crush, {this, "crushText", QString()}},
             {PowerType::Freeze, {this, "freezeText", QString()}},
             {PowerType::Backwards, {this, "backwardsText", QString()}},
             {PowerType::Bulldoze, {this, "bulldozeText", QString()}},
             {PowerType::Cheatdice, {this, "cheatdiceText", QString()}}}} {}

void HelperTextManager::Start() {
    backgroundImg = background;
    helperText = textMP;
    helperTextShadow = textMPShadow;
    particleSys = partSysObj;
    clipAddress = helperTextClip;
    owner = watch();
    // The fades in Animate run from the current alpha, so the first banner must start from zero.
    for (const engine::Widget& w : {background, engine::Widget(textMP), engine::Widget(textMPShadow)})
        w.SetAlpha(0);
    // The flag is static and outlives this object, so each Start sets it afresh.
    isAnimComplete = true;
    SetUpDictionary();
}

void HelperTextManager::OnDestroy() {
    // A banner cut off by the end of the scene must not hold a waiting caller.
    isAnimComplete = true;
}

void HelperTextManager::SetUpDictionary() {
    // The static map may still hold variant texts written in an earlier match; clearing restores
    // the bound ones.
    helperTextDictionary.clear();
    for (const Line& line : lines) helperTextDictionary[line.power] = line.text;
}

QString HelperTextManager::StoredText(PowerType power) {
    // A lookup with find leaves the map unchanged for an absent kind, where operator[] would
    // insert an empty entry.
    auto it = helperTextDictionary.find(power);
    return it == helperTextDictionary.end() ? QString() : it->second;
}

// Overwrites the stored line for the kinds whose text depends on the step. Steal with 2 stores
// "Power stolen", which stays until another variant or SetUpDictionary replaces it; an unmatched
// pair, such as Steal with 3, leaves the last text in place.
void HelperTextManager::StoreVariant(PowerType power, int varient) {
    const bool exchange = power == PowerType::Steal || power == PowerType::Swap;
    QString text;
    if (exchange && varient == 0) text = "Choose an enemy";
    if (exchange && varient == 1) text = "Choose a power";
    if (power == PowerType::Steal && varient == 2) text = "Power stolen";
    if (power == PowerType::Swap && varient == 2) text = "Powers exchanged";
    if (power == PowerType::Thrice && varient == 0) text = "First extra roll";
    if (power == PowerType::Thrice && varient == 1) text = "Second extra roll";
    if (!text.isEmpty()) helperTextDictionary[power] = text;
}

void HelperTextManager::PlayHelperTextAnime(PowerType power, int varient) {
    // The variant has to be stored first, because the lookup below reads the same map.
    StoreVariant(power, varient);
    const QString text = StoredText(power);
    // Without a HUD, or for a kind that has no line, nothing shows and nobody waits.
    if (!owner || text.isEmpty()) {
        isAnimComplete = true;
        return;
    }
    // Cleared before the timeline is built, so a caller that polls straight after this call
    // already waits.
    isAnimComplete = false;
    // Shown on the next update, as the game has always done it.
    for (const engine::Widget& w :
         {engine::Widget(backgroundImg), engine::Widget(helperText), engine::Widget(helperTextShadow)})
        engine::Delay(0, [w] {
            if (w) w.SetActive(true);
        });
    helperText.SetText(text);
    helperTextShadow.SetText(text);
    Animate();
}

// Every time is a share of totalAnimDur. With 3 s the backdrop fades in over 0 to 0.5, the text
// over 0.5 to 1.25, both hold until 2.75, and the fade-out and final callback end at 3.25.
void HelperTextManager::Animate() {
    const float t = totalAnimDur;
    const engine::Widget bg = backgroundImg;
    const engine::Label text = helperText, shadow = helperTextShadow;
    const engine::Particles burst = particleSys;
    engine::Sequence seq(owner);
    // A clip still playing on this source is left to finish, so a banner that overlaps another
    // does not restart the sound.
    seq.InsertCallback(0, [] {
        auto* audio = AudioController::con();
        if (audio && !audio->PowerHelperTextAudioSource.IsPlaying())
            audio->PlayClipOnPowerHelperTextSource(engine::LoadClip(clipAddress.toStdString()), false);
    });
    if (bg) seq.Insert(0, bg.TweenAlpha(1, t / 6));
    seq.InsertCallback(t / 6, [burst] {
        if (!burst) return;
        burst.SetActive(true);
        burst.Play();
    });
    if (text) seq.Insert(t / 6, text.TweenAlpha(1, t * 0.25f));
    if (shadow) seq.Insert(t / 6, shadow.TweenAlpha(1, t * 0.25f));
    const float out = t / 6 + t * 0.25f + t * 0.5f;
    if (bg) seq.Insert(out, bg.TweenAlpha(0, t / 6));
    if (shadow) seq.Insert(out, shadow.TweenAlpha(0, t / 6));
    if (text) seq.Insert(out, text.TweenAlpha(0, t / 6));
    seq.InsertCallback(out + t / 6, [bg, text, shadow, burst] {
        for (const engine::Widget& w :
             {engine::Widget(bg), engine::Widget(text), engine::Widget(shadow), engine::Widget(burst)})
            if (w) w.SetActive(false);
        isAnimComplete = true;
    });
}
