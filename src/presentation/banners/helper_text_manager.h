#pragma once
// The power banner: a line across the middle of the match that names what a played card does, with a
// sound and a burst of sparkles. Any part of the match calls the static PlayHelperTextAnime; a caller whose
// next step must wait for it waits `totalAnimDur` or polls IsAnimComplete. Banners are not queued: a second
// one writes its text into the same elements, and the first one's end hides them.
#include <QString>
#include <array>
#include <map>

#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"

class HelperTextManager : public engine::Behaviour {
public:
    HelperTextManager();
    static constexpr float totalAnimDur = 3;

    static void PlayHelperTextAnime(PowerType power, int varient);
    static bool IsAnimComplete() { return isAnimComplete; }
    // The text the kind's banner shows now ("" for a kind without one).
    static QString StoredText(PowerType power);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetUpDictionary();
    static void StoreVariant(PowerType power, int varient);
    static void Animate();

    engine::Widget background{this, "background"};
    engine::Label textMP{this, "textMP"};
    engine::Label textMPShadow{this, "textMPShadow"};
    engine::Particles partSysObj{this, "partSysObj"};
    engine::Tuned<QString> helperTextClip{this, "helperTextClip", QString("sound/cards/orb")};

    struct Line {
        PowerType power;
        engine::Tuned<QString> text;
    };
    std::array<Line, 23> lines;

    // The working state is shared by every caller while the match scene lives.
    static inline bool isAnimComplete = true;
    static inline std::map<PowerType, QString> helperTextDictionary;
    static inline engine::Widget backgroundImg;
    static inline engine::Label helperText, helperTextShadow;
    static inline engine::Particles particleSys;
    static inline QString clipAddress;
    static inline engine::Watch owner;
};
